#include "UI/PanelSceneKitchen.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "GameController/PetStatusController.h"
#include "GameController/SceneStatusController.h"
#include "GameManager/AudioManager.h"
#include "GameManager/FoodId.h"
#include "GameManager/GameSaveManager.h"
#include "UI/Food.h"
#include "UI/UIPanelfoodshop.h"
#include "UI/UIpanelAlerm.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureRegistry.h"

using engine::Cat;
using engine::GameObject;
using engine::Log;
using engine::UISprite;
using engine::Vector3;

namespace {

constexpr float kMealSeconds = 2;
constexpr float kShowDelay = 0.5f;
// The two special foods: the hunger food empties the eat need, the all-needs food fills four.
constexpr std::string_view kHungerFood = "food_1_1";
constexpr std::string_view kAllNeedsFood = "food_1_2";
// The flying food starts this far above its slot.
constexpr float kFlightRise = 175;

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

bool InKitchen() {
  const SceneStatusController* status = SceneStatusController::GetSingleton();
  return status && status->_CurrentScene == SceneStatusController::EnumSceneStatus::Scene_Kitchen;
}

// The owned foods, or none once the saved state has gone (the run is ending).
const std::vector<std::string>& OwnedFoods() {
  static const std::vector<std::string> kNone;
  GameSaveManager* save = GameSaveManager::Instance();
  return save ? save->foodCurrent : kNone;
}

Food* SlotOf(GameObject* panel) { return panel ? panel->GetComponent<Food>() : nullptr; }

void PlayEffect(engine::ParticleSystem* effect) {
  if (!effect) return;
  effect->gameObject()->SetActive(true);
  effect->Play();
}

// The count box is the label's parent.
void ShowPicture(Food* slot, bool show) {
  if (slot->sprites) slot->sprites->gameObject()->SetActive(show);
  if (slot->label) {
    if (engine::Transform* box = slot->label->transform()->parent()) box->gameObject()->SetActive(show);
  }
}

}  // namespace

// ---- the static panel ----

void PanelSceneKitchen::_Show() {
  if (!InKitchen()) {
    gameObject()->SetActive(false);
    return;
  }
  if (!_game_obj) return;
  _game_obj->SetActive(true);
  if (toggle_panel) toggle_panel->Set(panel_food_visible, false);
  is_on = true;
}

void PanelSceneKitchen::_Hide() {
  if (!InKitchen() || !_game_obj) return;
  _game_obj->SetActive(false);
  is_on = false;
}

void PanelSceneKitchen::IsChangedValue() {
  if (panel_food_visible) ChangeFoodData(0);
}

void PanelSceneKitchen::PetCanEat() {
  pet_is_caneat = true;
  CheckPetEat();
}

// ---- the carousel ----

