/*
 * Drives browsing, choosing and buying of dress items for one category at a time. A category's
 * reaction calls ShowFurnitureInfo, which stores it and finds the starting index; the arrow
 * buttons move current_tag, and ReplaceFurniture redraws the buttons and the preview from it.
 * HideFurnitureInfo ends the visit: it restores the chosen items and drops the category, so
 * anything that needs the category must run before it. Item flags live in FurnitureData, and coins
 * are read from the save manager.
 */
#include "Decoration/Furniture/UIFurnitureInfo.h"

#include <string>

#include "Decoration/Furniture/FurnitureData.h"
#include "Decoration/Furniture/ImmediateReactions/ReplacFurnitureReaction.h"
#include "GameController/RoomSceneTable.h"
#include "GameController/SceneStatusController.h"
#include "GameManager/AudioManager.h"
#include "GameManager/GameSaveManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/Prefs.h"

namespace {

// Accepts null, so an object the scene leaves unbound is skipped.
void SetShown(engine::GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}

void SetChildText(engine::GameObject* parent, const char* child, const std::string& text) {
  if (!parent) return;
  engine::Transform* t = parent->transform()->Find(child);
  if (!t) return;
  if (auto* label = t->gameObject()->GetComponent<engine::UILabel>()) label->SetText(text);
}

void SetChildShown(engine::GameObject* parent, const char* child, bool shown) {
  if (!parent) return;
  if (engine::Transform* t = parent->transform()->Find(child)) t->gameObject()->SetActive(shown);
}

}  // namespace

// Registered in Awake because ReplacFurnitureReaction looks the browser up while its collection
// starts.
void UIFurnitureInfo::Awake() { instance.Set(this); }

void UIFurnitureInfo::OnDestroy() { instance.Clear(this); }

void UIFurnitureInfo::Start() {
  if (label_coin) label_coin->SetText(std::to_string(SavedCoins()));
}

int UIFurnitureInfo::SavedCoins() {
  GameSaveManager* save = GameSaveManager::Instance();
  return save ? save->getCurrentCoin() : 0;
}

// Does nothing while no browser is registered.
void UIFurnitureInfo::Show() {
  if (UIFurnitureInfo* info = instance.get()) info->_Show();
}

void UIFurnitureInfo::Hide() {
  if (UIFurnitureInfo* info = instance.get()) info->_Hide();
}

void UIFurnitureInfo::_Show() { SetShown(_game_obj.get(), true); }

// Closes the item panel as well, so a preview is not left on the pet.
void UIFurnitureInfo::_Hide() {
  SetShown(_game_obj.get(), false);
  HideFurnitureInfo();
}

void UIFurnitureInfo::ShowFurnitureInfo(ReplacFurnitureReaction* reaction) {
  SetShown(panelfurniture.get(), true);
  // The previous category takes its chosen items back, so its preview goes.
  if (replacefurniture) replacefurniture->ShowSelecttagObj();
  replacefurniture = reaction;
  // Stays at the first item if none of the offered ones is chosen.
  current_tag = 0;
  if (reaction) {
    const int offered = reaction->OfferedCount();
    for (int i = 0; i < offered; ++i) {
      const auto& item = reaction->furnituredatas[static_cast<size_t>(i)];
      if (item && item->furniture_is_slelect) current_tag = i;
    }
  }
  ReplaceFurniture();
}

void UIFurnitureInfo::ReplaceFurniture() {
  FurnitureData* item = nullptr;
  // The count is tested first so that an empty category does not log a missing item.
  if (replacefurniture && replacefurniture->OfferedCount() > 0) item = replacefurniture->Item(current_tag);
  if (!item) {
    // An empty category shows nothing to buy or choose.
    SetShown(buttonlock.get(), false);
    SetShown(buttonbuy.get(), false);
    SetShown(buttonselect.get(), false);
    SetShown(label_current.get(), false);
    if (label_name) label_name->SetText("");
    return;
  }
  bool bought = false;
  // A locked item leaves bought false, so it falls through to the buy button whatever its saved
  // flag says.
  if (item->GetFurnitreIsUnlock()) {
    SetShown(buttonlock.get(), false);
    bought = item->GetFurnitreIsBuy();
  } else {
    SetShown(buttonlock.get(), true);
    SetChildText(buttonlock.get(), "LabelNum", std::to_string(item->furniture_unlocklevel));
  }
  if (bought) {
    SetShown(buttonbuy.get(), false);
    SetShown(buttonselect.get(), true);
    SetShown(label_current.get(), item->GetFurnitreIsSelect());
  } else {
    SetShown(buttonbuy.get(), true);
    SetChildText(buttonbuy.get(), "Label", std::to_string(item->GetFurnitrePrice()));
    // With a price of 100 the child shows at 99 coins and is hidden at 100.
    SetChildShown(buttonbuy.get(), "SpriteBg", SavedCoins() < item->GetFurnitrePrice());
    SetShown(buttonselect.get(), false);
    SetShown(label_current.get(), false);
  }
  // A found item implies a category, so the pointer needs no check here. Locked and unpaid items
  // are previewed too.
  replacefurniture->ShowCurrentTagObj(current_tag);
  if (label_name) label_name->SetText(item->GetFurnitureName());
}

