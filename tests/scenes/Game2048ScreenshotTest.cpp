// A game of 2048 in progress, rendered by the real renderer offscreen and kept as
// build/screenshots/game2048.png: the automatic player is switched on for a while so that the
// board holds a spread of tiles, a score and coins.

#include <gtest/gtest.h>

#include <filesystem>

#include "LittleGame/Game2048/Game.h"
#include "content/Content.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/SdlFixture.h"

namespace {

TEST(Game2048Screenshot, AGameInProgress) {
  rendertest::SdlEngine e(480, 800);
  if (!e.windowOk() || !e.graphicsOk()) GTEST_SKIP() << "no GL context here";
  content::Install();
  engine::Random::InitState(2048);
  e.Load("Game2048");
  e.Step(2);
  Game* game = engine::Object::FindObjectOfType<Game>();
  ASSERT_NE(game, nullptr);
  game->solver = true;
  game->sliderDepth = 2;
  e.Step(60 * 30);
  game->solver = false;
  e.Step(30);
  ASSERT_GT(game->score, 0);

  const std::filesystem::path dir = std::filesystem::path(PETHOME_BINARY_DIR) / "screenshots";
  std::filesystem::create_directories(dir);
  const auto file = dir / "game2048.png";
  engine::ScreenCapture::CaptureScreenshot(file);
  e.Step();
  EXPECT_TRUE(std::filesystem::exists(file));
}

}  // namespace