void PanelSceneKitchen::ChangeFoodData(int direction) {
  food_value = OwnedFoods();
  const int n = static_cast<int>(food_value.size());
  current_tag = n == 0 ? 0 : std::clamp(current_tag, 0, n - 1);
  for (GameObject* slot : {panel1.get(), panel2.get(), panel3.get()}) {
    if (slot) slot->SetActive(n > 0);
  }
  if (nofoodpanel) nofoodpanel->SetActive(n == 0);
  if (n == 0) return;

  // Fills a slot from the entry at `index`; false when the entry does not read.
  auto fill = [this](Food* slot, int index) {
    const std::string& entry = food_value[static_cast<size_t>(index)];
    const size_t plus = entry.find('+');
    const std::optional<FoodId> id = FoodId::Parse(std::string_view(entry).substr(0, plus));
    if (plus == std::string::npos || !id) {
      Log::Warning(Cat("[PanelSceneKitchen] an owned food does not read: \"", entry, "\""));
      return false;
    }
    slot->setNUm(id->category, id->item, std::atoi(entry.c_str() + plus + 1));
    return true;
  };
  auto position = [](GameObject* go) { return go ? go->transform()->localPosition() : Vector3(0, 0, 0); };
  const Vector3 left = position(panel1.get()), middle = position(panel2.get()), right = position(panel3.get());

  if (Food* slot = SlotOf(panel2.get()); slot && panel2->activeSelf() && fill(slot, current_tag)) {
    if (!Contains(food_2_name, slot->current_sprite_name) && direction != 0) {
      TweenMovePoaition(slot->sprites.get(), direction == 2 ? right : left);
    }
    food_2_name = slot->current_sprite_name;
  }
  // A side slot: `index` past either end shows nothing; a new food slides in from `from1` on a
  // turn to the left, from `from2` on a turn to the right.
  auto side = [&](GameObject* panel, int index, std::string& shown_name, Vector3 from1, Vector3 from2) {
    Food* slot = SlotOf(panel);
    if (!slot || !panel->activeSelf()) return;
    if (index < 0 || index > n - 1 || !fill(slot, index)) {
      ShowPicture(slot, false);
      return;
    }
    ShowPicture(slot, true);
    if (!Contains(shown_name, slot->current_sprite_name)) {
      if (direction == 1) TweenMovePoaition(slot->sprites.get(), from1);
      if (direction == 2) TweenMovePoaition(slot->sprites.get(), from2);
    }
    shown_name = slot->current_sprite_name;
  };
  // The sides wrap around the list only with three foods or more.
  const int previous = current_tag - 1 < 0 && n >= 3 ? n - 1 : current_tag - 1;
  const int next = current_tag + 1 >= n && n >= 3 ? 0 : current_tag + 1;
  side(panel1.get(), previous, food_1_name, left, middle - left);
  side(panel3.get(), next, food_3_name, middle - right, right);
}

void PanelSceneKitchen::TweenMovePoaition(UISprite* food_sprite, Vector3 start) {
  if (!food_sprite) return;
  auto* tween = food_sprite->gameObject()->GetComponent<engine::TweenPosition>();
  if (!tween) return;
  // The two potions stand taller in their slots.
  const std::string& name = food_sprite->spriteName();
  const float h = name == kHungerFood || name == kAllNeedsFood ? 40.0f : 25.0f;
  snap_position = {start.x, h, start.z};
  tween->SetEnabled(true);
  tween->from = snap_position;
  tween->to = {0, h, 0};
  tween->ResetToBeginning();
  tween->PlayForward();
}

void PanelSceneKitchen::ButtonLeft() {
  AudioManager::Click();
  const int n = static_cast<int>(OwnedFoods().size());
  if (--current_tag < 0) current_tag = n - 1;
  ChangeFoodData(1);
}

void PanelSceneKitchen::ButtonRight() {
  AudioManager::Click();
  const int n = static_cast<int>(OwnedFoods().size());
  if (++current_tag > n - 1) current_tag = 0;
  ChangeFoodData(2);
}

// ---- eating ----

void PanelSceneKitchen::ButtonEatFood(GameObject* slot_object) {
  if (is_eat_food) return;
  AudioManager::Click();
  // Once the player has fed the pet (or tried to), the hungry bubble stays off for the run.
  UIpanelAlerm::SetEatIsHide(true);
  Food* slot = SlotOf(slot_object);
  if (OwnedFoods().empty() || !slot || !slot->sprites || !slot->sprites->gameObject()->activeSelf()) {
    return;
  }
  if (slot->current_big_kind != -1 && !slot->IsInTables()) {
    Log::Warning(Cat("[PanelSceneKitchen] no food ", slot->current_big_kind, "_", slot->current_smail_kind,
                     " in the food table; the press is ignored"));
    return;
  }
  is_eat_food = true;
  food_is_movedown = false;
  pet_is_caneat = false;
  slot->EatFood();

  PetStatusController* needs = PetStatusController::GetSingleton();
  const std::string name = slot->sprites->spriteName();
  if (Contains(name, kHungerFood)) {
    if (needs) needs->ChangeCurrentPetDataEat(-100, false);
    PlayEffect(_effect_tohanguary.get());
  } else if (Contains(name, kAllNeedsFood)) {
    if (needs) {
      needs->ChangeCurrentPetDataDefult(100, false);
      needs->ChangeCurrentPetDataEat(100, false);
      needs->ChangeCurrentPetDataSleep(100, false);
      needs->ChangeCurrentPetDataHappy(100, false);
    }
    PlayEffect(_effect_replayallstate.get());
  }

  // The pet tells the bar it is ready from inside its eating state's entry.
  if (needs) needs->ChangePetToEat();
  if (!pet_is_caneat) {
    Log::Warning("[PanelSceneKitchen] there is no pet to eat the food; the meal does not start");
    is_eat_food = false;
    return;
  }
  eaten_food_name = name;
  CreateFoodSprites(slot);
}

