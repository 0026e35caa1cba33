// A game of 2048 in progress, rendered by the real renderer offscreen and kept as
// build/screenshots/game2048.png: the automatic player is switched on for a while so that the
// board holds a spread of tiles, a score and coins. Then the same game stuck, with its game-over
// panel, as game2048_over.png.

#include <gtest/gtest.h>

#include <filesystem>

#include "LittleGame/Game2048/Game.h"
#include "content/Content.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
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

  // Rows from the top; no two neighbours equal.
  const int rows[4][4] = {{2, 8, 2, 4}, {8, 64, 16, 2}, {4, 128, 8, 32}, {2, 16, 256, 4}};
  for (int x = 0; x < 4; ++x)
    for (int y = 0; y < 4; ++y) game->grid[x][y] = rows[y][x];
  game->showTheGrid();
  e.Step();
  engine::Input::QueueKey(engine::KeyCode::LeftArrow, true);
  e.Step();
  engine::Input::QueueKey(engine::KeyCode::LeftArrow, false);
  e.Step(30);
  ASSERT_EQ(game->gameState, Game::GameStates::over);
  const auto over = dir / "game2048_over.png";
  engine::ScreenCapture::CaptureScreenshot(over);
  e.Step();
  EXPECT_TRUE(std::filesystem::exists(over));
}

}  // namespace
