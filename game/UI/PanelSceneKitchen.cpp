#include "UI/PanelSceneKitchen.h"

void PanelSceneKitchen::_Show() {}
void PanelSceneKitchen::_Hide() {}
void PanelSceneKitchen::IsChangedValue() {}
void PanelSceneKitchen::PetCanEat() {}
void PanelSceneKitchen::ButtonLeft() {}
void PanelSceneKitchen::ButtonRight() {}
void PanelSceneKitchen::ButtonEatFood(engine::GameObject*) {}
void PanelSceneKitchen::ChangePanelStatus() {}
void PanelSceneKitchen::OPenPanelFoodShop() {}
void PanelSceneKitchen::MoveEnd() {}
void PanelSceneKitchen::ChangeFoodData(int) {}
void PanelSceneKitchen::TweenMovePoaition(engine::UISprite*, engine::Vector3) {}
void PanelSceneKitchen::CreateFoodSprites(Food*) {}
void PanelSceneKitchen::CheckPetEat() {}
engine::Routine PanelSceneKitchen::CheckWaitPetEat() { co_return; }
void PanelSceneKitchen::WaitToShow() {}
void PanelSceneKitchen::Awake() {
  StaticPanel::Awake();
  PetSceneLinks::kitchenBar.Set(this);
}
void PanelSceneKitchen::Start() {}
void PanelSceneKitchen::OnDestroy() {
  PetSceneLinks::kitchenBar.Clear(this);
  StaticPanel::OnDestroy();
}
