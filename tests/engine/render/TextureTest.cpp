#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/ImageCodec.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/Harness.h"

using namespace engine;

// Pixel (0, 0) is the bottom-left: a PNG's top row comes back as the texture's highest row,
// and a round trip through PNG keeps every pixel.
TEST(Texture, PixelsFromTheBottomAndPngRoundTrip) {
  Texture2D t(3, 2);
  t.SetPixel(0, 0, Color::red);    // bottom-left
  t.SetPixel(2, 1, Color::blue);   // top-right
  t.SetPixel(1, 1, Color(0, 1, 0, 0.5f));
  std::vector<uint8_t> png = t.EncodeToPNG();
  DecodedImage image;
  ASSERT_TRUE(ImageCodec::Decode(png.data(), png.size(), image));
  ASSERT_EQ(image.width, 3);
  // In the file the top row comes first.
  EXPECT_EQ(image.rgba[2 * 4 + 2], 255);              // top-right blue
  EXPECT_EQ(image.rgba[(3 + 0) * 4 + 0], 255);        // bottom-left red, in the second row
  Texture2D back(1, 1);
  ASSERT_TRUE(back.LoadImage(png));
  EXPECT_EQ(back.width(), 3);
  EXPECT_EQ(back.height(), 2);
  EXPECT_EQ(back.GetPixel(0, 0), Color::red);
  EXPECT_EQ(back.GetPixel(2, 1), Color::blue);
  EXPECT_NEAR(back.GetPixel(1, 1).a, 0.5f, 0.01f);
}

// A 24-bit picture has no alpha: it reads 1 whatever was written.
TEST(Texture, Rgb24IgnoresAlpha) {
  Texture2D t(2, 2, TextureFormat::RGB24);
  EXPECT_EQ(t.GetPixel(0, 0), Color(0, 0, 0, 1));
  t.SetPixel(1, 1, Color(1, 1, 1, 0));
  EXPECT_EQ(t.GetPixel(1, 1).a, 1);
  EXPECT_EQ(t.EncodeToPNG().empty(), false);
}

// Bytes that are not a picture are refused with a warning and change nothing.
TEST(Texture, BadBytesAreRefused) {
  engine::testing::Harness h;
  Texture2D t(2, 2);
  t.SetPixel(0, 0, Color::green);
  EXPECT_FALSE(t.LoadImage({1, 2, 3, 4}));
  EXPECT_EQ(t.width(), 2);
  EXPECT_EQ(t.GetPixel(0, 0), Color::green);
  EXPECT_TRUE(h.Log().Contains(LogLevel::Warning, "cannot read the picture"));
  EXPECT_EQ(Texture2D::FromFile("/no/such/file.png"), nullptr);
}

// A PNG written to disk reads back the same.
TEST(Texture, SaveAndLoadFile) {
  auto dir = std::filesystem::temp_directory_path() / "pethome-texture-test";
  std::filesystem::create_directories(dir);
  Texture2D t(4, 4);
  t.Fill(Color(0.2f, 0.4f, 0.6f, 1));
  ASSERT_TRUE(t.SavePNG(dir / "sub" / "t.png"));
  auto back = Texture2D::FromFile(dir / "sub" / "t.png");
  ASSERT_NE(back, nullptr);
  EXPECT_NEAR(back->GetPixel(3, 3).g, 0.4f, 0.01f);
  std::filesystem::remove_all(dir);
}

// Headless, a screen capture is the screen's size, 24-bit and black.
TEST(Texture, HeadlessCaptureIsBlack) {
  engine::testing::Harness h;
  h.Step();
  auto shot = ScreenCapture::CaptureScreenshotAsTexture();
  EXPECT_EQ(shot->width(), 450);
  EXPECT_EQ(shot->height(), 750);
  EXPECT_EQ(shot->format(), TextureFormat::RGB24);
  EXPECT_EQ(shot->GetPixel(100, 100), Color(0, 0, 0, 1));
  EXPECT_FALSE(ScreenCapture::Available());
}

// A sprite without a rectangle covers its whole texture; its size follows pixels per unit.
TEST(Texture, SpriteRectAndSize) {
  auto t = std::make_shared<Texture2D>(200, 100);
  auto whole = Sprite::Create(t);
  EXPECT_EQ(whole->rect, (Rect{0, 0, 200, 100}));
  EXPECT_EQ(whole->size(), Vector2(2, 1));
  auto part = Sprite::Create(t, Rect{50, 0, 50, 50}, {0, 0}, 50);
  EXPECT_EQ(part->size(), Vector2(1, 1));
  EXPECT_EQ(part->uvRect(), Vector4(0.25f, 0, 0.5f, 0.5f));
}
