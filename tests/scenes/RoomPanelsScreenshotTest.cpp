// Pictures of the living room's panels and hints, rendered by the real renderer offscreen and
// kept under build/screenshots/ for looking at the layout: the naming panel, the drag hint, the
// need bubble over the pet, the heading-ball reward bar, the ball offer, the shop menu, the player
// panel, the settings and the level-up popup.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "GameManager/GameSaveManager.h"
#include "UI/UIPanelLevel.h"
#include "UI/UIPanelLoadName.h"
#include "UI/UIPanelSet.h"
#include "UI/UIPanelShopButton.h"
#include "UI/UIPanelUpgrade.h"
#include "UI/UIpanelAlerm.h"
#include "content/Content.h"
#include "engine/core/ProcessStatic.h"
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

TEST(RoomPanelsScreenshots, LivingRoomPanels) {
  // A fresh process: the saved state of earlier tests in this one has gone.
  engine::StaticResets::ResetAll();
  rendertest::SdlEngine e(480, 800);
  if (!e.windowOk() || !e.graphicsOk()) GTEST_SKIP() << "no GL context here";
  content::Install();
  engine::Resources::SetContentRoots({content::SourceDir()});
  engine::Prefs::SetInt("GameData_current_scene_id", 1);
  engine::Prefs::SetInt("GameData_current_coin", 320);
  engine::Prefs::SetInt("GameData_current_level", 4);
  engine::Prefs::SetFloat("GameData_current_exp", 40);
  for (const char* key : {"PetData_pet_data_default", "PetData_pet_data_eat", "PetData_pet_data_sleep",
                          "PetData_pet_data_happy", "PetData_pet_data_pee"})
    engine::Prefs::SetFloat(key, 80);
  engine::Prefs::SetFloat("PetData_pet_data_eat", 30);

  // The first visit: the naming panel, then the finger over the pet.
  e.Load("IndoorScene");
  e.Step(30);
  ASSERT_TRUE(UIPanelLoadName::is_on);
  Keep(e, "panel_naming");
  UIPanelLoadName::instance->input_text->SetValue("Biscuit");
  UIPanelLoadName::instance->SureName();
  e.Step(20);
  Keep(e, "panel_drag_hint");
  e.Step(300);

  // Back in the room with the advertisements loaded: the ball offer, and 3 s on the hungry
  // bubble over the pet's head.
  e.Load("IndoorScene");
  e.Step(200);
  Keep(e, "panel_need_bubble_and_ball_offer");
  UIpanelAlerm::instance->HideCheck();
  UIpanelAlerm::instance->SetRewardProgress(0.55f);
  e.Step(2);
  Keep(e, "panel_reward_bar");
  UIpanelAlerm::instance->ShowCheck();

  UIPanelShopButton::Show();
  e.Step(30);
  Keep(e, "panel_shop_menu");
  UIPanelShopButton::Hide();
  UIPanelLevel::Show();
  e.Step(30);
  Keep(e, "panel_player");
  UIPanelLevel::Hide();
  UIPanelSet::Show();
  UIPanelSet::instance->ChangeSoundStatus();
  e.Step(2);
  Keep(e, "panel_settings");
  UIPanelSet::Hide();
  UIPanelUpgrade::Show();
  e.Step(2);
  Keep(e, "panel_level_up");
}

}  // namespace
