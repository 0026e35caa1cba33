/*
 * Builds four closed cards over the room, which differ in their words, icon and buttons. Each
 * builder makes an outer object for the panel component, lets MakeCard hang the widgets under
 * "Root" and hand that object to the component, then binds the buttons through On. The component
 * sits outside the part that is switched off, so it stays active while its card is closed. The
 * Card that MakeCard returns carries what CloseButton and the builders still need to place things
 * on it.
 */
#include "content/ui/PlainPanelsBuilder.h"

#include <string>
#include <vector>

#include "UI/UIPanelDailyChallenges.h"
#include "UI/UIPanelEarnMoney.h"
#include "UI/UIPanelHowToPlay.h"
#include "UI/UIPanelLaw.h"
#include "content/ui/WidgetParts.h"
#include "engine/core/GameObject.h"
#include "content/ui/InterfaceArt.h"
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
using widgets::Text;
using Art = InterfaceArt;

// Above the HUD, the kitchen bar and the food shop.
constexpr int kDepth = 40;
// Positions count from the card's centre with y up, so its edges lie at x = ±210 and y = ±260.
constexpr float kCardW = 420, kCardH = 520;

struct Card {
  GameObject* root;
  float top;  // the card's upper edge
};

// The panel's root (closed), its veil and card, the title and the body's lines.
template <class Panel>
Card MakeCard(Panel* panel, const std::string& title, const std::string& icon, const std::vector<std::string>& lines) {
  // The widgets hang under their own child so that closing them leaves the panel's object alone.
  GameObject* root = Group(panel->gameObject(), "Root");
  root->AddComponent<UIPanel>()->SetDepth(kDepth);
  // The component gets hold of Root here; since Root ends up inactive, this is its handle for
  // opening the card.
  panel->_game_obj = root;
  widgets::Veil(root);
  UIFactory::Sprite(root, "Card", "panel", {0, 0}, {kCardW, kCardH}, 1);
  const float top = kCardH / 2;
  Icon(root, "Icon", icon, {0, top - 56}, 60, 3);
  Text(root, "Title", title, {0, top - 112}, 30, true, 3);
  // Body lines start at 260 - 170 = 90 and step down by 34, so six lines end at -80, and three end
  // at 22, well above the play button of "Earn Coins".
  float y = top - 170;
  for (size_t i = 0; i < lines.size(); ++i) {
    UILabel* line = Text(root, "Line" + std::to_string(i + 1), lines[i], {0, y}, 18, false, 3);
    line->SetOverflow(UILabel::Overflow::ShrinkContent);
    // 420 - 48 = 372 leaves a margin of 24 on each side; a height of 28 within a step of 34 keeps
    // neighbouring lines apart.
    line->SetDimensions(kCardW - 48, 28);
    y -= 34;
  }
  root->SetActive(false);
  return {root, top};
}

template <class Panel, class F>
void CloseButton(const Card& card, Panel* panel, F handler) {
  // The centre falls at (176, 226); half of 56 is 28, so the button ends 6 units inside the card's
  // right and upper edges.
  UIButton* close = UIFactory::Button(card.root, "Close", {kCardW / 2 - 34, card.top - 34}, {56, 56}, {}, "button_red", 4);
  Icon(close->gameObject(), "Icon", "close", {0, 1}, 34, 5);
  On(close, Ref<Panel>(panel), handler);
}

void BuildEarnMoney(GameObject* uiRoot) {
  auto* panel = Group(uiRoot, "EarnMoney")->AddComponent<UIPanelEarnMoney>();
  Card card = MakeCard(panel, "Earn Coins", "coin",
                       {"Play the little games", "and every game pays coins", "for what you reach in it."});
  // ClosePanel is called on the class, so the handler leaves its panel argument unused; On still
  // checks that the panel exists before it runs this.
  CloseButton(card, panel, [](UIPanelEarnMoney&, GameObject*) { UIPanelEarnMoney::ClosePanel(); });
  // The centre lies at -190 and the upper edge at -154, below the last body line.
  UIButton* play = UIFactory::Button(card.root, "Play", {0, -kCardH / 2 + 70}, {220, 72}, {}, "button_green", 4);
  // Icon and caption share the 220-wide button: the icon spans -84 to -40 and the caption is
  // centred at 24, right of the middle.
  Icon(play->gameObject(), "Icon", "gamepad", {-62, 0}, 44, 5);
  Text(play->gameObject(), "Caption", "Play", {24, 0}, 26, true, 5, Color::white);
  On(play, Ref<UIPanelEarnMoney>(panel), [](UIPanelEarnMoney& p, GameObject*) { p.OpenPlayGamePanel(); });
}

void BuildHowToPlay(GameObject* uiRoot) {
  auto* panel = Group(uiRoot, "HowToPlay")->AddComponent<UIPanelHowToPlay>();
  Card card = MakeCard(panel, "How to Play", "question",
                       {"Tap the floor and your dog walks there.", "Tap your dog to play with it up close.",
                        "Feed it in the kitchen, put it to bed", "in the bedroom, and take it to the bath.",
                        "Each need you fill gives experience;", "new levels pay coins and unlock foods."});
  CloseButton(card, panel, [](UIPanelHowToPlay& p, GameObject*) { p.ButtonClose(); });
}

void BuildLaw(GameObject* uiRoot) {
  auto* panel = Group(uiRoot, "Law")->AddComponent<UIPanelLaw>();
  Card card = MakeCard(panel, "Privacy", "lock",
                       {"Your progress is kept on this device only.", "The microphone is used only for your dog",
                        "to repeat what it hears; nothing is recorded", "or sent anywhere.",
                        "Advertisements are shown by the", "advertising services of the game."});
  CloseButton(card, panel, [](UIPanelLaw& p, GameObject*) { p.ButtonClose(); });
}

void BuildDailyChallenges(GameObject* uiRoot) {
  auto* panel = Group(uiRoot, "DailyChallenges")->AddComponent<UIPanelDailyChallenges>();
  Card card = MakeCard(panel, "Daily Challenges", "star",
                       {"Feed your dog three times.", "Play a little game.", "Let your dog sleep until it is rested.",
                        "Keep every need above half."});
  CloseButton(card, panel, [](UIPanelDailyChallenges& p, GameObject*) { p.ButtonClose(); });
}

}  // namespace

void BuildPlainPanels(GameObject* uiRoot) {
  BuildEarnMoney(uiRoot);
  BuildHowToPlay(uiRoot);
  BuildLaw(uiRoot);
  BuildDailyChallenges(uiRoot);
}

}  // namespace content
