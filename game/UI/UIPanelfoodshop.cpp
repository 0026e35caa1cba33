#include "UI/UIPanelfoodshop.h"

void UIPanelfoodshop::ChangeCurrentCoin(int) {}
void UIPanelfoodshop::OpenPanel2(engine::GameObject*) {}
void UIPanelfoodshop::LeftPanel2() {}
void UIPanelfoodshop::RightPanel2() {}
void UIPanelfoodshop::PanelBuyFood(engine::GameObject*) {}
void UIPanelfoodshop::ClosePanel() {}
void UIPanelfoodshop::More() {}
void UIPanelfoodshop::OpenPanel2Childer(int, int, int) {}
void UIPanelfoodshop::ChangeItemLock() {}
void UIPanelfoodshop::CheckItemIsLock(engine::GameObject*, int) {}
void UIPanelfoodshop::FoodMoveShopingCar(engine::GameObject*, int) {}
void UIPanelfoodshop::Awake() { CoveringPanel::Awake(); }
void UIPanelfoodshop::Start() {}
void UIPanelfoodshop::OnDestroy() { CoveringPanel::OnDestroy(); }
void UIPanelfoodshop::OnShow() { CoveringPanel::OnShow(); }
void UIPanelfoodshop::OnHide() { CoveringPanel::OnHide(); }
engine::Routine UIPanelfoodshop::CheckValueReduce(float, engine::Ref<engine::GameObject>) { co_return; }
void UIPanelfoodshop::ReduceLater(const engine::Ref<engine::GameObject>&, const std::string&) {}
void UIPanelfoodshop::Slide(const engine::Ref<engine::GameObject>&, engine::Vector3, engine::Vector3) {}
void UIPanelfoodshop::SetBonus(const char* const (&)[3], const char* const (&)[3]) {}
