#pragma once
// The food shop of every room scene, laid out for the 480 × 800 portrait screen: a veil over the
// room and a card with the coins, the more button and the close cross along its top; under them
// either the category list (eight buttons "1".."8", each with its first food and its title) or
// the item screen (the category title between two arrows, the page of item buttons "1".."n",
// each with its picture, name, price and lock, the bonus strip) and the cart at the bottom.
//
//   content::BuildFoodShop(engine::GameObject::Find("UI Root"));
//
// The component sits on "UI Root/FoodShop" (always active, so its slides outlive a closed
// shop); the widgets under "FoodShop/Root", closed until the shop is shown:
//   Root/Categories/1..8                   the category buttons (panel1)
//   Root/Items/Title                       the category title (down_lable, with a UILocalize)
//   Root/Items/Left, Root/Items/Right      the arrows
//   Root/Items/Potions/Page1/Food/1..4     category 1's page, in its sliding frame (panel2_1)
//   Root/Items/Page2..Page8/Food/1..n      the other pages
//   Root/Items/Bonus                       the bonus strip (panel2_2)
//   Root/Coins/LabelCoin, Root/More, Root/Close, Root/Cart, Root/FoodClone

namespace engine {
class GameObject;
}
class UIPanelfoodshop;

namespace content {

UIPanelfoodshop* BuildFoodShop(engine::GameObject* uiRoot);

}  // namespace content
