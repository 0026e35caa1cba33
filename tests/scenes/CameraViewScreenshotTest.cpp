/*
 * Loads the camera scene, captures it, takes a photo and captures its preview, checking that each
 * picture file exists but not what it looks like.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "AR/CamerControl.h"
#include "content/Content.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/SdlFixture.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/widgets/UIButton.h"

namespace {

// Pictures of the camera view over the generated camera picture, and of its photo preview,
// under build/screenshots/camera-*.png, rendered by the real renderer offscreen.
TEST(CameraViewScreenshots, ViewAndPreview) {
  rendertest::SdlEngine e(480, 800);
  if (!e.windowOk() || !e.graphicsOk()) GTEST_SKIP() << "no GL context here";
  content::Install();
  // Marks the first visit as done; otherwise the information panel opens and the photo button does
  // nothing while it is up.
  engine::Prefs::SetInt("Is_First_LoadAr", 1);
  e.Load("ArgumentedReality");
  e.Step(120);
  ASSERT_TRUE(CamerControl::instance);
  EXPECT_TRUE(CamerControl::instance->activeCam) << "the generated camera plays";
  const std::filesystem::path dir = std::filesystem::path(PETHOME_BINARY_DIR) / "screenshots";
  std::filesystem::create_directories(dir);
  engine::ScreenCapture::CaptureScreenshot(dir / "camera-view.png");
  // The file is looked for only after one more frame has run since the capture call.
  e.Step();
  EXPECT_TRUE(std::filesystem::exists(dir / "camera-view.png"));

  CamerControl::instance->Photo();
  // The photo is taken about a second after the call and previewed a frame later; at 60 frames a
  // second, 90 frames give 1.5 s.
  e.Step(90);
  ASSERT_TRUE(CamerControl::instance->t);
  engine::ScreenCapture::CaptureScreenshot(dir / "camera-preview.png");
  e.Step();
  EXPECT_TRUE(std::filesystem::exists(dir / "camera-preview.png"));
}

}  // namespace
