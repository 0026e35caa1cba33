/*
 * Builds the dressing room's widget tree under the given root and wires it to one UIFurnitureInfo,
 * which it returns. Widgets that the component needs later are stored in its fields as they are
 * made, and button presses are forwarded to its methods. The tabs are the exception: each has its
 * own UIFurnitureButton holding one collection. Parts that depend on a choice or a refusal are
 * built complete and then switched off.
 */
#include "content/ui/DressRoomBuilder.h"

#include <string>

#include "Decoration/Furniture/UIFurnitureButton.h"
#include "Decoration/Furniture/UIFurnitureInfo.h"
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
using widgets::IconButton;
using widgets::On;
using widgets::Text;
using Art = InterfaceArt;

// Panel depths: the refusals get their own panel at 40, so they lie over the main panel at 10
// whatever depths the sprites inside have.
constexpr int kDepth = 10, kPopupDepth = 40;
constexpr float kTopY = 350, kTabY = -340, kCardY = -205;

// A refusal panel: a veil, a card with its icon and message, and the close button "Close".
GameObject* Refusal(GameObject* panel, const std::string& name, const std::string& icon, const std::string& message,
                    Ref<UIFurnitureInfo> info, void (UIFurnitureInfo::*close)()) {
  GameObject* root = Group(panel, name);
  root->AddComponent<UIPanel>()->SetDepth(kPopupDepth);
  widgets::Veil(root);
  UIFactory::Sprite(root, "Card", "panel", {0, 20}, {380, 300}, 1);
  Icon(root, "Icon", icon, {0, 100}, 72, 2);
  UILabel* text = Text(root, "Message", message, {0, 20}, 24, true, 2);
  // A longer message shrinks to fit two lines in a 330 by 70 box, which leaves 25 units on either
  // side of the 380-wide card.
  text->SetOverflow(UILabel::Overflow::ShrinkContent);
  text->SetDimensions(330, 70);
  text->SetMaxLineCount(2);
  UIButton* ok = UIFactory::Button(root, "Close", {0, -70}, {170, 64}, {}, "button_green", 3);
  Text(ok->gameObject(), "Caption", "OK", {0, 0}, 24, true, 4, Color::white);
  // The method to call comes in as a member pointer, so both refusals share this layout while each
  // closes through its own method.
  On(ok, info, [close](UIFurnitureInfo& i, GameObject*) { (i.*close)(); });
  root->SetActive(false);
  return root;
}

}  // namespace