void UIFurnitureInfo::ButtonLeft() {
  AudioManager::Click();
  if (!replacefurniture) return;
  const int last = replacefurniture->OfferedCount() - 1;
  --current_tag;
  // Of four items, going left from 0 gives -1 and wraps to 3. An empty category has last = -1 and
  // stays at 0.
  if (current_tag < 0) current_tag = last < 0 ? 0 : last;
  ReplaceFurniture();
}

void UIFurnitureInfo::ButtonRight() {
  AudioManager::Click();
  if (!replacefurniture) return;
  ++current_tag;
  // Of four items, going right from 3 gives 4 and wraps to 0; an empty category also ends at 0.
  if (current_tag > replacefurniture->OfferedCount() - 1) current_tag = 0;
  ReplaceFurniture();
}

void UIFurnitureInfo::ButtonOk() {
  AudioManager::Click();
  if (!replacefurniture) return;
  FurnitureData* item = replacefurniture->Item(current_tag);
  if (!item || !item->GetFurnitreIsUnlock()) return;
  // Has to come before the hiding, which dresses the pet from the flags set here and then clears
  // the category.
  replacefurniture->SelectCurrentTag(current_tag);
  HideFurnitureInfo();
}

void UIFurnitureInfo::ButtonBuy() {
  FurnitureData* item = replacefurniture ? replacefurniture->Item(current_tag) : nullptr;
  // The level is tested before the coins, so a locked item shows this panel even when the player
  // could not pay. A missing item ends here too.
  if (!item || !item->GetFurnitreIsUnlock()) {
    SetShown(panelgoldnotunlock.get(), true);
    return;
  }
  if (SavedCoins() < item->GetFurnitrePrice()) {
    SetShown(panelgoldnotenough.get(), true);
    return;
  }
  {
    // The piece and the coins it costs are saved together: a game stopped between the two
    // writes would otherwise keep the coins without the piece, or the piece without paying.
    engine::Prefs::Batch batch;
    item->SetFurntureIsBuy(true);
    if (SceneStatusController* status = SceneStatusController::GetSingleton()) {
      // The change is signed: a price of 100 is passed as -100.
      status->ChangeCurrentCoin(-item->GetFurnitrePrice());
    } else {
      engine::Log::Error("[UIFurnitureInfo] no progress controller takes the price");
    }
  }
  if (label_coin) label_coin->SetText(std::to_string(SavedCoins()));
  // A purchase is also a choice. Hiding first would set replacefurniture to null before this call
  // uses it.
  replacefurniture->SelectCurrentTag(current_tag);
  HideFurnitureInfo();
  if (AudioManager* audio = AudioManager::instance.get()) audio->PlayButtonBuy();
}

void UIFurnitureInfo::ButtonCloseNotEnoughGold() {
  AudioManager::Click();
  SetShown(panelgoldnotenough.get(), false);
}

void UIFurnitureInfo::ButtonCloseNotUnlock() {
  AudioManager::Click();
  SetShown(panelgoldnotunlock.get(), false);
}

// Can be called with no category open; then only the panel and the two buttons are hidden.
void UIFurnitureInfo::HideFurnitureInfo() {
  SetShown(panelfurniture.get(), false);
  if (replacefurniture) {
    replacefurniture->ShowSelecttagObj();
    // Clearing the category makes later arrow and choose presses return early.
    replacefurniture = nullptr;
  }
  if (buttonbuy && buttonbuy->activeSelf()) buttonbuy->SetActive(false);
  if (buttonselect && buttonselect->activeSelf()) buttonselect->SetActive(false);
}

void UIFurnitureInfo::Buttonback() {
  AudioManager::Click();
  GameSaveManager* save = GameSaveManager::Instance();
  // Without a save manager, scene id 1 is looked up.
  engine::SceneManager::LoadScene(RoomSceneTable::GetSavedRoomScene(save ? save->getCurrentSceneId() : 1));
}
