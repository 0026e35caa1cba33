// The car game rendered by the real renderer offscreen: a drive of a few turns, kept as
// build/screenshots/gamecar.png; the same run off the road, its crash as gamecar_crash.png and
// its results as gamecar_over.png.

#include <gtest/gtest.h>

#include <filesystem>

#include "CarDriver.h"
#include "content/Content.h"
#include "engine/core/Random.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/SdlFixture.h"

namespace {

TEST(GameCarScreenshot, ADriveAndItsEnd) {
  rendertest::SdlEngine e(480, 800);
  if (!e.windowOk() || !e.graphicsOk()) GTEST_SKIP() << "no GL context here";
  content::Install();
  engine::Random::InitState(114);
  e.Load("GameCar");
  e.Step(2);
  Kelmot::QVRGameController* game = cartest::CarDriver::Game();
  ASSERT_NE(game, nullptr);
  game->Unpause();
  cartest::CarDriver driver;
  ASSERT_EQ(driver.Drive(
                7, 40, [&] { e.Step(); }, [&] { game->TurnPlayer(); }),
            7);
  e.Step(12);
  ASSERT_TRUE(cartest::CarDriver::Car()->activeInHierarchy());

  const std::filesystem::path dir = std::filesystem::path(PETHOME_BINARY_DIR) / "screenshots";
  std::filesystem::create_directories(dir);
  const auto file = dir / "gamecar.png";
  engine::ScreenCapture::CaptureScreenshot(file);
  e.Step();
  EXPECT_TRUE(std::filesystem::exists(file));

  // No more turns: off the road at the next corner, and the results 2 s later.
  for (int i = 0; i < 60 * 8 && cartest::CarDriver::Car()->activeInHierarchy(); ++i) e.Step();
  e.Step(15);
  engine::ScreenCapture::CaptureScreenshot(dir / "gamecar_crash.png");
  e.Step();
  for (int i = 0; i < 60 * 8 && !game->isGameOver; ++i) e.Step();
  ASSERT_TRUE(game->isGameOver);
  e.Step(20);
  const auto over = dir / "gamecar_over.png";
  engine::ScreenCapture::CaptureScreenshot(over);
  e.Step();
  EXPECT_TRUE(std::filesystem::exists(over));
}

}  // namespace
