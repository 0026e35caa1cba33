/*
 * Builds the hints around the pet: one function makes the need bubbles and reward bar, the other
 * the naming card, the drag finger and the ball offer. Each part gets a component whose fields are
 * pointed at its widgets. The bubbles, the bar, the naming card and the finger start inactive,
 * while the ball offer is left active. Vertical places at the screen's edges are worked out from
 * the layout height at build time.
 */
#include "content/ui/PetHintsBuilder.h"

#include <string>

#include "UI/UIGuide.h"
#include "UI/UIItem.h"
#include "UI/UIPanelLoadName.h"
#include "UI/UIpanelAlerm.h"
#include "Util/PlayerPrefsKey.h"
#include "content/ui/InterfaceArt.h"
#include "content/ui/PanelArt.h"
#include "content/ui/WidgetParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/widgets/UIButton.h"
#include "engine/ui/widgets/UIFactory.h"
#include "engine/ui/widgets/UIInput.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/widgets/UIPanel.h"
#include "engine/ui/widgets/UIRoot.h"
#include "engine/ui/widgets/UISprite.h"

namespace content {
namespace {

using namespace engine;
using widgets::Group;
using widgets::Icon;
using widgets::On;
using widgets::Text;
using Art = InterfaceArt;

// The bubbles lie over the room and under the HUD; the finger over the HUD and under the menus;
// the naming card over everything but the covering cards.
constexpr int kBubbleDepth = 4;
// Also above the ball offer, whose own panel has depth 5.
constexpr int kFingerDepth = 6;
// Has to stay between kMenuDepth (20) and kCoverDepth (40) in MenuPanelsBuilder.cpp.
constexpr int kNamingDepth = 35;

// A speech bubble with an icon that is a button.
GameObject* Bubble(GameObject* parent, const std::string& name, const std::string& icon, Color tint) {
  // Made hidden at the origin, so it has no useful place until something moves it. The button is
  // returned as its object, and callers fetch the UIButton from it again to attach the click.
  UIButton* b = UIFactory::Button(parent, name, {0, 0}, {92, 80}, {}, "bubble", 1);
  Icon(b->gameObject(), "Icon", icon, {0, 4}, 48, 2)->SetColor(tint);
  b->gameObject()->SetActive(false);
  return b->gameObject();
}

// Gives null when the root is null or has no child named "Camera". The caller stores the result
// unchecked, so the guide's UICameraControl can be null.
Camera* InterfaceCamera(GameObject* uiRoot) {
  Transform* cam = uiRoot ? uiRoot->transform()->Find("Camera") : nullptr;
  return cam ? cam->gameObject()->GetComponent<Camera>() : nullptr;
}

}  // namespace

// The holder stays active with its component while the bubbles and the bar below it are switched
// off one by one, so each can show without the others.
UIpanelAlerm* BuildNeedBubbles(GameObject* uiRoot) {
  GameObject* holder = Group(uiRoot, "NeedBubbles");
  holder->AddComponent<UIPanel>()->SetDepth(kBubbleDepth);
  auto* bubbles = holder->AddComponent<UIpanelAlerm>();
  Ref<UIpanelAlerm> self(bubbles);
  GameObject* eat = Bubble(holder, "PanelEat", "food", Art::kOrange);
  On(eat->GetComponent<UIButton>(), self, [](UIpanelAlerm& a, GameObject*) { a.ButtonToEat(); });
  bubbles->panel_eat = eat;
  GameObject* sleep = Bubble(holder, "PanelSleep", "moon", Art::kViolet);
  On(sleep->GetComponent<UIButton>(), self, [](UIpanelAlerm& a, GameObject*) { a.ButtonToSleep(); });
  bubbles->panel_sleep = sleep;

  // The heading-ball reward bar, under the HUD's status card, with its grey stars at the fills
  // that take them away.
  const float top = UIRoot::LayoutHeight() / 2 - PlayerPrefsKey::BannerHeight.get();
  // The banner's height is read once, here, so a later change does not move the bar. With a layout
  // height of 800 and no banner the bar stands at 400 - 268 = 132; a banner of 50 would put it at
  // 82.
  GameObject* bar = Group(holder, "RewardProgress", {0, top - 268});
  UIFactory::Sprite(bar, "Pill", "panel_white", {0, 0}, {330, 56}, 1);
  Icon(bar, "Ball", "ball", {-140, 0}, 38, 3);
  UIFactory::Sprite(bar, "Bg", "bar_bg", {20, 0}, {260, 24}, 2);
  UISprite* fill = UIFactory::Sprite(bar, "Fill", "bar_yellow", {20, 0}, {260, 24}, 3);
  fill->SetType(UISprite::Type::Filled);
  fill->SetFillAmount(0);
  bubbles->Progress = fill;
  // Turns a fill amount into a place on the bar. The bar is 260 wide around x 20, so it starts at
  // -110, and a fill of 0.5 lands at x 20. Using the component's own constants keeps the stars at
  // its thresholds.
  auto mark = [&](const char* name, float at, float size) {
    UISprite* star = Icon(bar, name, "star", {20 - 130 + 260 * at, 0}, size, 4);
    star->SetColor(Color(0.62f, 0.62f, 0.62f, 1));
    return star->gameObject();
  };
  bubbles->SmallGray = mark("SmallGray", UIpanelAlerm::kSmallGrayFill, 28);
  bubbles->BigGray = mark("BigGray", UIpanelAlerm::kBigGrayFill, 40);
  bar->SetActive(false);
  bubbles->RewardProgress = bar;
  return bubbles;
}

void BuildLivingRoomHints(GameObject* uiRoot, GameObject* ball) {
  // Has to come before the finger icon is made below, since that picture is taken from
  // kPanelAtlas.
  RegisterPanelArt();
  // The ball offer is measured from the lower edge, so it keeps its distance from there on taller
  // layouts: a height of 800 puts it at -400 + 350 = -50.
  const float bottom = -UIRoot::LayoutHeight() / 2;

  // ---- the naming panel ----
  GameObject* holder = Group(uiRoot, "LoadName");
  auto* naming = holder->AddComponent<UIPanelLoadName>();
  Ref<UIPanelLoadName> self(naming);
  GameObject* root = Group(holder, "Root");
  root->AddComponent<UIPanel>()->SetDepth(kNamingDepth);
  naming->_game_obj = root;
  widgets::Veil(root);
  GameObject* card = Group(root, "Card", {0, 60});
  UIFactory::Sprite(card, "Panel", "panel", {0, 0}, {420, 330}, 1);
  Icon(card, "Paw", "paw", {0, 112}, 60, 3, "Interface")->SetColor(Art::kOrange);
  Text(card, "Heading", "Name your puppy", {0, 58}, 30, true, 3);
  UIInput* name = UIFactory::Input(card, "InputName", {0, -14}, {320, 60}, 3);
  name->SetCharacterLimit(16);
  name->SetDefaultText("Tap here to type");
  // Ending the edit and pressing OK are separate events: this one calls InputTextEnd, the button
  // below calls SureName.
  name->AddOnEndEdit([self](const std::string&) {
    if (UIPanelLoadName* p = self.get()) p->InputTextEnd();
  });
  naming->input_text = name;
  UIButton* ok = UIFactory::Button(card, "ButtonOk", {0, -106}, {180, 64}, "OK", "button_green", 3);
  On(ok, self, [](UIPanelLoadName& p, GameObject*) { p.SureName(); });
  root->SetActive(false);

  // ---- the drag hint ----
  GameObject* guideObject = Group(uiRoot, "DragGuide");
  guideObject->AddComponent<UIPanel>()->SetDepth(kFingerDepth);
  auto* guide = guideObject->AddComponent<UIGuide>();
  // The guide gets this holder, not the picture. The 80-unit hand is centred 40 below it, so its
  // top edge, where the fingertip is, lies at the holder's height and follows it.
  GameObject* fingerHolder = Group(guideObject, "Finger");
  // The fingertip points at the pet's feet from just below them.
  Icon(fingerHolder, "Hand", "finger", {10, -40}, 80, 1, kPanelAtlas);
  fingerHolder->SetActive(false);
  guide->Finger = fingerHolder;
  // Without an object tagged "MainCamera" the field keeps its default value.
  if (GameObject* cam = GameObject::FindWithTag("MainCamera")) guide->MainCamera = cam->GetComponent<Camera>();
  guide->UICameraControl = InterfaceCamera(uiRoot);

  // ---- the ball offer ----
  UIButton* offer =
      widgets::IconButton(uiRoot, "BallOffer", {-200, bottom + 350}, 68, "button_orange", "ball", "Free", 2);
  Icon(offer->gameObject(), "Play", "bofang", {22, 22}, 26, 5);
  // The offer hangs directly on the UI root, outside the other panels here, so it carries its own;
  // 5 puts it above the bubbles and below the finger.
  offer->gameObject()->AddComponent<UIPanel>()->SetDepth(5);
  auto* item = offer->gameObject()->AddComponent<UIItem>();
  item->Ball = ball;
  On(offer, Ref<UIItem>(item), [](UIItem& i, GameObject*) { i.WatchToGetBall(); });
}

}  // namespace content
