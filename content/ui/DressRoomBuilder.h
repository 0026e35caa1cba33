#pragma once
// The dressing room's interface, laid out for the 480 × 800 portrait screen: the back button and
// the coins along the top, the item card above the row of four category tabs at the bottom, and
// the two refusal panels over everything.
//
//   content::BuildDressRoomUi(uiRoot, {skin, hat, glasses, eye});
//
// Under the root "Panel":
//   Back, Coins/LabelCoin
//   FurnitureCollectionDressRoom/FunitureButton(Skin|Hat|Glasses|Eye)   the tabs (UIFurnitureButton)
//   FurnitureInfo (UIFurnitureInfo's root, always shown)
//   FurnitureInfo/PanelFurniture: Left, Right, LabelName, Current, ButtonBuy (Label, SpriteBg),
//     ButtonSelect, ButtonLock (LabelNum)          hidden until a tab is pressed
//   NotEnoughGold/Close, NotUnlock/Close         the refusal panels, hidden

#include <array>

namespace engine {
class GameObject;
}
class ReactionCollection;
class UIFurnitureInfo;

namespace content {

// `collections` in tab order: skin, hat, glasses, eye.
UIFurnitureInfo* BuildDressRoomUi(engine::GameObject* uiRoot, const std::array<ReactionCollection*, 4>& collections);

}  // namespace content
