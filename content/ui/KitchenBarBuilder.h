#pragma once
// The kitchen's feeding bar, in every room scene (the food shop and the panels call it; outside
// the kitchen it switches itself off): the toggle that opens the carousel and the door to the
// food shop at the left, the carousel card above the room buttons with its arrows, three slots
// (picture and count box, a tap eats that food), the eat button (the middle food) and the
// no-food note. In the kitchen also the bowl where the pet eats ("FoodBowl", with the food
// lying in it), the two effects over it, and the flying food with its landing point over the
// bowl as the close-up camera sees it.
//
//   content::BuildKitchenBar(engine::GameObject::Find("UI Root"), room);
//
// The component sits on "UI Root/KitchenBar" (its routines outlive the bar being hidden), the
// widgets under "KitchenBar/Root" (closed until the bar shows), the flight under
// "KitchenBar/Flight".

#include "GameController/SceneStatusController.h"

namespace engine {
class GameObject;
}
class PanelSceneKitchen;

namespace content {

// Where the kitchen's pet eats: its bowl stands at its left side.
inline constexpr float kBowlX = -6.0f, kBowlZ = -1.2f;

PanelSceneKitchen* BuildKitchenBar(engine::GameObject* uiRoot, SceneStatusController::EnumSceneStatus room);

}  // namespace content
