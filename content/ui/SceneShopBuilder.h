#pragma once
// The furniture shop of every room scene, laid out for the 480 × 800 portrait screen so that the
// room stays in view above it: along the top the coins, the title and the close cross; along
// the bottom the current room's kind buttons and, above them once a kind is chosen, the item
// bar (the item's name between two arrows, then either its price and the buy button or the
// use button with the in-use mark).
//
//   content::BuildSceneShop(engine::GameObject::Find("UI Root"));
//
// The component sits on "UI Root/SceneShop" (always active); the widgets under "SceneShop/Root",
// closed until the shop is shown:
//   Root/Top/Coins/LabelCoin, Root/Top/Title, Root/Top/Close
//   Root/Kinds/Indoor|Kitchen|Outdoor|Bathroom|Bedroom/1..n     the kind panels and buttons
//   Root/Item/Name, Root/Item/Left, Root/Item/Right              the item bar (down_panel)
//   Root/Item/Price/Label, Root/Item/Price/Buy                   for an item not yet bought
//   Root/Item/Sure/Use, Root/Item/Sure/Current                   for a bought one

namespace engine {
class GameObject;
}
class UIPanelSceneshop;

namespace content {

UIPanelSceneshop* BuildSceneShop(engine::GameObject* uiRoot);

}  // namespace content
