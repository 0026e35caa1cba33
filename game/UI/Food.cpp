/*
 * Holds one food's category, item and count, shows them, and feeds the pet from them. setNUm fills
 * the slot; EatFood checks the pair against a local copy of the add values, then updates the save
 * and the eat need.
 */
#include "UI/Food.h"

#include <string>

#include "GameController/PetStatusController.h"
#include "GameManager/FoodId.h"
#include "GameManager/GameSaveManager.h"
#include "engine/core/Log.h"

using engine::Cat;
using engine::Log;

void Food::Start() { food_exp = GameSaveManager::food_add_exp.get(); }

void Food::setNUm(int big_kind, int smail_kind, int num) {
  current_big_kind = big_kind;
  current_smail_kind = smail_kind;
  num1 = num;
  if (label) label->SetText(std::to_string(num));
  current_sprite_name = FoodId{big_kind, smail_kind}.SpriteName();
  if (engine::UISprite* picture = sprites.get()) {
    picture->SetSpriteName(current_sprite_name);
    picture->MakePixelPerfect();
  }
}

bool Food::IsInTables() {
  // A slot eaten before its first frame has not bound the table yet.
  if (food_exp.empty()) food_exp = GameSaveManager::food_add_exp.get();
  // The order matters: negative indexes are ruled out before the casts to size_t, and the category
  // is checked before its row is read.
  return current_big_kind >= 0 && current_smail_kind >= 0 &&
         current_big_kind < static_cast<int>(food_exp.size()) &&
         current_smail_kind < static_cast<int>(food_exp[static_cast<size_t>(current_big_kind)].size());
}

void Food::EatFood() {
  if (current_big_kind == -1) return;
  if (!IsInTables()) {
    Log::Warning(Cat("[Food] the food table has no food ", current_big_kind, "_", current_smail_kind));
    return;
  }
  // Fetched before anything changes, so without a save neither the count nor the need moves.
  GameSaveManager* save = GameSaveManager::Instance();
  if (!save) return;
  if (num1 > 0) --num1;
  save->AddCurrentFood(FoodId{current_big_kind, current_smail_kind}.ToString(), -1);
  const float add = food_exp[static_cast<size_t>(current_big_kind)][static_cast<size_t>(current_smail_kind)];
  if (PetStatusController* needs = PetStatusController::GetSingleton()) {
    // The table holds fractions of the need's points: 0.25 adds 25.
    needs->ChangeCurrentPetDataEat(add * 100, false);
  } else {
    Log::Warning("[Food] there is no PetStatusController to feed");
  }
}
