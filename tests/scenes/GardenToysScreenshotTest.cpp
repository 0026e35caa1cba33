// Pictures of the garden's toys, rendered by the real renderer offscreen and kept under
// build/screenshots/ for looking at them: the frisbee and the ball at rest, a rally's returning
// ball in its ring, the reward effect and the end panel.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "Pet/PetControl.h"
#include "Util/MoveItemBall.h"
#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessStatic.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/SdlFixture.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Resources.h"

namespace {

void Keep(rendertest::SdlEngine& e, const std::string& name) {
  const std::filesystem::path dir = std::filesystem::path(PETHOME_BINARY_DIR) / "screenshots";
  std::filesystem::create_directories(dir);
  const std::filesystem::path file = dir / (name + ".png");
  engine::ScreenCapture::CaptureScreenshot(file);
  e.Step();
  EXPECT_TRUE(std::filesystem::exists(file)) << file;
}

bool StepUntil(rendertest::SdlEngine& e, const std::function<bool()>& done, int frames = 2000) {
  for (int i = 0; i < frames; ++i) {
    if (done()) return true;
    e.Step();
  }
  return done();
}

void TapBall(rendertest::SdlEngine& e) {
  const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(MoveItemBall::Instance->transform()->position());
  engine::Input::QueuePointerDown(0, {s.x, s.y});
  e.Step();
  engine::Input::QueuePointerUp(0, {s.x, s.y});
  e.Step();
}

TEST(GardenToysScreenshots, FrisbeeAndRally) {
  engine::StaticResets::ResetAll();
  rendertest::SdlEngine e(480, 800);
  if (!e.windowOk() || !e.graphicsOk()) GTEST_SKIP() << "no GL context here";
  content::Install();
  engine::Resources::SetContentRoots({content::SourceDir()});
  engine::Prefs::SetInt("GameData_current_scene_id", 4);
  engine::Prefs::SetInt("GameData_Is_Load_Name", 1);
  engine::Prefs::SetInt("GuideDrag", 1);
  e.Load("OutDoorScene");
  e.Step(120);
  Keep(e, "garden_toys");

  MoveItemBall* game = MoveItemBall::Instance.get();
  ASSERT_NE(game, nullptr);
  TapBall(e);
  ASSERT_TRUE(game->IsReady);
  ASSERT_TRUE(StepUntil(e, [] { return PetControl::Instance->CanTopBall; }));
  TapBall(e);
  for (int i = 0; i < 8; ++i) {
    ASSERT_TRUE(StepUntil(e, [&] { return game->IsBack && game->transform()->position().z <= 95.4f; })) << i;
    if (i == 0) {
      Keep(e, "garden_rally_ring");
      // The rest of the rally in short legs: only its end is pictured.
      game->time = 0.6f;
      game->g = -10;
    }
    TapBall(e);
    ASSERT_EQ(game->CurrenTime, i + 1);
  }
  ASSERT_TRUE(StepUntil(e, [&] { return !game->IsReady; }));
  e.Step(10);
  Keep(e, "garden_rally_effect");
  ASSERT_TRUE(StepUntil(e, [&] { return game->PanelEnd->activeSelf(); }));
  e.Step(10);
  Keep(e, "garden_rally_end");
}

}  // namespace
