/*
 * Assembles four closed menus as object trees and hands the finished widgets to the panel
 * components that run them. Each build takes the same path: a holder carries the component, an
 * inactive Root below it carries the widgets, and the component's public fields are pointed at the
 * pieces it must move, fill or read. Clicks travel back through a Ref to the component and call
 * one of its methods. Nothing here opens a panel or gives a slide its start and end.
 */
#include "content/ui/MenuPanelsBuilder.h"

#include <string>

#include "UI/UIPanelLevel.h"
#include "UI/UIPanelSet.h"
#include "UI/UIPanelShopButton.h"
#include "UI/UIPanelUpgrade.h"
#include "content/ui/InterfaceArt.h"
#include "content/ui/WidgetParts.h"
#include "engine/audio/ClipRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/widgets/UIButton.h"
#include "engine/ui/widgets/UIFactory.h"
#include "engine/ui/widgets/UIInput.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/widgets/UIPanel.h"
#include "engine/ui/widgets/UISprite.h"
#include "engine/ui/widgets/UIToggle.h"

namespace content {
namespace {

using namespace engine;
using widgets::Group;
using widgets::Icon;
using widgets::IconButton;
using widgets::On;
using widgets::Text;
using Art = InterfaceArt;

// Above the HUD and the kitchen bar; the covering cards above the shops too.
constexpr int kMenuDepth = 20;
// Must stay above 35, the depth of the naming card in PetHintsBuilder.cpp, which counts on lying
// below these cards alone.
constexpr int kCoverDepth = 40;
// Shared by the sliding cards and the backdrop's fade, so both take the same time.
constexpr float kSlideSeconds = 0.3f;

// The panel's always-active holder and its closed root.
GameObject* PanelRoot(GameObject* holder, int depth) {
  // The UIPanel goes on Root, next to the widgets it orders, and not on the holder, which carries
  // the menu's own component.
  GameObject* root = Group(holder, "Root");
  root->AddComponent<UIPanel>()->SetDepth(depth);
  // Only Root is switched off. The holder stays active, so closing a menu never deactivates the
  // component that has to open it again.
  root->SetActive(false);
  return root;
}

// The veil, fading up when the panel opens.
GameObject* Backdrop(GameObject* root) {
  UISprite* veil = widgets::Veil(root, "Backdrop");
  // The tween sits on the veil's own object, which is also what the caller stores as panel_bg, so
  // the component reaches veil and fade through one field.
  auto* fade = veil->gameObject()->AddComponent<TweenAlpha>();
  fade->from = 0;
  fade->to = widgets::kVeilAlpha;
  fade->duration = kSlideSeconds;
  return veil->gameObject();
}

// An empty group that slides as one piece: whatever must move with the card has to be its child.
// The tween gets only a duration; its from and to stay unset here, because the target places are
// separate marker objects kept by the component.
GameObject* Sliding(GameObject* parent, const std::string& name) {
  GameObject* go = Group(parent, name);
  go->AddComponent<TweenPosition>()->duration = kSlideSeconds;
  return go;
}

// An empty object that serves only as a position, kept by the component as a Transform. Parent it
// to the same Root as the group that slides, so that both positions count in the same local space.
Transform* Point(GameObject* parent, const std::string& name, Vector2 pos) {
  return Group(parent, name, pos)->transform();
}

// A wide door: a coloured button with an icon on the left and its caption.
UIButton* Door(GameObject* parent, const std::string& name, Vector2 pos, const std::string& sprite,
               const std::string& icon, const std::string& caption) {
  // The button's own caption stays empty because the label is a separate text moved 20 units right
  // to make room for the icon. The icon covers x -156 to -104, well inside the button's left edge
  // at -180.
  UIButton* b = UIFactory::Button(parent, name, pos, {360, 84}, {}, sprite, 3);
  Icon(b->gameObject(), "Icon", icon, {-130, 0}, 52, 4);
  Text(b->gameObject(), "Label", caption, {20, 0}, 26, true, 4, Color::white);
  return b;
}

// Comes back without a click handler; each caller has to attach its panel's own closing method.
UIButton* CloseCross(GameObject* parent, Vector2 pos, int depth) {
  return IconButton(parent, "Close", pos, 56, "button_red", "close", {}, depth);
}

// A menu panel `P` on its holder `name`: its root and its fading backdrop.
template <class P>
P* MenuPanelOn(GameObject* uiRoot, const std::string& name, GameObject*& root) {
  // The root parameter is an output that callers then hang their cards on. P must have the fields
  // _game_obj and panel_bg, and it gets both here, before any card exists.
  GameObject* holder = Group(uiRoot, name);
  auto* panel = holder->AddComponent<P>();
  root = PanelRoot(holder, kMenuDepth);
  panel->_game_obj = root;
  panel->panel_bg = Backdrop(root);
  return panel;
}

// ---- the shop menu ----

void BuildShopMenu(GameObject* uiRoot) {
  GameObject* root = nullptr;
  auto* menu = MenuPanelOn<UIPanelShopButton>(uiRoot, "ShopMenu", root);
  Ref<UIPanelShopButton> self(menu);

  // The card rests at the bottom of the screen and slides up from below it.
  menu->pos1 = Point(root, "Pos1", {0, -760});
  // On the 800-unit screen the bottom edge is at -400. The card is 440 high, so at Pos1 it covers
  // -980 to -540, fully out of sight, and at Pos2 it covers -370 to 70, with 30 units free below
  // it.
  menu->pos2 = Point(root, "Pos2", {0, -150});
  GameObject* buttons = Sliding(root, "Buttons");
  // The same place as Pos2, so the card already stands at rest before any slide has run; change
  // the two together.
  buttons->transform()->SetLocalPosition({0, -150, 0});
  menu->shopbutton_list = buttons;
  UIFactory::Sprite(buttons, "Card", "panel", {0, 0}, {440, 440}, 1);
  UILabel* title = widgets::TermLabel(buttons, "Title", "indoor", {-70, 178}, 28, 3);
  // The title becomes current_scene and can hold names of different lengths, so the text shrinks
  // to its box. That box ends at x 50, about where the coin pill begins (112 - 65 = 47).
  title->SetOverflow(UILabel::Overflow::ShrinkContent);
  title->SetDimensions(240, 40);
  GameObject* coins = Group(buttons, "Coins", {112, 178});
  UIFactory::Sprite(coins, "Pill", "panel_white", {0, 0}, {130, 44}, 2);
  Icon(coins, "Coin", "coin", {-44, 0}, 34, 3);
  menu->current_coin = Text(coins, "LabelCoin", "0", {12, 0}, 20, true, 4);
  menu->current_scene = title;

  // The doors stand 96 apart and are 84 high, which leaves 12 units between them. The last one
  // ends at -144, just above the close button, which covers -154 to -210 inside the card's lower
  // edge at -220.
  UIButton* earn = Door(buttons, "ButtonCoin", {0, 90}, "button_green", "coin", "Earn Coins");
  On(earn, self, [](UIPanelShopButton& m, GameObject*) { m.OpenCoinPanel(); });
  UIButton* food = Door(buttons, "ButtonFood", {0, -6}, "button_orange", "food", "Food Shop");
  On(food, self, [](UIPanelShopButton& m, GameObject*) { m.OpenFoodPanel(); });
  UIButton* furniture = Door(buttons, "ButtonFurniture", {0, -102}, "button_blue", "sofa", "Furniture");
  On(furniture, self, [](UIPanelShopButton& m, GameObject*) { m.OpenScenePanel(); });
  UIButton* close = CloseCross(buttons, {0, -182}, 3);
  On(close, self, [](UIPanelShopButton& m, GameObject*) { m.ClosePanelShop(); });
}

// ---- the player panel ----

void BuildLevelPanel(GameObject* uiRoot) {
  GameObject* root = nullptr;
  auto* panel = MenuPanelOn<UIPanelLevel>(uiRoot, "LevelPanel", root);
  Ref<UIPanelLevel> self(panel);

  // The card comes down from above the screen to the upper half; its points stand the first
  // row's drop above where it moves.
  const float drop = UIPanelLevel::kFirstRowDrop;
  // Without the drop, the 250-high card would cover 435 to 685 at the first point, above the
  // screen's top edge at 400, and 25 to 275 at the second.
  panel->pos1_1 = Point(root, "Pos1_1", {0, 560 + drop});
  panel->pos1_2 = Point(root, "Pos1_2", {0, 150 + drop});
  GameObject* card = Sliding(root, "Card");
  // The card's true resting place, so the drop is not added here as it is for the two markers.
  card->transform()->SetLocalPosition({0, 150, 0});
  panel->levelbutton_list1 = card;
  UIFactory::Sprite(card, "Panel", "panel", {0, 0}, {440, 250}, 1);
  Icon(card, "Paw", "paw", {-160, 68}, 56, 3);
  Text(card, "Heading", "My Puppy", {-20, 70}, 30, true, 3);
  GameObject* star = Group(card, "Level", {160, 68});
  Icon(star, "Star", "star", {0, 0}, 70, 3);
  // The level appears twice, in the star and beside the word "Level", so the component gets two
  // labels that have to show the same number.
  panel->current_level = Text(star, "Label", "1", {0, -3}, 22, true, 4);
  panel->current_level1 = Text(card, "LabelLevel", "1", {-90, 8}, 22, true, 3, Art::kOrange);
  Text(card, "Lv", "Level", {-150, 8}, 20, true, 3);
  UIFactory::Sprite(card, "ExpBg", "bar_bg", {60, 8}, {240, 24}, 2);
  UISprite* exp = UIFactory::Sprite(card, "ExpFill", "bar_green", {60, 8}, {240, 24}, 3);
  // A filled sprite shows progress through its fill amount while its size stays fixed: 0 is empty
  // and 0.5 covers 120 of the 240 units, exactly over the background bar.
  exp->SetType(UISprite::Type::Filled);
  exp->SetFillAmount(0);
  panel->pro_currentExp = exp;
  Text(card, "NameCaption", "Name", {-150, -62}, 20, true, 3);
  UIInput* name = UIFactory::Input(card, "InputName", {40, -62}, {300, 56}, 3);
  name->SetCharacterLimit(16);
  name->SetDefaultText("Tap to name your pet");
  // This runs long after the builder has returned, so the Ref is resolved at each call, and an
  // edit that ends without a live panel does nothing.
  name->AddOnEndEdit([self](const std::string&) {
    if (UIPanelLevel* p = self.get()) p->InputTextEnd();
  });
  panel->input_text = name;

  // The doors rise from below the screen.
  panel->pos2_1 = Point(root, "Pos2_1", {0, -760});
  // The 330-high block covers -925 to -595 at the first point, below the screen, and -335 to -5 at
  // the second, which leaves 30 units to the card above it.
  panel->pos2_2 = Point(root, "Pos2_2", {0, -170});
  GameObject* doors = Sliding(root, "Doors");
  doors->transform()->SetLocalPosition({0, -170, 0});
  panel->levelbutton_list2 = doors;
  UIFactory::Sprite(doors, "Panel", "panel", {0, 0}, {440, 330}, 1);
  // One entry per door; the position in the table decides the place in the grid.
  struct {
    const char* name;
    const char* sprite;
    const char* icon;
    const char* caption;
    void (UIPanelLevel::*handler)();
  } const rows[] = {
      {"ButtonDaily", "button_green", "star", "Daily", &UIPanelLevel::OpenDailyChallenge},
      {"ButtonHelp", "button_blue", "question", "Help", &UIPanelLevel::OpenHowToPlay},
      {"ButtonLaw", "button_white", "paw", "Privacy", &UIPanelLevel::OPenLaw},
      {"ButtonSet", "button_orange", "gear", "Settings", &UIPanelLevel::OpenSet},
  };
  // Fills two columns row by row: i = 2 gives x -105 and y -30, the lower left. There are only two
  // heights, so a fifth entry would land on the third, and the literal 4 must match the table.
  for (int i = 0; i < 4; ++i) {
    const Vector2 pos{i % 2 == 0 ? -105.0f : 105.0f, i < 2 ? 80.0f : -30.0f};
    UIButton* b = UIFactory::Button(doors, rows[i].name, pos, {196, 92}, {}, rows[i].sprite, 3);
    Icon(b->gameObject(), "Icon", rows[i].icon, {-56, 0}, 48, 4);
    // White text would vanish on the white button, so that one gets dark text. The std::string
    // makes this a comparison of characters; two plain const char* would compare addresses.
    Text(b->gameObject(), "Label", rows[i].caption, {26, 0}, 20, true, 4,
         std::string(rows[i].sprite) == "button_white" ? Art::kChocolate : Color::white);
    // Copied so that the callback holds the method pointer itself; the rows table is gone by the
    // time a button is clicked.
    auto handler = rows[i].handler;
    On(b, self, [handler](UIPanelLevel& p, GameObject*) { (p.*handler)(); });
  }
  UIButton* close = CloseCross(doors, {0, -124}, 3);
  On(close, self, [](UIPanelLevel& p, GameObject*) { p.ClosePanelLevel(); });
}

// ---- the covering cards ----

// A covering panel `P` on its holder `name`: its root with a veil and a cream card with the
// heading; `card` is set to the card.
template <class P>
P* CoverPanel(GameObject* uiRoot, const std::string& name, Vector2 size, const std::string& heading,
              GameObject*& card) {
  // Unlike MenuPanelOn, the veil here does not fade and is not handed to the component, so P needs
  // only _game_obj.
  GameObject* holder = Group(uiRoot, name);
  auto* panel = holder->AddComponent<P>();
  GameObject* root = PanelRoot(holder, kCoverDepth);
  panel->_game_obj = root;
  widgets::Veil(root);
  card = Group(root, "Card");
  UIFactory::Sprite(card, "Panel", "panel", {0, 0}, size, 1);
  // Keeps the heading 44 units below the card's top edge at any size: a height of 420 gives y 166,
  // a height of 360 gives 136.
  Text(card, "Heading", heading, {0, size.y / 2 - 44}, 32, true, 3);
  return panel;
}

void BuildUpgradePopup(GameObject* uiRoot) {
  GameObject* card = nullptr;
  auto* popup = CoverPanel<UIPanelUpgrade>(uiRoot, "UpgradePopup", {400, 420}, "Level Up!", card);
  Ref<UIPanelUpgrade> self(popup);
  GameObject* star = Group(card, "Level", {0, 70});
  Icon(star, "Star", "star", {0, 0}, 130, 3);
  popup->level = Text(star, "Label", "2", {0, -6}, 36, true, 4);
  popup->Player_name = Text(card, "Name", "", {0, -18}, 24, true, 3, Art::kOrange);
  GameObject* coin = Group(card, "Coin", {0, -74});
  UIFactory::Sprite(coin, "Pill", "panel_white", {0, 0}, {170, 52}, 2);
  Icon(coin, "Coin", "coin", {-50, 0}, 40, 3);
  popup->get_coin = Text(coin, "Label", "+0", {18, 0}, 24, true, 4);
  UIButton* ok = UIFactory::Button(card, "ButtonClose", {0, -156}, {180, 64}, "OK", "button_green", 3);
  On(ok, self, [](UIPanelUpgrade& p, GameObject*) { p.ButtonClose(); });
  // Loaded while building, so the popup already holds its clip when it opens.
  popup->upgrade = ClipRegistry::Load("Sounds/PurchaseChime");
}

// A row with an icon, a caption and a switch that shows the saved state; a tap on the switch
// runs the panel's handler, which flips what is saved.
UIToggle* SwitchRow(GameObject* card, const std::string& name, float y, const std::string& icon,
                    const std::string& caption, Ref<UIPanelSet> panel, void (UIPanelSet::*handler)()) {
  GameObject* row = Group(card, name, {0, y});
  UIFactory::Sprite(row, "Bg", "panel_white", {0, 0}, {340, 76}, 2);
  Icon(row, "Icon", icon, {-130, 0}, 44, 3);
  Text(row, "Label", caption, {-40, 0}, 24, true, 3);
  UIToggle* toggle = UIFactory::Toggle(row, "Toggle", {110, 0}, 3);
  // The toggle must not change itself on a tap. The button added below calls the handler, which
  // changes the saved state; if the toggle also flipped on its own, picture and saved value could
  // drift apart.
  toggle->SetClickToggles(false);
  // The base picture and the active one need equal sizes, or one would stick out from behind the
  // other.
  toggle->gameObject()->GetComponent<UISprite>()->SetDimensions(88, 48);
  toggle->activeSprite()->SetDimensions(88, 48);
  auto* button = toggle->gameObject()->AddComponent<UIButton>();
  button->SetSinkUnits(0);
  On(button, panel, [handler](UIPanelSet& p, GameObject*) { (p.*handler)(); });
  return toggle;
}

void BuildSettings(GameObject* uiRoot) {
  GameObject* card = nullptr;
  auto* settings = CoverPanel<UIPanelSet>(uiRoot, "Settings", {400, 360}, "Settings", card);
  Ref<UIPanelSet> self(settings);
  // The rows are 76 high, so they cover 12 to 88 and -78 to -2, and the close button starts at
  // -96.
  settings->toggle_music = SwitchRow(card, "Music", 50, "bofang", "Music", self, &UIPanelSet::ChangeMusicStatus);
  settings->toggle_Sound = SwitchRow(card, "Sound", -40, "speaker", "Sound", self, &UIPanelSet::ChangeSoundStatus);
  UIButton* close = CloseCross(card, {0, -124}, 3);
  On(close, self, [](UIPanelSet& p, GameObject*) { p.ButtonClose(); });
}

}  // namespace

// The four builders share nothing but uiRoot, so their order is free. None of them looks for
// panels that already exist, so call this once per root.
void BuildMenuPanels(GameObject* uiRoot) {
  BuildShopMenu(uiRoot);
  BuildLevelPanel(uiRoot);
  BuildUpgradePopup(uiRoot);
  BuildSettings(uiRoot);
}

}  // namespace content
