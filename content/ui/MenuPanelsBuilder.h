#pragma once
// The menu panels of every room scene, laid out for the 480 × 800 portrait screen:
//  - the shop menu (the HUD's shop door): a card that slides up from the bottom over a fading
//    backdrop, with the room's name, the coins and the doors to the earn-coins panel, the food
//    shop and the furniture shop;
//  - the player panel (the HUD's player door): a card with the level, the experience bar and the
//    pet's name field that slides down from the top, and a row of doors (daily challenges, help,
//    legal text, settings) that slides up from the bottom;
//  - the level-up popup and the settings, covering cards over a veil.
//
//   content::BuildMenuPanels(engine::GameObject::Find("UI Root"));
//
// Each component sits on an always-active object under "UI Root" with its widgets under "Root":
//   ShopMenu/Root/Buttons/{Title,Coins/LabelCoin,ButtonCoin,ButtonFood,ButtonFurniture,Close}
//   LevelPanel/Root/Card/{LabelLevel,Level/Label,ExpFill,InputName}
//   LevelPanel/Root/Doors/{ButtonDaily,ButtonHelp,ButtonLaw,ButtonSet,Close}
//   UpgradePopup/Root/Card/{Level,Coin,Name,ButtonClose}
//   Settings/Root/Card/{Music,Sound,Close}   (the two switches are toggles that a tap flips
//                                             through the panel)

namespace engine {
class GameObject;
}

namespace content {

void BuildMenuPanels(engine::GameObject* uiRoot);

}  // namespace content
