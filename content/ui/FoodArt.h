#pragma once
// The food pictures, drawn by code: one little drawing per food of the food table, with a
// shape per category (potion bottles, desserts, fruits, cakes, fast food, ice creams, drinks,
// specials on a gold plate) and colours and a detail of its own per item, on a transparent
// ground. Sprites "food_1_1" .. "food_8_7", kFoodPictureUnits square:
//   atlas "Food"        the food as it is bought and eaten
//   atlas "FoodLocked"  the same names, greyed and faded, for foods not yet unlocked
// and a texture of the same name for each food (engine::TextureRegistry), which the bowl shows.

#include <string>

namespace content {

inline constexpr const char* kFoodAtlas = "Food";
inline constexpr const char* kFoodLockedAtlas = "FoodLocked";
// Width and height of every food picture, in layout units.
inline constexpr int kFoodPictureUnits = 64;
// Foods per category, category by category.
inline constexpr int kFoodCategories = 8;
inline constexpr int kFoodsInCategory[kFoodCategories] = {4, 8, 8, 8, 8, 8, 8, 7};

// Registers both atlases and the textures; later calls register only what has gone missing.
void RegisterFoodArt();

// "food_<category+1>_<item+1>" for a category and item counted from 0.
std::string FoodSpriteName(int category, int item);

}  // namespace content
