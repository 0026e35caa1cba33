/*
 * Builds the whole object tree of the food shop under a given UI root and ties it to one
 * UIPanelfoodshop component. The art is registered and the food table read first, since the
 * buttons, pages and atlas lookups that follow use them. The builder then hands the component its
 * references (labels, panels, pages, cart, flying copy) and routes button presses to its methods.
 * A category is counted from 0 throughout, and the same index picks its heading, picture, prices
 * and page. The shop is returned hidden.
 */
#include "content/ui/FoodShopBuilder.h"

#include <string>
#include <vector>

#include "UI/FoodPanel.h"
#include "UI/UIPanelfoodshop.h"
#include "Utilities/GamedataValue.h"
#include "content/ui/FoodArt.h"
#include "content/ui/InterfaceArt.h"
#include "content/ui/WidgetParts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/widgets/UIButton.h"
#include "engine/ui/widgets/UIFactory.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/widgets/UIPanel.h"
#include "engine/ui/widgets/UISprite.h"

namespace content {
namespace {

using namespace engine;
using widgets::Group;
using widgets::Icon;
using widgets::On;
using widgets::TermLabel;
using widgets::Text;
using Art = InterfaceArt;

// Above the HUD and the kitchen bar.
constexpr int kShopDepth = 30;
// Card and rows (layout units from the screen's centre).
constexpr float kCardY = -25, kCardW = 456, kCardH = 650;
constexpr float kHeaderY = 262, kTitleY = 196;
// Centres of the item cards. Rows are 178 apart for cards 164 high and columns 108 apart for cards
// 102 wide, which leaves gaps of 14 and 6. A larger card needs these changed too.
constexpr float kItemRowY[2] = {86, -92};
constexpr float kItemColX[4] = {-162, -54, 54, 162};
constexpr float kPicture = 76;
constexpr float kBonusY = -246, kCartY = -318;

// A square button with an icon at 62% of its size, one depth above the background so that it stays
// visible. The press handler is left to the caller.
UIButton* IconButton(GameObject* parent, const std::string& name, Vector2 pos, float size, const std::string& sprite,
                     const std::string& icon) {
  UIButton* button = UIFactory::Button(parent, name, pos, {size, size}, {}, sprite, 8);
  Icon(button->gameObject(), "Icon", icon, {0, 1}, size * 0.62f, 9);
  return button;
}

// Both lists are indexed [category][item], counted from 0, and both stay empty when the food table
// can't be read.
struct Menu {
  std::vector<std::vector<int>> price;
  std::vector<std::vector<std::string>> label;
};

// The prices and names the buttons show, from the food table.
Menu ReadMenu() {
  // The flat table columns are cut into categories by these counts. Price and label must come out
  // with the same shape, because ItemButton checks only the label's bounds before it reads both.
  const std::vector<int> counts(std::begin(kFoodsInCategory), std::end(kFoodsInCategory));
  Menu menu;
  if (auto table = GamedataValue::readTxt(GamedataValue::table_food)) {
    menu.price = GamedataValue::readTxtContentInt2List(*table, "price", counts);
    menu.label = GamedataValue::readTxtContentString2List(*table, "label", counts);
  }
  return menu;
}

// An item button "k": its food picture (the button's own sprite), a card behind it, the name, the
// price, and the lock with its level.
GameObject* ItemButton(GameObject* food, int c, int i, Vector2 pos, const Menu& menu, Ref<UIPanelfoodshop> shop) {
  const std::string sprite = FoodSpriteName(c, i);
  // The picture sits 24 above pos and the card 24 below the picture, so pos is the centre of the
  // card. The object's name is the item number counted from 1.
  UISprite* picture = Icon(food, std::to_string(i + 1), sprite, {pos.x, pos.y + 24}, kPicture, 6, kFoodAtlas);
  GameObject* go = picture->gameObject();
  auto* button = go->AddComponent<UIButton>();
  button->SetNormalSprite(sprite);
  On(button, shop, [](UIPanelfoodshop& s, GameObject* pressed) { s.PanelBuyFood(pressed); });

  UIFactory::Sprite(go, "Card", "panel_white", {0, -24}, {102, 164}, 4);
  // Without a table entry the button is still built: the first potion would then show "food_1_1"
  // as its name and "?" as its price.
  const bool known = c < static_cast<int>(menu.label.size()) && i < static_cast<int>(menu.label[c].size());
  UILabel* name = Text(go, "Name", known ? menu.label[c][i] : sprite, {0, -52}, 13, true, 7);
  name->SetOverflow(UILabel::Overflow::ShrinkContent);
  name->SetDimensions(94, 30);
  name->SetMaxLineCount(2);
  // Offsets are from the picture's centre, where the card reaches from 58 down to -106. The name
  // fills -37 to -67 and the price pill -71 to -97, so they don't overlap.
  GameObject* price = Group(go, "Price", {0, -84});
  UIFactory::Sprite(price, "Pill", "button_orange", {0, 0}, {74, 26}, 7);
  Icon(price, "Coin", "coin", {-22, 0}, 20, 8);
  Text(price, "Label", known ? std::to_string(menu.price[c][i]) : "?", {8, 0}, 15, true, 8, Color::white);

  // Shown while the player's level is below the item's: a veil, the lock and the level.
  GameObject* lock = Group(go, "Lock");
  // Same place and size as the card, but at depth 10, over the item's own parts at 4 to 8. The
  // lock and badge at 11 and the texts at 12 stay clear of the veil.
  UISprite* veil = UIFactory::Sprite(lock, "Veil", "rounded", {0, -24}, {102, 164}, 10);
  veil->SetColor(Color(1, 1, 1, 0.45f));
  Icon(lock, "Icon", "lock", {0, 4}, 40, 11);
  UISprite* badge = UIFactory::Sprite(lock, "Badge", "button_blue", {22, -22}, {44, 26}, 11);
  badge->SetType(UISprite::Type::Sliced);
  Text(lock, "Lv", "Lv", {10, -22}, 11, true, 12, Color::white);
  Text(lock, "Label", "1", {30, -22}, 15, true, 12, Color::white);
  lock->SetActive(false);
  return go;
}

// A category page: the child "Food" with its FoodPanel and the item buttons in item order.
GameObject* Page(GameObject* parent, int c, const Menu& menu, Ref<UIPanelfoodshop> shop) {
  GameObject* page = Group(parent, "Page" + std::to_string(c + 1));
  GameObject* food = Group(page, "Food");
  auto* list = food->AddComponent<FoodPanel>();
  const int n = kFoodsInCategory[c];
  // Items fill four columns row by row: i = 5 gives column 1, row 1, so (-54, -92). Two rows hold
  // at most 8 items, and a larger count would read past kItemRowY. The potions' middle row is at
  // (86 - 92) / 2 = -3.
  for (int i = 0; i < n; ++i) {
    // Category 1 has its four potions in the middle row.
    const Vector2 pos =
        c == 0 ? Vector2{kItemColX[i], (kItemRowY[0] + kItemRowY[1]) / 2} : Vector2{kItemColX[i % 4], kItemRowY[i / 4]};
    list->_buttton.emplace_back(ItemButton(food, c, i, pos, menu, shop));
  }
  page->SetActive(false);
  return page;
}

}  // namespace

UIPanelfoodshop* BuildFoodShop(GameObject* uiRoot) {
  RegisterFoodArt();
  const Menu menu = ReadMenu();

  // The component sits on the outer object and all the visuals under "Root", so hiding Root leaves
  // the component's own object active.
  GameObject* shopObject = Group(uiRoot, "FoodShop");
  auto* shop = shopObject->AddComponent<UIPanelfoodshop>();
  Ref<UIPanelfoodshop> self(shop);
  // Both atlases use the same sprite names, so a picture can turn grey by changing its atlas
  // alone. RegisterFoodArt has to run before these lookups.
  shop->atlas1 = UIAtlas::Find(kFoodAtlas);
  shop->atlas2 = UIAtlas::Find(kFoodLockedAtlas);

  GameObject* root = Group(shopObject, "Root");
  root->AddComponent<UIPanel>()->SetDepth(kShopDepth);
  shop->_game_obj = root;

  widgets::Veil(root);
  UIFactory::Sprite(root, "Card", "panel", {0, kCardY}, {kCardW, kCardH}, 1);

  // ---- along the top: coins, more, close ----
  GameObject* coins = Group(root, "Coins", {-120, kHeaderY});
  UIFactory::Sprite(coins, "Pill", "panel_white", {0, 0}, {170, 50}, 2);
  Icon(coins, "Coin", "coin", {-60, 0}, 38, 3);
  shop->coin_label = Text(coins, "LabelCoin", "0", {14, 0}, 22, true, 4);
  UIButton* more = IconButton(root, "More", {0, kHeaderY}, 52, "button_blue", "plus");
  On(more, self, [](UIPanelfoodshop& s, GameObject*) { s.More(); });
  UIButton* close = IconButton(root, "Close", {184, kHeaderY}, 56, "button_red", "close");
  On(close, self, [](UIPanelfoodshop& s, GameObject*) { s.ClosePanel(); });

  // ---- the category list ----
  GameObject* list = Group(root, "Categories");
  shop->panel1 = list;
  Text(list, "Heading", "Food Shop", {0, kTitleY}, 30, true, 3);
  // In the category order of the food table, since the index also selects the picture and the
  // page. kCategories must match kFoodCategories, as Page reads kFoodsInCategory with the same
  // index.
  const char* terms[UIPanelfoodshop::kCategories] = {"POTIONS",   "DESSERTS",   "FRUITS", "CAKES",
                                                     "FAST FOOD", "ICE CREAMS", "DRINKS", "SPECIALS"};
  for (int c = 0; c < UIPanelfoodshop::kCategories; ++c) {
    // Two columns, with the integer division c / 2 giving the row: c = 5 lands at x = 106, y = 112
    // - 2 * 104 = -96.
    const Vector2 pos{c % 2 == 0 ? -106.0f : 106.0f, 112.0f - static_cast<float>(c / 2) * 104};
    UIButton* b = UIFactory::Button(list, std::to_string(c + 1), pos, {204, 92}, {}, "button_white", 4);
    Icon(b->gameObject(), "Picture", FoodSpriteName(c, 0), {-64, 0}, 70, 5, kFoodAtlas);
    UILabel* title = TermLabel(b->gameObject(), "Title", terms[c], {30, 0}, 18, 6);
    title->SetOverflow(UILabel::Overflow::ShrinkContent);
    title->SetDimensions(118, 44);
    On(b, self, [](UIPanelfoodshop& s, GameObject* pressed) { s.OpenPanel2(pressed); });
  }

  // ---- the item screen ----
  GameObject* items = Group(root, "Items");
  shop->panel2 = items;
  shop->down_lable = TermLabel(items, "Title", "POTIONS", {0, kTitleY}, 30, 3);
  UIButton* left = IconButton(items, "Left", {-150, kTitleY}, 52, "button_orange", "arrow_left");
  On(left, self, [](UIPanelfoodshop& s, GameObject*) { s.LeftPanel2(); });
  UIButton* right = IconButton(items, "Right", {150, kTitleY}, 52, "button_orange", "arrow_right");
  On(right, self, [](UIPanelfoodshop& s, GameObject*) { s.RightPanel2(); });

  // Category 1's page slides in with its frame; the frame shows nothing of its own.
  GameObject* potions = Group(items, "Potions");
  shop->panel2_1 = potions;
  // The frame and the page inside it both start inactive, so both must be switched on before the
  // potions show. The other pages hang directly under "Items" and have only their own switch.
  potions->SetActive(false);
  shop->panel2Childer[0] = Page(potions, 0, menu, self);
  for (int c = 1; c < UIPanelfoodshop::kCategories; ++c) shop->panel2Childer[c] = Page(items, c, menu, self);

  // The bonus strip: three bonuses, each a percentage and its number.
  GameObject* bonus = Group(items, "Bonus", {0, kBonusY});
  shop->panel2_2 = bonus;
  UIFactory::Sprite(bonus, "Strip", "panel_white", {0, 0}, {410, 64}, 2);
  Text(bonus, "Caption", "Bonus", {-170, 0}, 14, true, 3, Art::kOrange);
  // Pairs of pointers to members, so that one loop can fill the component's separately named label
  // fields. For k = 1 the chip is at x = -86 + 110 = 24 and its labels go to addvalue2 and
  // addvalueprice2.
  const struct {
    Ref<UILabel> UIPanelfoodshop::*value;
    Ref<UILabel> UIPanelfoodshop::*price;
  } chips[] = {{&UIPanelfoodshop::addvalue1, &UIPanelfoodshop::addvalueprice1},
               {&UIPanelfoodshop::addvalue2, &UIPanelfoodshop::addvalueprice2},
               {&UIPanelfoodshop::addvalue3, &UIPanelfoodshop::addvalueprice3}};
  for (int k = 0; k < 3; ++k) {
    GameObject* chip = Group(bonus, "Bonus" + std::to_string(k + 1), {-86.0f + static_cast<float>(k) * 110, 0});
    shop->*chips[k].value = Text(chip, "Value", "+15%", {-22, 0}, 20, true, 4, Art::kGreen);
    Icon(chip, "Star", "star", {20, 0}, 22, 4);
    shop->*chips[k].price = Text(chip, "Price", "3", {40, 0}, 16, true, 5);
  }
  bonus->SetActive(false);

  // ---- the cart and the template of the potions' flying copy ----
  GameObject* cart = Group(root, "Cart", {0, kCartY});
  UIFactory::Sprite(cart, "Pill", "button_green", {0, 0}, {96, 54}, 12);
  Icon(cart, "Icon", "cart", {0, 0}, 40, 13);
  shop->shop_car = cart;
  // Depth 16 puts the copy above the cart at 12 and 13 and above the lock texts at 12, so it isn't
  // hidden on its way. It too hangs under Root, outside the pages.
  UISprite* clone = Icon(root, "FoodClone", FoodSpriteName(0, 0), {0, 0}, kPicture, 16, kFoodAtlas);
  clone->gameObject()->SetActive(false);
  shop->food_clone = clone->gameObject();

  // Hides everything at once. "Categories" and "Items" keep their own active state, so choosing
  // between the two screens is left to the component.
  root->SetActive(false);
  return shop;
}

}  // namespace content
