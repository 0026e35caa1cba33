#include <gtest/gtest.h>

#include "engine/device/SensorPicture.h"

using namespace engine;

namespace {

// Each pixel of a 4 x 3 picture marked with its column and row.
ImageData Marked() {
  ImageData image(4, 3, 4);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) image.At(x, y)[0] = static_cast<uint8_t>(x * 10 + y);
  return image;
}

}  // namespace

// The middle 3 : 4 portrait of the picture comes a quarter turn clockwise from the rear camera
// (its top row is the portrait's left column read upwards) and counter-clockwise from the front
// one (its top row is the right column read downwards).
TEST(SensorPicture, TurnsTheMiddlePortraitAsAPhonesSensorLies) {
  const ImageData upright = Marked();  // portrait: columns 1 and 2
  ImageData rear, front;
  ToSensorPicture(upright, rear, false);
  ToSensorPicture(upright, front, true);
  ASSERT_EQ(rear.width, 3);
  ASSERT_EQ(rear.height, 2);
  ASSERT_EQ(front.width, 3);
  ASSERT_EQ(front.height, 2);
  const int rearTop[3] = {12, 11, 10}, rearBottom[3] = {22, 21, 20};
  const int frontTop[3] = {20, 21, 22}, frontBottom[3] = {10, 11, 12};
  for (int x = 0; x < 3; ++x) {
    EXPECT_EQ(rear.At(x, 0)[0], rearTop[x]);
    EXPECT_EQ(rear.At(x, 1)[0], rearBottom[x]);
    EXPECT_EQ(front.At(x, 0)[0], frontTop[x]);
    EXPECT_EQ(front.At(x, 1)[0], frontBottom[x]);
  }
}
