/*
 * Runs the shop menu. From Awake to OnDestroy it is registered as a coin display and as the shop
 * menu, so that other code reaches it through those links. Each opening looks up the room's name
 * again and replays the slide and the fade. The door buttons hide this menu before they show the
 * next panel, and the furniture door hides the HUD as well.
 */
#include "UI/UIPanelShopButton.h"

#include <string>

#include "GameController/SceneStatusController.h"
#include "GameManager/AudioManager.h"
#include "UI/MenuPanelMoves.h"
#include "UI/UIHUD.h"
#include "UI/UIPanelEarnMoney.h"
#include "UI/UIPanelfoodshop.h"
#include "engine/i18n/UILocalize.h"

namespace {

// The room names' localisation terms, by room id 1..5.
const char* const kRoomTerms[] = {"indoor", "kitchen", "outdoor", "bathroom", "bedroom"};

}  // namespace

void UIPanelShopButton::Awake() {
  MenuPanel::Awake();
  SceneLinks::shopButtonCoin.Set(this);
  SceneLinks::shopMenu.Set(this);
}

void UIPanelShopButton::Start() { ChoiceSceneLabel(); }

void UIPanelShopButton::OnDestroy() {
  MenuPanel::OnDestroy();
  SceneLinks::shopButtonCoin.Clear(this);
  SceneLinks::shopMenu.Clear(this);
}

void UIPanelShopButton::ChangeCurrentCoin(int coin) {
  if (current_coin) current_coin->SetText(std::to_string(coin));
}

void UIPanelShopButton::ChoiceSceneLabel() {
  const SceneStatusController* status = SceneStatusController::GetSingleton();
  if (!status || !current_scene) return;
  const int room = static_cast<int>(status->_CurrentScene);
  // Room ids start at 1 and the table at 0, so room 3 takes kRoomTerms[2], "outdoor". The check
  // keeps the index within the five entries.
  if (room < 1 || room > 5) return;
  if (auto* localize = current_scene->gameObject()->GetComponent<engine::UILocalize>()) {
    localize->SetTerm(kRoomTerms[room - 1]);
  }
}

void UIPanelShopButton::PlayAnimation() {
  if (shopbutton_list && pos1 && pos2) {
    MenuPanelMoves::Slide(*shopbutton_list, pos1->localPosition(), pos2->localPosition());
  }
  if (panel_bg) MenuPanelMoves::Fade(*panel_bg);
}

void UIPanelShopButton::OnShow() {
  MenuPanel::OnShow();
  // The label and the animation are worth doing only when the panel's object is there.
  if (!_game_obj) return;
  ChoiceSceneLabel();
  PlayAnimation();
}

// ---- buttons ----

void UIPanelShopButton::ClosePanelShop() {
  AudioManager::Click();
  Hide();
}

void UIPanelShopButton::OpenCoinPanel() {
  AudioManager::Click();
  Hide();
  UIPanelEarnMoney::Show();
}

void UIPanelShopButton::OpenFoodPanel() {
  AudioManager::Click();
  Hide();
  UIPanelfoodshop::Show();
}

void UIPanelShopButton::OpenScenePanel() {
  AudioManager::Click();
  Hide();
  // Only a furniture shop brings the HUD back, so without one the HUD stays.
  if (SceneLinks::HudDoor* shop = SceneLinks::sceneShop.get()) {
    shop->ShowPanel();
    UIHUD::Hide();
  }
}
