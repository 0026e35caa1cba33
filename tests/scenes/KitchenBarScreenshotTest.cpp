// Pictures of the kitchen with its feeding bar, rendered by the real renderer offscreen, kept
// under build/screenshots/ for looking at the layout: the carousel open over three foods, and a
// meal with the food in the bowl.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "UI/PanelSceneKitchen.h"
#include "content/Content.h"
#include "engine/core/ProcessStatic.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/SdlFixture.h"
#include "engine/storage/Prefs.h"

namespace {

std::filesystem::path Shot(const std::string& name) {
  std::filesystem::path dir = std::filesystem::path(PETHOME_BINARY_DIR) / "screenshots";
  std::filesystem::create_directories(dir);
  return dir / name;
}

TEST(KitchenBarScreenshots, CarouselOpenAndMeal) {
  // A fresh process: the saved state of earlier tests in this one has gone.
  engine::StaticResets::ResetAll();
  rendertest::SdlEngine e(480, 800);
  if (!e.windowOk() || !e.graphicsOk()) GTEST_SKIP() << "no GL context here";
  content::Install();
  engine::Prefs::SetInt("GameData_current_coin", 320);
  engine::Prefs::SetString("GameData_current_food", "1_0+3,0_1+1,4_2+2,7_6+1");
  for (const char* key : {"PetData_pet_data_default", "PetData_pet_data_eat", "PetData_pet_data_sleep",
                          "PetData_pet_data_happy", "PetData_pet_data_pee"})
    engine::Prefs::SetFloat(key, 60);
  ASSERT_TRUE(content::StartAt("KitchenScene"));
  e.Step(61);
  PanelSceneKitchen* bar = PanelSceneKitchen::instance.get();
  ASSERT_NE(bar, nullptr);
  bar->ChangePanelStatus();
  e.Step(20);
  const auto open = Shot("kitchen-bar.png");
  engine::ScreenCapture::CaptureScreenshot(open);
  e.Step();
  EXPECT_TRUE(std::filesystem::exists(open));

  bar->ButtonEatFood(bar->panel2.get());
  e.Step(60);
  const auto meal = Shot("kitchen-bar-meal.png");
  engine::ScreenCapture::CaptureScreenshot(meal);
  e.Step();
  EXPECT_TRUE(std::filesystem::exists(meal));
}

}  // namespace
