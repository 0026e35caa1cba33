/*
 * Builds the two cards of the gift offer and wires them to one AdsVedio component. The component
 * sits on the holder, which stays active, while both cards under it start closed. The first card's
 * buttons call ShowRewardedAd and Close1; the four boxes of the second all call SelectGift with
 * the pressed object. The builder fills the component's panel, button and label fields, and
 * opening the cards, writing the amounts and starting the box animation are left to other code.
 */
#include "content/ui/GiftOfferBuilder.h"

#include <memory>
#include <string>

#include "Ads/AdsVedio.h"
#include "content/ui/InterfaceArt.h"
#include "content/ui/WidgetParts.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/ClipRegistry.h"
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
using widgets::Text;
using Art = InterfaceArt;

// Above the plain panels and the menus.
constexpr int kDepth = 46;
// Width of both cards. The first card's text line and close button are placed from it, so they
// follow when it changes.
constexpr float kCardW = 420;

// The picked box hops and sways while its amount shows.
std::shared_ptr<AnimatorController> PickedBoxController() {
  auto hop = std::make_shared<AnimationClip>("Hop");
  hop->wrapMode = WrapMode::Loop;
  // The first and last keys are equal, here and in the rotation below, so the half-second loop
  // restarts without a jump.
  hop->SetScaleKeys("", {{0, {1, 1, 1}}, {0.25f, {1.12f, 1.12f, 1}}, {0.5f, {1, 1, 1}}},
                    AnimationCurve::Interpolation::Smooth);
  // The tilt reaches 6 degrees at 0.25 s, the moment the box is largest, and is back at -6 when
  // the scale returns to 1.
  hop->SetRotationKeys("", {{0, {0, 0, -6}}, {0.25f, {0, 0, 6}}, {0.5f, {0, 0, -6}}},
                       AnimationCurve::Interpolation::Smooth);
  auto controller = std::make_shared<AnimatorController>("GiftBox");
  controller->AddState("Hop", hop);
  return controller;
}

// A card with its veil, a title and a close-free body; closed at the start.
GameObject* Card(GameObject* parent, const std::string& name, float height, const std::string& title) {
  GameObject* root = Group(parent, name);
  root->AddComponent<UIPanel>()->SetDepth(kDepth);
  widgets::Veil(root);
  UIFactory::Sprite(root, "Card", "panel", {0, 0}, {kCardW, height}, 1);
  // The title sits 52 units under the card's upper edge: at y 138 on a card 380 high, at y 198 on
  // one 500 high.
  Text(root, "Title", title, {0, height / 2 - 52}, 30, true, 3);
  // Callers go on adding children to the closed card; they appear with it once it is activated.
  root->SetActive(false);
  return root;
}

// A wrapped present: an orange box, a red ribbon both ways and a star on top.
UIButton* GiftBox(GameObject* parent, int n, Vector2 pos) {
  // The object's name is the box number, \"1\" to \"4\". The depths climb from the box at 4
  // through the ribbons and the star to the amount at 8, so each layer covers the one before.
  UIButton* box = UIFactory::Button(parent, std::to_string(n), pos, {130, 130}, {}, "button_orange", 4);
  GameObject* go = box->gameObject();
  UISprite* across = UIFactory::Sprite(go, "RibbonAcross", "white", {0, 0}, {126, 18}, 5);
  across->SetColor(Art::kRed);
  UISprite* down = UIFactory::Sprite(go, "RibbonDown", "white", {0, 0}, {18, 126}, 5);
  down->SetColor(Art::kRed);
  Icon(go, "Bow", "star", {0, 60}, 44, 6);
  // The amount, hidden until revealed: the reveal is the label's parent.
  GameObject* reveal = Group(go, "Reveal");
  UIFactory::Sprite(reveal, "Plate", "rounded", {0, 0}, {104, 56}, 7)->SetColor(Art::kCream);
  Icon(reveal, "Coin", "coin", {-30, 0}, 30, 8);
  // Starts empty. BuildGiftOffer looks this label up by the path \"Reveal/Amount\", so the two
  // names here and the path there must change together.
  Text(reveal, "Amount", "", {14, 0}, 24, true, 8);
  auto* animator = go->AddComponent<Animator>();
  animator->SetController(PickedBoxController());
  // The only state is the looping hop, so the animator is switched off to keep the box still until
  // something enables it.
  animator->SetEnabled(false);
  return box;
}

}  // namespace

AdsVedio* BuildGiftOffer(GameObject* uiRoot) {
  GameObject* holder = Group(uiRoot, "GiftOffer");
  auto* offer = holder->AddComponent<AdsVedio>();
  // The button handlers hold this reference and receive the component as their first argument,
  // instead of each capturing the raw pointer.
  const Ref<AdsVedio> ref(offer);

  // ---- panel1: the offer ----
  constexpr float kOfferH = 380;
  GameObject* first = Card(holder, "Offer", kOfferH, "Free Gift");
  offer->panel1 = first;
  Icon(first, "Gift", "star", {0, 50}, 72, 3);
  Text(first, "Line", "Watch a video and open a gift box", {0, -20}, 18, false, 3)->SetDimensions(kCardW - 48, 28);
  UIButton* watch = UIFactory::Button(first, "Watch", {0, -kOfferH / 2 + 70}, {240, 72}, {}, "button_green", 4);
  Icon(watch->gameObject(), "Icon", "bofang", {-70, 0}, 40, 5);
  Text(watch->gameObject(), "Caption", "Watch", {22, 0}, 26, true, 5, Color::white);
  On(watch, ref, [](AdsVedio& o, GameObject*) { o.ShowRewardedAd(); });
  // Centred 34 units in from the card's right and upper edges, at (176, 156); the button is 56
  // wide, which leaves a margin of 6.
  UIButton* close =
      UIFactory::Button(first, "Close", {kCardW / 2 - 34, kOfferH / 2 - 34}, {56, 56}, {}, "button_red", 4);
  Icon(close->gameObject(), "Icon", "close", {0, 1}, 34, 5);
  On(close, ref, [](AdsVedio& o, GameObject*) { o.Close1(); });

  // ---- panel2: the four boxes ----
  constexpr float kGiftsH = 500;
  GameObject* second = Card(holder, "Gifts", kGiftsH, "Pick a Gift");
  offer->panel2 = second;
  offer->label_obj = Text(second, "Hint", "Tap a box!", {0, -kGiftsH / 2 + 40}, 20, true, 3)->gameObject();
  // A two by two grid with centres 170 apart both ways; boxes of 130 leave gaps of 40.
  const Vector2 places[] = {{-85, 75}, {85, 75}, {-85, -95}, {85, -95}};
  for (int n = 1; n <= 4; ++n) {
    UIButton* box = GiftBox(second, n, places[n - 1]);
    // The button and label lists grow together, so index i in either one belongs to the box named
    // i + 1. Adding to just one of them would pair boxes with the wrong amounts.
    offer->selectbutton.emplace_back(box->gameObject());
    offer->selectlabel.emplace_back(box->transform()->Find("Reveal/Amount")->gameObject()->GetComponent<UILabel>());
    // One handler serves all four boxes; the pressed object is what tells them apart.
    On(box, ref, [](AdsVedio& o, GameObject* pressed) { o.SelectGift(pressed); });
  }
  offer->_sellect_audio = ClipRegistry::Load("Sounds/PurchaseChime");
  return offer;
}

}  // namespace content
