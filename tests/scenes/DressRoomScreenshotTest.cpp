// Pictures of the dressing room rendered by the real renderer offscreen, under
// build/screenshots/dress-*.png: the default dog browsing hats, glasses on, the not-enough-coins
// panel, and a Husky trying on a hat.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Decoration/Furniture/UIFurnitureButton.h"
#include "Decoration/Furniture/UIFurnitureInfo.h"
#include "GameController/SceneStatusController.h"
#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/SdlFixture.h"
#include "engine/storage/Prefs.h"

namespace {

// The picture's full path, so "start" gives screenshots/dress-start.png under the build directory.
// The folder is made first if absent; an existing one is left as it is.
std::filesystem::path Shot(const std::string& name) {
  std::filesystem::path dir = std::filesystem::path(PETHOME_BINARY_DIR) / "screenshots";
  std::filesystem::create_directories(dir);
  return dir / ("dress-" + name + ".png");
}

// Calls the widget's handler directly instead of sending a tap. An object with a UIFurnitureButton
// is a tab; for others the end of the path picks the card's action, and an unknown ending does
// nothing. A failed assert leaves only this helper, so the test runs on.
void Press(const std::string& path) {
  engine::GameObject* go = engine::GameObject::Find("UI Root/Panel/" + path);
  ASSERT_NE(go, nullptr) << path;
  if (auto* tab = go->GetComponent<UIFurnitureButton>()) {
    tab->ButtonClick();
    return;
  }
  UIFurnitureInfo* info = UIFurnitureInfo::instance.get();
  ASSERT_NE(info, nullptr);
  if (path.ends_with("Right")) info->ButtonRight();
  if (path.ends_with("ButtonBuy")) info->ButtonBuy();
  if (path.ends_with("ButtonSelect")) info->ButtonOk();
}

TEST(DressRoomScreenshots, TwoBreedsAndSeveralItems) {
  rendertest::SdlEngine e(480, 800);
  if (!e.windowOk() || !e.graphicsOk()) GTEST_SKIP() << "no GL context here";
  content::Install();
  engine::Prefs::SetInt("GameData_current_level", 3);
  engine::Prefs::SetInt("GameData_current_coin", 100);
  // Twenty steps let the last press settle before the capture. The file is looked for one step
  // later, once the capture has had a frame to finish.
  auto keep = [&](const std::string& name) {
    e.Step(20);
    const auto file = Shot(name);
    engine::ScreenCapture::CaptureScreenshot(file);
    e.Step();
    EXPECT_TRUE(std::filesystem::exists(file)) << file;
  };
  e.Load("DressScene");
  e.Step(30);
  keep("start");
  Press("FurnitureCollectionDressRoom/FunitureButton(Hat)");
  Press("FurnitureInfo/PanelFurniture/Right");
  keep("party-hat");
  // Two steps from the Party Hat, past the Propeller Cap, reach the Top Hat, which unlocks at
  // level 4 and so is locked at level 3.
  Press("FurnitureInfo/PanelFurniture/Right");
  Press("FurnitureInfo/PanelFurniture/Right");
  keep("top-hat-locked");
  Press("FurnitureCollectionDressRoom/FunitureButton(Glasses)");
  Press("FurnitureInfo/PanelFurniture/Right");
  Press("FurnitureInfo/PanelFurniture/Right");
  Press("FurnitureInfo/PanelFurniture/ButtonBuy");
  keep("not-enough-coins");

  // A Husky, bought on the breed tab, tries on a hat.
  engine::Prefs::SetInt("GameData_current_level", 8);
  // Coins pass through the kept progress controller, which holds them for the run.
  SceneStatusController::GetSingleton()->ChangeCurrentCoin(800);
  e.Load("DressScene");
  e.Step(30);
  Press("FurnitureCollectionDressRoom/FunitureButton(Skin)");
  // The browser opens on the chosen skin, so nine steps count from the default one; reordering the
  // skins changes the breed reached.
  for (int i = 0; i < 9; ++i) Press("FurnitureInfo/PanelFurniture/Right");
  keep("husky-preview");
  // Buying also chooses the breed; a mere preview would be undone by the next tab press.
  Press("FurnitureInfo/PanelFurniture/ButtonBuy");
  Press("FurnitureCollectionDressRoom/FunitureButton(Hat)");
  Press("FurnitureInfo/PanelFurniture/Right");
  Press("FurnitureInfo/PanelFurniture/Right");
  keep("husky-propeller-cap");
  // Leaving the hat tab unbought takes the cap off again, so the last picture shows the glasses
  // alone.
  Press("FurnitureCollectionDressRoom/FunitureButton(Glasses)");
  Press("FurnitureInfo/PanelFurniture/Right");
  Press("FurnitureInfo/PanelFurniture/ButtonBuy");
  keep("husky-round-glasses-bought");
}

}  // namespace
