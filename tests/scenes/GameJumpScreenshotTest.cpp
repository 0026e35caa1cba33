// A run of the jump game, rendered by the real renderer offscreen and kept as
// build/screenshots/GameJump_play.png: the dog hops on its own whenever a platform will be under
// its landing point, as a careful player would, and the picture is taken mid-run with a score.
// Then the run ends and GameJump_over.png shows the game-over panel.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "LittleGame/GameJump/GameJumpManager.h"
#include "LittleGame/GameJump/PlaneController.h"
#include "LittleGame/GameJump/PlayerController.h"
#include "LittleGame/GameJump/ScoreManager.h"
#include "LittleGame/GameJump/UIManager.h"
#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/SdlFixture.h"

namespace {

using namespace engine;

// A platform of the lane ahead will be under the figure when the hop lands.
bool LandingIsSafe(const PlayerController& player, const GameJumpManager& game) {
  const Vector3 at = player.transform()->position();
  for (PlaneController* p : Object::FindObjectsOfType<PlaneController>()) {
    const Vector3 c = p->transform()->position();
    if (std::fabs(c.z - (at.z + game.jumpDistance)) > 0.1f || p->stopMoving) continue;
    const float halfLength = p->GetComponent<BoxCollider>()->size.x / 2;
    const float landingX = c.x + p->dir.x * p->speed * (player.HopSeconds() + 0.05f);
    if (std::fabs(landingX - at.x) < halfLength - 0.4f) return true;
  }
  return false;
}

TEST(GameJumpScreenshot, ARunAndItsEnd) {
  rendertest::SdlEngine e(480, 800);
  if (!e.windowOk() || !e.graphicsOk()) GTEST_SKIP() << "no GL context here";
  content::Install();
  Random::InitState(37);
  e.Load("GameJump");
  e.Step(90);
  auto* hud = Object::FindObjectOfType<UIManager>();
  ASSERT_NE(hud, nullptr);
  hud->HandlePlayButton();
  auto* game = Object::FindObjectOfType<GameJumpManager>();
  PlayerController* player = game->playerController.get();
  for (int i = 0; i < 300 && player->touchDisable; ++i) e.Step();
  ASSERT_FALSE(player->touchDisable);
  for (int frame = 0; frame < 60 * 20 && player->count < 6 && !game->gameOver; ++frame) {
    if (!player->isTouched && LandingIsSafe(*player, *game)) {
      Input::QueuePointerDown(0, {240, 240});
      e.Step();
      Input::QueuePointerUp(0, {240, 240});
    }
    e.Step();
  }
  e.Step(20);
  ASSERT_FALSE(game->gameOver) << player->count << " fallen " << game->playerHasFallen << " invisible " << game->playerBecameInvisible << " x " << player->transform()->position().x;
  ASSERT_GT(Trovan::ScoreManager::Instance->Score(), 0);

  const std::filesystem::path dir = std::filesystem::path(PETHOME_BINARY_DIR) / "screenshots";
  std::filesystem::create_directories(dir);
  const auto play = dir / "GameJump_play.png";
  ScreenCapture::CaptureScreenshot(play);
  e.Step();
  EXPECT_TRUE(std::filesystem::exists(play));

  hud->GameMainClose();
  e.Step(80);
  const auto over = dir / "GameJump_over.png";
  ScreenCapture::CaptureScreenshot(over);
  e.Step();
  EXPECT_TRUE(std::filesystem::exists(over));
}

}  // namespace