void PanelSceneKitchen::CreateFoodSprites(Food* slot) {
  auto* tween = snap_Food ? snap_Food->gameObject()->GetComponent<engine::TweenPosition>() : nullptr;
  GameObject* slot_object = slot->gameObject();
  if (!tween || !sprite_end) {
    // Nothing to fly: the food is in the bowl at once.
    MoveEnd();
    return;
  }
  snap_Food->gameObject()->SetActive(true);
  snap_Food->SetSpriteName(eaten_food_name);
  snap_Food->MakePixelPerfect();
  const Vector3 from = slot_object->transform()->localPosition();
  snap_position = {from.x, from.y + kFlightRise, from.z};
  tween->SetEnabled(true);
  tween->from = snap_position;
  tween->to = sprite_end->transform()->localPosition();
  tween->ResetToBeginning();
  tween->PlayForward();
}

void PanelSceneKitchen::MoveEnd() {
  // A flight that lands outside a meal starts nothing.
  if (!is_eat_food) return;
  food_is_movedown = true;
  if (snap_Food) snap_Food->gameObject()->SetActive(false);
  if (engine::MeshRenderer* bowl = obj_food.get()) {
    bowl->gameObject()->SetActive(true);
    if (auto texture = engine::TextureRegistry::Load(eaten_food_name)) bowl->material()->SetMainTexture(texture);
  }
  CheckPetEat();
}

void PanelSceneKitchen::CheckPetEat() {
  if (!food_is_movedown || !pet_is_caneat) return;
  food_is_movedown = false;
  pet_is_caneat = false;
  StartRoutine("CheckWaitPetEat", CheckWaitPetEat());
  if (PetStatusController* needs = PetStatusController::GetSingleton()) needs->pet_to_eat = true;
}

engine::Routine PanelSceneKitchen::CheckWaitPetEat() {
  co_await engine::WaitForSeconds{kMealSeconds};
  if (obj_food) obj_food->gameObject()->SetActive(false);
  ChangeFoodData(2);
  is_eat_food = false;
  if (PetStatusController* needs = PetStatusController::GetSingleton()) needs->ChangePetToEndEat();
}

// ---- the toggle and the shop door ----

void PanelSceneKitchen::ChangePanelStatus() {
  AudioManager::Click();
  panel_food_visible = !panel_food_visible;
  if (panel_food) panel_food->SetActive(panel_food_visible);
  // Food bought while the carousel was closed has not been shown yet.
  if (panel_food_visible && food_value != OwnedFoods()) ChangeFoodData(0);
  if (ui_sprite) ui_sprite->SetSpriteName(sprite[panel_food_visible ? 1 : 0]);
  if (toggle_panel) toggle_panel->Set(panel_food_visible, false);
}

void PanelSceneKitchen::OPenPanelFoodShop() {
  AudioManager::Click();
  UIPanelfoodshop::Show();
}

// ---- lifecycle ----

void PanelSceneKitchen::WaitToShow() {
  Invoke("WaitToShow", kShowDelay, [] { PanelSceneKitchen::Show(); });
}

void PanelSceneKitchen::Awake() {
  StaticPanel::Awake();
  SceneLinks::kitchenBar.Set(this);
}

void PanelSceneKitchen::Start() {
  ChangeFoodData(0);
  if (panel_food) panel_food->SetActive(false);
  WaitToShow();
}

void PanelSceneKitchen::OnDestroy() {
  // A meal cut short by leaving the kitchen must not leave the kitchen's status eating.
  if (is_eat_food) {
    if (PetStatusController* needs = PetStatusController::GetSingleton()) needs->pet_to_eat = false;
  }
  SceneLinks::kitchenBar.Clear(this);
  StaticPanel::OnDestroy();
}
