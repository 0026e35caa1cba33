/*
 * Converts a food's two indexes to and from text; Parse splits at the first "_" and refuses
 * negative parts, and SpriteName counts from 1, so "0_3" gives "food_1_4".
 */
#include "GameManager/FoodId.h"

#include "Utilities/TextNumber.h"

std::string FoodId::ToString() const { return std::to_string(category) + "_" + std::to_string(item); }

std::string FoodId::SpriteName() const {
  return "food_" + std::to_string(category + 1) + "_" + std::to_string(item + 1);
}

std::optional<FoodId> FoodId::Parse(std::string_view text) {
  size_t bar = text.find('_');
  if (bar == std::string_view::npos) return std::nullopt;
  FoodId id;
  if (!TextNumber::TryParseInt(text.substr(0, bar), id.category) ||
      !TextNumber::TryParseInt(text.substr(bar + 1), id.item) || id.category < 0 || id.item < 0)
    return std::nullopt;
  return id;
}
