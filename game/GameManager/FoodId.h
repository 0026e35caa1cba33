#pragma once
// A food's identity: its group in the food table (category) and its row within that group
// (item), both from 0, written "category_item" ("0_0" to "7_6"). Its picture is the sprite
// "food_<category+1>_<item+1>".

#include <optional>
#include <string>
#include <string_view>

struct FoodId {
  int category = 0;
  int item = 0;

  std::string ToString() const;
  std::string SpriteName() const;
  // Two whole numbers joined by "_", both 0 or more; nothing otherwise.
  static std::optional<FoodId> Parse(std::string_view text);

  bool operator==(const FoodId&) const = default;
};
