/*
 * Builds the furniture shop's widgets and stores in the shop component those it has to change
 * later: the coin count, the kind panels, the item bar and the parts within it. The component's
 * object stays active while "Root" starts closed. The kind panels, the item bar and its "Sure"
 * part are closed separately as well, so opening Root shows the top strip alone until the
 * component opens more. Button presses go back to the component through On.
 */
#include "content/ui/SceneShopBuilder.h"

#include <string>
#include <vector>

#include "UI/UIPanelSceneshop.h"
#include "content/ui/InterfaceArt.h"
#include "content/ui/WidgetParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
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

// Above the HUD and the kitchen bar, as the food shop.
constexpr int kShopDepth = 30;
// With y up and the screen's edges at ±400, the top strip covers 315 to 385, the item bar -278 to
// -146 and the kind card -390 to -286, which leaves 8 units between the lower two. A width of 456
// leaves 12 at each side of a 480-wide screen.
constexpr float kTopY = 350, kKindsY = -338, kItemY = -212, kCardW = 456;

// The kind panel of one room: a card with a button "k" per kind, each with its term.
GameObject* Kinds(GameObject* parent, const std::string& name, const std::vector<const char*>& terms,
                  Ref<UIPanelSceneshop> shop) {
  GameObject* panel = Group(parent, name);
  UIFactory::Sprite(panel, "Card", "panel", {0, 0}, {kCardW, 104}, 1);
  const int n = static_cast<int>(terms.size());
  // Five buttons of 100 would reach x = ±262, past the card's edge at ±228; at 82 they end at
  // ±217. Four buttons of 100 still fit, ending at ±209.
  const float w = n > 4 ? 82.0f : 100.0f, gap = 6;
  for (int k = 0; k < n; ++k) {
    // Centres the row on 0 for any count: three buttons fall at -106, 0 and 106, and five at -176,
    // -88, 0, 88 and 176.
    const float x = (static_cast<float>(k) - static_cast<float>(n - 1) / 2) * (w + gap);
    // Buttons are named from 1 in the order of the terms. The shared handler gets the pressed
    // object, so the order of a term list matters to whoever reads that name.
    UIButton* b = UIFactory::Button(panel, std::to_string(k + 1), {x, 0}, {w, 72}, {}, "button_orange", 2);
    UILabel* caption = TermLabel(b->gameObject(), "Caption", terms[static_cast<size_t>(k)], {0, 0}, n > 4 ? 15 : 17, 3);
    caption->SetColor(Color::white);
    caption->SetOverflow(UILabel::Overflow::ShrinkContent);
    // The caption is held to one line and 5 units inside the button at each side, so that a long
    // translation does not run into the next button.
    caption->SetDimensions(w - 10, 56);
    caption->SetMaxLineCount(1);
    On(b, shop, [](UIPanelSceneshop& s, GameObject* pressed) { s.ButtonSceneBigKind(pressed); });
  }
  // The rooms' kind panels lie at the same spot, so they start closed and are meant to be opened
  // one at a time.
  panel->SetActive(false);
  return panel;
}

// Makes an arrow at mid-height of its parent and returns it unbound; the caller gives it its
// handler.
UIButton* Arrow(GameObject* parent, const std::string& name, float x, const std::string& icon) {
  UIButton* b = UIFactory::Button(parent, name, {x, 0}, {52, 52}, {}, "button_blue", 3);
  Icon(b->gameObject(), "Icon", icon, {0, 1}, 32, 4);
  return b;
}

// A wide button with a term caption.
UIButton* WordButton(GameObject* parent, const std::string& name, Vector2 pos, const std::string& sprite,
                     const char* term) {
  // In the item bar these stand at x = 80 and so span 16 to 144, clear of the price pill, which
  // ends at -5, and of the right arrow, which begins at 162.
  UIButton* b = UIFactory::Button(parent, name, pos, {128, 48}, {}, sprite, 3);
  UILabel* caption = TermLabel(b->gameObject(), "Caption", term, {0, 0}, 20, 4);
  caption->SetColor(Color::white);
  return b;
}

}  // namespace