// The four collections are matched to the tabs by position alone, so a different order would put
// the wrong items behind a caption.
UIFurnitureInfo* BuildDressRoomUi(GameObject* uiRoot, const std::array<ReactionCollection*, 4>& collections) {
  GameObject* panel = Group(uiRoot, "Panel");
  panel->AddComponent<UIPanel>()->SetDepth(kDepth);

  GameObject* infoRoot = Group(panel, "FurnitureInfo");
  auto* info = infoRoot->AddComponent<UIFurnitureInfo>();
  // One handle to the component, passed to each handler that calls it.
  Ref<UIFurnitureInfo> self(info);
  info->_game_obj = infoRoot;

  // ---- along the top: back and coins ----
  UIButton* back = IconButton(panel, "Back", {-180, kTopY}, 64, "button_orange", "house", "", 8);
  On(back, self, [](UIFurnitureInfo& i, GameObject*) { i.Buttonback(); });
  GameObject* coins = Group(panel, "Coins", {120, kTopY});
  UIFactory::Sprite(coins, "Pill", "panel_white", {0, 0}, {180, 52}, 2);
  Icon(coins, "Coin", "coin", {-62, 0}, 38, 3);
  info->label_coin = Text(coins, "LabelCoin", "0", {14, 0}, 24, true, 4);

  // ---- the tabs ----
  GameObject* tabs = Group(panel, "FurnitureCollectionDressRoom");
  // The rows must stay in the same order as the collections argument, because k indexes both. The
  // kind goes into the object's name, and the caption is what the player reads.
  const struct {
    const char* kind;
    const char* icon;
    const char* caption;
  } kinds[4] = {
      {"Skin", "paw", "Breed"}, {"Hat", "star", "Hats"}, {"Glasses", "heart", "Glasses"}, {"Eye", "question", "Eyes"}};
  for (int k = 0; k < 4; ++k) {
    // Tab centres fall at -171, -57, 57 and 171. With buttons 108 wide and a step of 114 there are
    // gaps of 6, and the row runs from -225 to 225.
    const Vector2 pos{-171.0f + static_cast<float>(k) * 114, kTabY};
    UIButton* b = UIFactory::Button(tabs, std::string("FunitureButton(") + kinds[k].kind + ")", pos, {108, 84}, {},
                                    "ButtonDown", 4);
    Icon(b->gameObject(), "Icon", kinds[k].icon, {0, 12}, 40, 5);
    Text(b->gameObject(), "Caption", kinds[k].caption, {0, -24}, 16, true, 5);
    auto* tab = b->gameObject()->AddComponent<UIFurnitureButton>();
    tab->replacefurniture = collections[static_cast<size_t>(k)];
    On(b, Ref<UIFurnitureButton>(tab), [](UIFurnitureButton& t, GameObject*) { t.ButtonClick(); });
  }

  // ---- the item card ----
  GameObject* card = Group(infoRoot, "PanelFurniture", {0, kCardY});
  info->panelfurniture = card;
  UIFactory::Sprite(card, "Card", "panel", {0, 0}, {456, 170}, 1);
  UIButton* left = IconButton(card, "Left", {-186, 10}, 56, "button_blue", "arrow_left", "", 8);
  On(left, self, [](UIFurnitureInfo& i, GameObject*) { i.ButtonLeft(); });
  UIButton* right = IconButton(card, "Right", {186, 10}, 56, "button_blue", "arrow_right", "", 8);
  On(right, self, [](UIFurnitureInfo& i, GameObject*) { i.ButtonRight(); });
  info->label_name = Text(card, "LabelName", "", {0, 44}, 26, true, 3);
  info->label_name->SetOverflow(UILabel::Overflow::ShrinkContent);
  // The arrows' inner edges are at -158 and 158, so a name kept to 290 units cannot run under
  // them.
  info->label_name->SetDimensions(290, 40);
  // The caption is a child of the tick, so switching this one object shows or hides both.
  GameObject* current = Icon(card, "Current", "check", {0, 6}, 30, 4)->gameObject();
  Text(current, "Label", "Wearing", {0, -26}, 14, false, 4, Art::kGreen);
  info->label_current = current;

  // Set right of centre to leave room for the lock badge: the button spans -55 to 115 and the
  // badge -152 to -56. The Wear button spans -95 to 95 and overlaps both, so it takes their place.
  UIButton* buy = UIFactory::Button(card, "ButtonBuy", {30, -44}, {170, 60}, {}, "button_orange", 4);
  On(buy, self, [](UIFurnitureInfo& i, GameObject*) { i.ButtonBuy(); });
  // Over the button when the coins do not cover the price.
  UISprite* shortOf = UIFactory::Sprite(buy->gameObject(), "SpriteBg", "rounded", {0, 0}, {170, 60}, 5);
  shortOf->SetColor(Color(Art::kRed.r, Art::kRed.g, Art::kRed.b, 0.55f));
  shortOf->gameObject()->SetActive(false);
  Icon(buy->gameObject(), "Coin", "coin", {-48, 0}, 34, 6);
  Text(buy->gameObject(), "Label", "0", {16, 0}, 24, true, 6, Color::white);
  info->buttonbuy = buy->gameObject();

  UIButton* select = UIFactory::Button(card, "ButtonSelect", {0, -44}, {190, 60}, {}, "button_green", 4);
  Text(select->gameObject(), "Caption", "Wear", {0, 0}, 24, true, 5, Color::white);
  On(select, self, [](UIFurnitureInfo& i, GameObject*) { i.ButtonOk(); });
  info->buttonselect = select->gameObject();

  GameObject* lock = Group(card, "ButtonLock", {-104, -44});
  UIFactory::Sprite(lock, "Badge", "button_blue", {0, 0}, {96, 56}, 4);
  Icon(lock, "Icon", "lock", {-24, 0}, 34, 5);
  Text(lock, "Lv", "Lv", {8, 0}, 14, true, 5, Color::white);
  Text(lock, "LabelNum", "1", {30, 0}, 22, true, 5, Color::white);
  info->buttonlock = lock;
  // The card starts with no action showing, and nothing in this function turns one on.
  for (GameObject* go : {buy->gameObject(), select->gameObject(), lock}) go->SetActive(false);
  card->SetActive(false);

  // ---- the refusals ----
  info->panelgoldnotenough =
      Refusal(panel, "NotEnoughGold", "coin", "Not enough coins", self, &UIFurnitureInfo::ButtonCloseNotEnoughGold);
  // Parented to the main panel, not to the card, so a refusal does not depend on the card being
  // visible.
  info->panelgoldnotunlock = Refusal(panel, "NotUnlock", "lock", "Reach a higher level to unlock it", self,
                                     &UIFurnitureInfo::ButtonCloseNotUnlock);
  return info;
}

}  // namespace content
