#pragma once
// The kitchen as a player shows it off, for pictures of the game (scripts/screenshots): with its
// feeding bar open ("KitchenScene_FoodBar"), and with the food shop open from the bar's "Food"
// button ("KitchenScene_FoodShop"). Each is the real kitchen; a short while after its start a
// helper presses what the player would, through the panels' own handlers.

namespace content {

void RegisterShotScenes();

}  // namespace content
