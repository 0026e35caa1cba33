/*
 * Runs the room shop: it previews items in the current room, sells them and stores which one is
 * placed. A kind button sets current_big_tag and the arrows step current_smmall_tag; every such
 * change goes through ChangeSceneObj, which writes the labels, has the room's controller change
 * the object and then refreshes the lower panel. Browsing saves nothing: BuyResObj stores
 * ownership and SureCurrentResObj the placed item. Start has to copy the tables before any kind is
 * browsed. Outdoors only labels change, and nothing is bought or placed.
 */
#include "UI/UIPanelSceneshop.h"

#include <algorithm>

#include "GameController/BathroomPetStatus.h"
#include "GameController/BedroomPetStatus.h"
#include "GameController/IndoorPetStatus.h"
#include "GameController/KitchenPetStatus.h"
#include "GameController/OutdoorPetStatus.h"
#include "GameController/SceneStatusController.h"
#include "GameManager/AudioManager.h"
#include "GameManager/GameSaveManager.h"
#include "UI/PanelSceneKitchen.h"
#include "UI/UIHUD.h"
#include "UI/UIpanelAlerm.h"
#include "Utilities/TextNumber.h"
#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"
#include "engine/i18n/UILocalize.h"
#include "engine/storage/Prefs.h"

using engine::GameObject;
using engine::Ref;
using Scene = SceneStatusController::EnumSceneStatus;