UIPanelSceneshop* BuildSceneShop(GameObject* uiRoot) {
  // Group would accept a null parent and put the shop at the top of the scene, so the missing root
  // is caught here and the caller gets null.
  if (!uiRoot) {
    Log::Warning("[SceneShopBuilder] the room has no interface root; no furniture shop");
    return nullptr;
  }
  GameObject* shopObject = Group(uiRoot, "SceneShop");
  auto* shop = shopObject->AddComponent<UIPanelSceneshop>();
  Ref<UIPanelSceneshop> self(shop);

  GameObject* root = Group(shopObject, "Root");
  root->AddComponent<UIPanel>()->SetDepth(kShopDepth);
  shop->_game_obj = root;

  // ---- along the top ----
  GameObject* top = Group(root, "Top", {0, kTopY});
  UIFactory::Sprite(top, "Strip", "panel", {0, 0}, {kCardW, 70}, 1);
  GameObject* coins = Group(top, "Coins", {-140, 0});
  UIFactory::Sprite(coins, "Pill", "panel_white", {0, 0}, {150, 46}, 2);
  Icon(coins, "Coin", "coin", {-50, 0}, 34, 3);
  shop->coin_label = Text(coins, "LabelCoin", "0", {14, 0}, 22, true, 4);
  UILabel* title = TermLabel(top, "Title", "SHOP_FURNITURE", {44, 0}, 26, 3);
  title->SetOverflow(UILabel::Overflow::ShrinkContent);
  // The title may span -41 to 129, between the coin pill ending at -65 and the close button
  // beginning at 164.
  title->SetDimensions(170, 40);
  UIButton* close = widgets::IconButton(top, "Close", {190, 0}, 52, "button_red", "close", {}, 3);
  On(close, self, [](UIPanelSceneshop& s, GameObject*) { s.ClosePanelShop(); });

  // ---- the kinds of each room ----
  GameObject* kinds = Group(root, "Kinds", {0, kKindsY});
  shop->pan_indoor = Kinds(kinds, "Indoor", {"KIND_SOFA", "KIND_WALL", "KIND_FLOOR"}, self);
  shop->pan_kitchen = Kinds(kinds, "Kitchen", {"KIND_CUPBOARD", "KIND_WALL", "KIND_FLOOR"}, self);
  shop->pan_outdoor =
      Kinds(kinds, "Outdoor", {"KIND_TREES", "KIND_FLOWERS", "KIND_FENCES", "KIND_TOYS", "KIND_DECOR"}, self);
  shop->pan_bathrom = Kinds(kinds, "Bathroom", {"KIND_BATH", "KIND_WALL", "KIND_FLOOR", "KIND_MAT"}, self);
  shop->pan_bedrom = Kinds(kinds, "Bedroom", {"KIND_DOGBED", "KIND_LAMP", "KIND_WALL", "KIND_FLOOR"}, self);

  // ---- the item bar ----
  GameObject* item = Group(root, "Item", {0, kItemY});
  // The component opens and closes the whole item bar through this object.
  shop->down_panel = item;
  UIFactory::Sprite(item, "Card", "panel", {0, 0}, {kCardW, 132}, 1);
  UILabel* name = TermLabel(item, "Name", "", {0, 30}, 24, 3);
  name->SetOverflow(UILabel::Overflow::ShrinkContent);
  // Half of 300 is 150, and the arrows' inner edges lie at ±162, so a long name stays 12 units
  // away from them.
  name->SetDimensions(300, 36);
  shop->scene_label_name = name;
  On(Arrow(item, "Left", -188, "arrow_left"), self, [](UIPanelSceneshop& s, GameObject*) { s.ButtonLeft(); });
  On(Arrow(item, "Right", 188, "arrow_right"), self, [](UIPanelSceneshop& s, GameObject*) { s.ButtonRight(); });

  // "Price" and "Sure" take the same place in the bar, so one of them should be active at a time.
  // Price is the one left active here; its "0" is a starting text.
  GameObject* price = Group(item, "Price", {0, -28});
  shop->price = price;
  UIFactory::Sprite(price, "Pill", "panel_white", {-70, 0}, {130, 44}, 2);
  Icon(price, "Coin", "coin", {-112, 0}, 30, 3);
  shop->scene_label_price = Text(price, "Label", "0", {-60, 0}, 22, true, 4);
  On(WordButton(price, "Buy", {80, 0}, "button_green", "SHOP_BUY"), self,
     [](UIPanelSceneshop& s, GameObject*) { s.BuyResObj(); });

  GameObject* sure = Group(item, "Sure", {0, -28});
  shop->sure = sure;
  // The mark has a group of its own, handed over as label_current, so it can be switched without
  // touching the use button beside it.
  GameObject* current = Group(sure, "Current", {-70, 0});
  Icon(current, "Check", "check", {-52, 0}, 30, 3);
  TermLabel(current, "Label", "SHOP_IN_USE", {12, 0}, 20, 3)->SetColor(Art::kGreen);
  shop->label_current = current;
  On(WordButton(sure, "Use", {80, 0}, "button_blue", "SHOP_USE"), self,
     [](UIPanelSceneshop& s, GameObject*) { s.SureCurrentResObj(); });
  sure->SetActive(false);
  item->SetActive(false);

  root->SetActive(false);
  return shop;
}

}  // namespace content
