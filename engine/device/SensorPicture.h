#pragma once
// A phone's camera delivers its picture as its sensor lies in the phone: held upright, the
// rear camera's picture comes a quarter turn clockwise, the front camera's a quarter turn
// counter-clockwise, and the game turns its quad to stand it up again. The desktop's cameras
// deliver theirs the same way, so that the game shows every camera upright.

#include "engine/device/ImageData.h"

namespace engine {

// The middle of an upright picture, cut to a 3 : 4 portrait, turned as a phone's sensor
// delivers it (a 4-channel picture, `out` resized as needed).
void ToSensorPicture(const ImageData& upright, ImageData& out, bool front);

}  // namespace engine