namespace {

// The enum values as integers, so that they can be compared with Room() and used as case labels.
constexpr int kIndoor = static_cast<int>(Scene::Scene_Indoor);
constexpr int kKitchen = static_cast<int>(Scene::Scene_Kitchen);
constexpr int kOutdoor = static_cast<int>(Scene::Scene_Outdoor);
constexpr int kBathroom = static_cast<int>(Scene::Scene_Bathroom);
constexpr int kBedroom = static_cast<int>(Scene::Scene_Bedroom);

void SetActive(const Ref<GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

// Rows may differ in length, so the item is checked against its own kind's row. The kind is tested
// first, and the short circuit keeps a bad kind from ever indexing the table.
template <class T>
bool InTable(const std::vector<std::vector<T>>& table, int kind, int item) {
  return kind >= 0 && kind < static_cast<int>(table.size()) && item >= 0 &&
         item < static_cast<int>(table[static_cast<size_t>(kind)].size());
}

// The rooms where items are bought and placed.
bool Furnishable(int room) { return room == kIndoor || room == kKitchen || room == kBathroom || room == kBedroom; }

}  // namespace

// ---- lifecycle ----

void UIPanelSceneshop::Awake() {
  CoveringPanel::Awake();
  SceneLinks::sceneShop.Set(this);
  SceneLinks::sceneShopCoin.Set(this);
}

void UIPanelSceneshop::Start() {
  // The tables are read once per process, when the save manager starts.
  if (GameSaveManager* save = GameSaveManager::Instance()) save->Init();
  // In each pair of tables the same kind and item indices lead to the price and the name of one
  // item.
  indoor_pricce = GameSaveManager::obj_indoor_price;
  indoor_name = GameSaveManager::obj_indoor_name;
  kitchen_pricce = GameSaveManager::obj_kitchroom_price;
  kitchen_name = GameSaveManager::obj_kitchroom_name;
  outdoor_pricce = GameSaveManager::obj_outdoor_price;
  outdoor_name = GameSaveManager::obj_outdoor_name;
  bathroom_pricce = GameSaveManager::obj_bathroom_price;
  bathroom_name = GameSaveManager::obj_bathroom_name;
  bedroom_pricce = GameSaveManager::obj_bedroom_price;
  bedroom_name = GameSaveManager::obj_bedroom_name;
}

void UIPanelSceneshop::OnDestroy() {
  CoveringPanel::OnDestroy();
  SceneLinks::sceneShop.Clear(this);
  SceneLinks::sceneShopCoin.Clear(this);
}

// Gives 0 when there is no status controller; ChoiceOpenPanScene then opens no room panel, since
// it accepts 1 to 5.
int UIPanelSceneshop::Room() const {
  const SceneStatusController* status = SceneStatusController::GetSingleton();
  return status ? static_cast<int>(status->_CurrentScene) : 0;
}

// ---- display ----

void UIPanelSceneshop::ChangeCurrentCoin(int coin) {
  if (coin_label) coin_label->SetText(std::to_string(coin));
}

// ---- opening and closing ----

void UIPanelSceneshop::OnShow() {
  if (_game_obj) {
    PanelSceneKitchen::Hide();
    UIpanelAlerm::CheckShow();
    ChoiceOpenPanScene();
  }
  CoveringPanel::OnShow();
}

// Closes the lower panel and brings the kitchen panel back. A toy hidden by ChoiceOpenPanScene is
// not restored here but in HideChangeSceneResObj, which ClosePanelShop calls afterwards.
void UIPanelSceneshop::OnHide() {
  if (_game_obj) {
    SetActive(down_panel, false);
    PanelSceneKitchen::Show();
    UIpanelAlerm::CheckShow();
  }
  CoveringPanel::OnHide();
}

// Its order follows the room numbers, since the room's number less one is the index: room 3 opens
// pan_outdoor.
void UIPanelSceneshop::ChoiceOpenPanScene() {
  const Ref<GameObject>* panels[] = {&pan_indoor, &pan_kitchen, &pan_outdoor, &pan_bathrom, &pan_bedrom};
  for (const Ref<GameObject>* panel : panels) SetActive(*panel, false);
  // Stays closed until a kind button is pressed, because the tags may still belong to an earlier
  // visit.
  SetActive(down_panel, false);
  const int room = Room();
  if (room >= 1 && room <= 5) SetActive(*panels[room - 1], true);
  // A toy is stopped before it is hidden, so that none is left frozen in mid-play.
  if (room == kIndoor) {
    if (SceneLinks::BallToy* ball = SceneLinks::ballToy.get()) ball->StopPlay();
    if (IndoorPetStatus* room_status = IndoorPetStatus::instance.get()) {
      // Asked before the hiding, as the answer afterwards would no longer tell whether the toy has
      // to come back.
      toy_was_shown = room_status->ObjResShown();
      room_status->HideObjRes();
    }
  } else if (room == kOutdoor) {
    if (SceneLinks::FrisbeeToy* frisbee = SceneLinks::frisbeeToy.get()) frisbee->StopPlay();
    if (OutdoorPetStatus* room_status = OutdoorPetStatus::instance.get()) {
      toy_was_shown = room_status->ObjResShown();
      room_status->HideObjRes();
    }
  }
}

void UIPanelSceneshop::ClosePanelShop() {
  AudioManager::Click();
  Hide();
  UIHUD::Show();
  HideChangeSceneResObj();
}

// Ends the preview: the four furnished rooms run their ChangeScene again, while outdoors, where
// nothing is previewed, only the toy returns. It relies on toy_was_shown as ChoiceOpenPanScene
// left it when the shop opened.
void UIPanelSceneshop::HideChangeSceneResObj() {
  switch (Room()) {
    case kIndoor:
      if (IndoorPetStatus* room = IndoorPetStatus::instance.get()) {
        room->ChangeScene();
        if (toy_was_shown) room->ShowObjRes();
      }
      break;
    case kKitchen:
      if (KitchenPetStatus* room = KitchenPetStatus::instance.get()) room->ChangeScene();
      break;
    case kOutdoor:
      if (OutdoorPetStatus* room = OutdoorPetStatus::instance.get())
        if (toy_was_shown) room->ShowObjRes();
      break;
    case kBathroom:
      if (BathroomPetStatus* room = BathroomPetStatus::instance.get()) room->ChangeScene();
      break;
    case kBedroom:
      if (BedroomPetStatus* room = BedroomPetStatus::instance.get()) room->ChangeScene();
      break;
    default: break;
  }
  // Cleared so that a later call without a new recording does not show the toy again.
  toy_was_shown = false;
}

// ---- kinds and items ----

void UIPanelSceneshop::ButtonSceneBigKind(GameObject* button) {
  AudioManager::Click();
  int kind = 0;
  // Button names count from 1 and the tables from 0, so "3" selects kind 2. A null button, a name
  // that is no number, or a number below 1 leaves the selection as it was.
  if (!button || !TextNumber::TryParseInt(button->name, kind) || kind < 1) {
    engine::Log::Warning("[sceneshop] a kind button is named \"" + (button ? button->name : std::string()) +
                         "\", not a kind number");
    return;
  }
  current_big_tag = kind - 1;
  // Browsing begins at the item placed in the room, not at the first one in the list.
  current_smmall_tag = GetSmalltag(current_big_tag);
  SetActive(down_panel, true);
  ChangeSceneObj();
}

// Returns the saved placed item of a kind. Outdoors, or without a save manager, it is 0, so
// browsing starts at the first item.
int UIPanelSceneshop::GetSmalltag(int kind) const {
  GameSaveManager* save = GameSaveManager::Instance();
  if (!save) return 0;
  switch (Room()) {
    case kIndoor: return save->GetIndoorResObj(kind);
    case kKitchen: return save->GetKitchenResObj(kind);
    case kBathroom: return save->GetBathRoomResObj(kind);
    case kBedroom: return save->GetBedroomResObj(kind);
    default: return 0;
  }
}

// Counts the items of the selected kind by the name table; an unknown room or kind counts as 0,
// which both arrow buttons can handle.
int UIPanelSceneshop::GetLength() const {
  const std::vector<std::vector<std::string>>* names = nullptr;
  switch (Room()) {
    case kIndoor: names = &indoor_name; break;
    case kKitchen: names = &kitchen_name; break;
    case kOutdoor: names = &outdoor_name; break;
    case kBathroom: names = &bathroom_name; break;
    case kBedroom: names = &bedroom_name; break;
    default: return 0;
  }
  if (current_big_tag < 0 || current_big_tag >= static_cast<int>(names->size())) return 0;
  return static_cast<int>((*names)[static_cast<size_t>(current_big_tag)].size());
}

void UIPanelSceneshop::ButtonLeft() {
  AudioManager::Click();
  --current_smmall_tag;
  // Wraps to the end: with four items, a step left from 0 gives 3. In an empty list the maximum
  // keeps the tag at 0 instead of -1.
  if (current_smmall_tag < 0) current_smmall_tag = std::max(0, GetLength() - 1);
  ChangeSceneObj();
}

void UIPanelSceneshop::ButtonRight() {
  AudioManager::Click();
  ++current_smmall_tag;
  // With four items a step right from 3 gives 4 and so wraps to 0; an empty list also ends at 0.
  if (current_smmall_tag >= GetLength()) current_smmall_tag = 0;
  ChangeSceneObj();
}

void UIPanelSceneshop::ChangeSceneObj() {
  switch (Room()) {
    case kIndoor: ChangeSceneIndoor(); break;
    case kKitchen: ChangeSceneKitchen(); break;
    case kOutdoor: ChangeSceneOutdoor(); break;
    case kBathroom: ChangeSceneBathroom(); break;
    case kBedroom: ChangeSceneBedroom(); break;
    default: break;
  }
  // Comes after the tags are settled, since it looks up ownership and placement for the item now
  // selected.
  ChangeDownPanel();
}

// Name and price are each checked against their own table, and a pair of tags outside it leaves
// the old text standing. With term set, the names are localization keys; otherwise they are shown
// as written.
void UIPanelSceneshop::WriteLabels(const std::vector<std::vector<int>>& prices,
                                   const std::vector<std::vector<std::string>>& names, bool term) {
  const int kind = current_big_tag, item = current_smmall_tag;
  if (scene_label_name && InTable(names, kind, item)) {
    const std::string& name = names[static_cast<size_t>(kind)][static_cast<size_t>(item)];
    auto* localize = scene_label_name->gameObject()->GetComponent<engine::UILocalize>();
    if (term && localize) {
      localize->SetTerm(name);
    } else {
      // A plain name must not be overwritten by a term left from another kind.
      if (localize) localize->SetTerm("");
      // Reached with term set only if the label has no UILocalize; the translation is then looked
      // up here.
      scene_label_name->SetText(term ? engine::Localization::Get(name) : name);
    }
  }
  if (scene_label_price && InTable(prices, kind, item))
    scene_label_price->SetText(std::to_string(prices[static_cast<size_t>(kind)][static_cast<size_t>(item)]));
}

void UIPanelSceneshop::ChangeSceneIndoor() {
  WriteLabels(indoor_pricce, indoor_name, true);
  if (IndoorPetStatus* room = IndoorPetStatus::instance.get())
    room->ChangeSceneObj(current_big_tag, current_smmall_tag);
}

void UIPanelSceneshop::ChangeSceneKitchen() {
  WriteLabels(kitchen_pricce, kitchen_name, true);
  if (KitchenPetStatus* room = KitchenPetStatus::instance.get())
    room->ChangeSceneObj(current_big_tag, current_smmall_tag);
}

// No room controller is called here, so browsing outdoors changes the labels alone.
void UIPanelSceneshop::ChangeSceneOutdoor() { WriteLabels(outdoor_pricce, outdoor_name, false); }

void UIPanelSceneshop::ChangeSceneBathroom() {
  WriteLabels(bathroom_pricce, bathroom_name, false);
  if (BathroomPetStatus* room = BathroomPetStatus::instance.get())
    room->ChangeSceneObj(current_big_tag, current_smmall_tag);
}

void UIPanelSceneshop::ChangeSceneBedroom() {
  WriteLabels(bedroom_pricce, bedroom_name, true);
  if (BedroomPetStatus* room = BedroomPetStatus::instance.get())
    room->ChangeSceneObj(current_big_tag, current_smmall_tag);
}

// Outdoors, or without a save manager, nothing counts as bought, so ChangeDownPanel shows the
// price.
bool UIPanelSceneshop::IsBought() const {
  GameSaveManager* save = GameSaveManager::Instance();
  if (!save) return false;
  const int kind = current_big_tag, item = current_smmall_tag;
  switch (Room()) {
    case kIndoor: return save->GetIndoorResIsBuy(kind, item);
    case kKitchen: return save->GetKitchenRoomResItBuy(kind, item);
    case kBathroom: return save->GetBathRoomResItBuy(kind, item);
    case kBedroom: return save->GetBedRoomResItBuy(kind, item);
    default: return false;
  }
}

void UIPanelSceneshop::ChangeDownPanel() {
  if (Furnishable(Room()) && IsBought()) {
    // The mark follows the saved item, not the preview: with item 2 placed, it shows at 2 and goes
    // off at an owned item 3.
    SetActive(label_current, current_smmall_tag == GetSmalltag(current_big_tag));
    SetActive(sure, true);
    SetActive(price, false);
  } else {
    SetActive(sure, false);
    SetActive(price, true);
  }
}

// ---- buying and placing ----

void UIPanelSceneshop::BuyResObj() {
  const int room = Room();
  GameSaveManager* save = GameSaveManager::Instance();
  SceneStatusController* status = SceneStatusController::GetSingleton();
  if (Furnishable(room) && save && status) {
    // Furnishable has let only four rooms through, so the last choice can only be the bedroom; the
    // default case of the switch below rests on the same fact.
    const std::vector<std::vector<int>>& prices = room == kIndoor     ? indoor_pricce
                                                  : room == kKitchen  ? kitchen_pricce
                                                  : room == kBathroom ? bathroom_pricce
                                                                      : bedroom_pricce;
    const int kind = current_big_tag, item = current_smmall_tag;
    // Tested before the price is read, because the read itself does not check its indices.
    if (!InTable(prices, kind, item)) {
      engine::Log::Warning("[sceneshop] no item " + std::to_string(item) + " of kind " + std::to_string(kind) +
                           " in this room's table");
    } else if (const int cost = prices[static_cast<size_t>(kind)][static_cast<size_t>(item)];
               save->getCurrentCoin() >= cost) {
      if (AudioManager* audio = AudioManager::instance.get()) audio->PlayButtonBuy();
      // The coins and the item they buy are saved together.
      engine::Prefs::Batch batch;
      // The change is passed as a signed amount, so a cost of 120 goes in as -120. Exactly 120
      // coins are enough, as the test above allows equality.
      status->ChangeCurrentCoin(-cost);
      switch (room) {
        case kIndoor: save->SaveIndoorResIsBuy(kind, item, true); break;
        case kKitchen: save->SaveKitchenRoomIsBuy(kind, item, true); break;
        case kBathroom: save->SaveBathRoomIsBuy(kind, item, true); break;
        default: save->SaveBedRoomIsBuy(kind, item, true); break;
      }
    }
  }
  // Runs whether or not the purchase went through. After a purchase IsBought finds the saved flag,
  // and the lower panel changes from the price to the confirm button.
  ChangeSceneObj();
}

// Stores the browsed item as the placed one of its kind. Ownership is not tested here;
// ChangeDownPanel shows the confirm button only for a bought item.
void UIPanelSceneshop::SureCurrentResObj() {
  AudioManager::Click();
  if (GameSaveManager* save = GameSaveManager::Instance()) {
    const int kind = current_big_tag, item = current_smmall_tag;
    switch (Room()) {
      case kIndoor: save->SaveIndoorResObj(kind, item); break;
      case kKitchen: save->SaveKitchenResObj(kind, item); break;
      case kBathroom: save->SaveBathRoomResObj(kind, item); break;
      case kBedroom: save->SaveBedroomResObj(kind, item); break;
      default: break;
    }
  }
  // GetSmalltag now returns the item just saved, so this refresh turns on the mark of the current
  // item.
  ChangeSceneObj();
}
