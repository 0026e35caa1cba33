#pragma once
// One slot of the kitchen bar's carousel: the picture of an owned food and its count. The bar
// fills it (setNUm) and eats from it (EatFood).

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/widgets/UISprite.h"

class Food : public engine::Behaviour {
 public:
  // The food picture (with a TweenPosition for its slides); the count, whose parent object is the
  // count box.
  engine::Ref<engine::UISprite> sprites;
  engine::Ref<engine::UILabel> label;
  // Category and item, from 0; a category of -1 marks a slot that eats nothing.
  int current_big_kind = 0;
  int current_smail_kind = 0;
  int num1 = 0;
  std::string current_sprite_name;

  // Shows the food: the count, and its picture at the picture's own size.
  void setNUm(int big_kind, int smail_kind, int num);
  // One portion: the count shown goes down (not below 0; the label keeps its text until the
  // next fill), one portion leaves the owned-food list and the eat need rises by the food's add
  // value as an ordinary change. A food outside the tables is ignored with a warning.
  void EatFood();
  // The slot's food has an add value in the food table (a slot that eats nothing has none).
  bool IsInTables();

  // Binds the add values of the food table.
  void Start() override;

 private:
  std::vector<std::vector<float>> food_exp;
};
