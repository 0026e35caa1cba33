/*
 * Builds the banner strip and the room HUD as widget trees, and stores in UIHUD and UIPanelTopAds
 * the objects they work on later. Positions are first computed from the current layout height and
 * saved banner height; the pieces on the edges then get a component holding the same distance, so
 * the two numbers must agree. Button presses go through references to the component's methods. The
 * room argument decides which room button is green and whether the living room's or bedroom's
 * extra widgets exist. Bars start empty, and the pieces that depend on a state start closed.
 */
#include "content/ui/HudBuilder.h"

#include "content/ui/HudArt.h"
#include "content/ui/WidgetParts.h"

#include <string>

#include "UI/UIHUD.h"
#include "UI/UIPanelTopAds.h"
#include "UI/UIPosition.h"
#include "Util/PlayerPrefsKey.h"
#include "content/ui/InterfaceArt.h"
#include "engine/audio/ClipRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/ui/widgets/UIAnchor.h"
#include "engine/ui/widgets/UIButton.h"
#include "engine/ui/widgets/UIFactory.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/widgets/UIPanel.h"
#include "engine/ui/widgets/UIRoot.h"
#include "engine/ui/widgets/UISprite.h"

namespace content {
namespace {

using namespace engine;
using widgets::Group;
using widgets::On;
using widgets::Text;
using S = SceneStatusController::EnumSceneStatus;
using Art = InterfaceArt;

// The HUD's own pictures come from its atlas, the rest from the interface's.
bool IsHudArt(const std::string& sprite) { return sprite == "drop" || sprite == "bathtub"; }

// Wraps the shared icon helper, choosing the atlas from the sprite's name and adding a tint. A new
// picture in the \"Hud\" atlas must also be named in IsHudArt, or it is looked for in the
// interface's atlas.
UISprite* Icon(GameObject* parent, const std::string& name, const std::string& sprite, Vector2 pos, float size,
               int depth, Color color = Color::white) {
  UISprite* icon = widgets::Icon(parent, name, sprite, pos, size, depth, IsHudArt(sprite) ? "Hud" : "Interface");
  icon->SetColor(color);
  return icon;
}

// A button with an icon and, when given, a small caption under it.
UIButton* IconButton(GameObject* parent, const std::string& name, Vector2 pos, float size, const std::string& sprite,
                     const std::string& icon, const std::string& caption = {}) {
  UIButton* button = UIFactory::Button(parent, name, pos, {size, size}, {}, sprite, 2);
  // A caption makes the icon smaller and lifts it to leave room. An 84 unit button with a caption
  // has a 42 unit icon at y 8.4 and the caption at y -25.2; without one, a 56 unit button has an
  // icon of about 35 at y 2.
  const float iconSize = caption.empty() ? size * 0.62f : size * 0.5f;
  Icon(button->gameObject(), "Icon", icon, {0, caption.empty() ? 2.0f : size * 0.1f}, iconSize, 3);
  if (!caption.empty()) Text(button->gameObject(), "Caption", caption, {0, -size * 0.3f}, 14, true, 4, Color::white);
  return button;
}

// Keeps a piece at `offset` below the top edge, under the top banner, at every screen size.
void BelowBanner(GameObject* go, Vector2 offset) {
  auto* place = go->AddComponent<UIPosition>();
  place->CurrentUIType = UIPosition::UIType::ToolkitUI;
  place->ContainerToolkitUI = go->transform();
  // Tells UIPosition to count the banner in, so the callers' offsets start at the banner's lower
  // edge and not at the screen's.
  place->IsBannerAdapt = true;
  place->Offset = {offset.x, offset.y, 0};
}

// Keeps a piece at `offset` above the bottom edge at every screen size.
void AboveBottom(GameObject* go, Vector2 offset) {
  auto* anchor = go->AddComponent<UIAnchor>();
  anchor->side = UIAnchor::Side::Bottom;
  anchor->offset = offset;
}

// One need bar. The pointer to member lets a single loop store each bar in its own UIHUD field.
struct NeedRow {
  const char* name;
  const char* icon;
  const char* bar;
  Ref<UISprite> UIHUD::*field;
};

}  // namespace

// Creates everything under uiRoot and returns the component on \"HUD\".
UIHUD* BuildHud(GameObject* uiRoot, S room) {
  // Must come before the first icon is made, because \"drop\" and \"bathtub\" are taken from this
  // atlas.
  RegisterHudArt();
  const float height = UIRoot::LayoutHeight();
  const float banner = PlayerPrefsKey::BannerHeight.get();
  // Y is 0 at the middle of the screen and grows upwards. With a height of 800 and a banner of 50,
  // top is 350 and bottom is -400.
  const float top = height / 2 - banner;  // below the top banner
  const float bottom = -height / 2;

  // ---- the top bar and its banner placeholder ----
  GameObject* topAds = Group(uiRoot, "TopAds");
  auto* topBar = topAds->AddComponent<UIPanelTopAds>();
  // Centred half a banner above `top`, so it fills the space between `top` and the screen's edge:
  // from 350 to 400 in a layout 800 high with a banner of 50.
  UISprite* placeholder =
      UIFactory::Sprite(topAds, "AdsTop", "white", {0, top + banner / 2}, {480, banner}, 0);
  placeholder->SetColor(Color::Hex(0xDDD6CC));
  auto* strip = placeholder->gameObject()->AddComponent<UIPosition>();
  strip->ContainerToolkitUI = placeholder->transform();
  // The strip's centre lies half its own height below the screen's edge, the same place as the
  // starting position above.
  strip->Offset = {0, -banner / 2, 0};
  topBar->_ads_top = placeholder->gameObject();
  // The bar's own door to the little games, under the coins.
  UIButton* topGames = IconButton(topAds, "ButtonGames", {205, top - 158}, 56, "button_green", "gamepad");
  On(topGames, Ref<UIPanelTopAds>(topBar), [](UIPanelTopAds& t, GameObject*) { t.OpenGameScene(); });
  BelowBanner(topGames->gameObject(), {205, -158});

  // ---- the HUD ----
  GameObject* hudObject = Group(uiRoot, "HUD");
  auto* hud = hudObject->AddComponent<UIHUD>();
  Ref<UIHUD> self(hud);
  GameObject* rootObject = Group(hudObject, "Root");
  rootObject->AddComponent<UIPanel>()->SetDepth(5);
  // The HUD can be hidden through this object while the component, one level up, stays active.
  hud->_game_obj = rootObject;

  // The night veil while the pet sleeps: over the room, under the buttons, never hit.
  if (room == S::Scene_Bedroom) {
    // Taller than any screen, so that it covers one of any shape.
    UISprite* veil = UIFactory::Sprite(rootObject, "NightVeil", "white", {0, 0}, {480, 2 * height + 800}, -10);
    veil->SetColor(Color(0.10f, 0.08f, 0.30f, 0.35f));
    veil->gameObject()->SetActive(false);
    hud->hideSprite = veil->gameObject();
  }

  // Status card: level, experience, the five needs.
  GameObject* status = Group(rootObject, "Status", {-112, top - 118});
  // Only the card is tied to the banner; its contents are placed relative to it and move along.
  BelowBanner(status, {-112, -118});
  UIFactory::Sprite(status, "Card", "panel", {0, 0}, {244, 226}, 0);
  Icon(status, "LevelStar", "star", {-92, 88}, 44, 3);
  hud->current_level = Text(status, "LabelLevel", "1", {-92, 86}, 18, true, 5, Art::kChocolate);
  Text(status, "Lv", "Lv", {-56, 100}, 14, true, 5);
  UIFactory::Sprite(status, "ExpBg", "bar_bg", {12, 86}, {150, 20}, 1);
  UISprite* exp = UIFactory::Sprite(status, "ExpFill", "bar_green", {12, 86}, {150, 20}, 2);
  // A filled sprite shows the share given by its fill amount, so changing a level needs no
  // resizing.
  exp->SetType(UISprite::Type::Filled);
  exp->SetFillAmount(0);
  hud->pro_currentExp = exp;

  const NeedRow needs[] = {
      {"Default", "paw", "bar_blue", &UIHUD::pro_default}, {"Eat", "food", "bar_orange", &UIHUD::pro_eat},
      {"Sleep", "moon", "bar_violet", &UIHUD::pro_sleep},  {"Happy", "ball", "bar_yellow", &UIHUD::pro_happy},
      {"Pee", "drop", "bar_teal", &UIHUD::pro_pee},
  };
  // Rows are 34 apart, at y 50, 16, -18, -52 and -86. The last one ends at -101, inside the card's
  // lower edge at -113, so a sixth row would not fit without a taller card.
  float y = 50;
  for (const NeedRow& need : needs) {
    GameObject* row = Group(status, std::string("Need") + need.name, {14, y});
    Icon(row, "Icon", need.icon, {-98, 0}, 30, 3);
    // The red plate lies behind the bar and is 14 wider and 10 higher, so when shown it appears as
    // a red frame around it. The warning mark is its child and shows and hides with it.
    UISprite* warn = UIFactory::Sprite(row, "SpriteProgressBg", "bar_red", {0, 0}, {164, 30}, 1);
    Icon(warn->gameObject(), "Mark", "warning", {-98 + 14, 12}, 20, 6);
    warn->gameObject()->SetActive(false);
    UIFactory::Sprite(row, "Bg", "bar_bg", {0, 0}, {150, 20}, 2);
    UISprite* bar = UIFactory::Sprite(row, "Fill", need.bar, {0, 0}, {150, 20}, 3);
    bar->SetType(UISprite::Type::Filled);
    bar->SetFillAmount(0);
    // Writes to the field named in this row of the table, such as pro_eat for \"Eat\".
    hud->*need.field = bar;
    y -= 34;
  }

  // Coins and the small switches.
  GameObject* coins = Group(rootObject, "Coins", {150, top - 30});
  BelowBanner(coins, {150, -30});
  UIFactory::Sprite(coins, "Pill", "panel_white", {0, 0}, {160, 48}, 0);
  Icon(coins, "Coin", "coin", {-56, 0}, 40, 3);
  hud->current_coin = Text(coins, "LabelCoin", "0", {16, 0}, 22, true, 5);
  UIButton* more = IconButton(rootObject, "ButtonMore", {205, top - 92}, 56, "button_blue", "plus");
  On(more, self, [](UIHUD& h, GameObject*) { h.ButtonMore(); });
  BelowBanner(more->gameObject(), {205, -92});
  UIButton* mic = IconButton(rootObject, "ButtonMic", {140, top - 92}, 56, "button_white", "microphone");
  // A cross over the microphone, at a higher depth than the icon. UIHUD gets it as a separate
  // object, so it can be switched without touching the button.
  UISprite* micOff = Icon(mic->gameObject(), "IsRecording", "close", {14, -14}, 26, 5, Art::kRed);
  hud->IsRecording = micOff->gameObject();
  BelowBanner(mic->gameObject(), {140, -92});
  On(mic, self, [](UIHUD& h, GameObject*) { h.ChangeIsRecording(); });

  // ---- the bottom buttons, hidden during the close-up ----
  // Its pieces are placed from the bottom edge.
  GameObject* down = Group(rootObject, "DownButtons", {0, bottom});
  AboveBottom(down, {0, 0});
  hud->_down_buttons = down;
  // One room button, with the UIHUD field that receives its need label.
  struct RoomButton {
    S id;
    const char* icon;
    const char* caption;
    Ref<UILabel> UIHUD::*label;
  };
  const RoomButton rooms[] = {
      {S::Scene_Indoor, "house", "Living", &UIHUD::indoor_label_vale},
      {S::Scene_Kitchen, "food", "Kitchen", &UIHUD::kitchen_label_vale},
      {S::Scene_Outdoor, "ball", "Garden", &UIHUD::outdoor_label_vale},
      {S::Scene_Bathroom, "bathtub", "Bath", &UIHUD::bathroom_label_vale},
      {S::Scene_Bedroom, "moon", "Bed", &UIHUD::bedroom_label_vale},
  };
  // Centres run from -192 to 192 in steps of 96. Buttons of 84 leave gaps of 12, and the outer
  // ones end at 234, inside the half width of 240.
  float x = -192;
  for (const RoomButton& r : rooms) {
    const int id = static_cast<int>(r.id);
    // The object's name is the room's numeric id, and OpenScene receives the pressed object, so
    // these names must stay equal to the enum values.
    UIButton* b = IconButton(down, std::to_string(id), {x, 56}, 84,
                             r.id == room ? "button_green" : "button_blue", r.icon, r.caption);
    On(b, self, [](UIHUD& h, GameObject* pressed) { h.OpenScene(pressed); });
    // The room's need label over its button, fading out after each change.
    UILabel* label = Text(rootObject, std::string("Label") + r.caption, "0%", {x, bottom + 118}, 20, true, 8);
    AboveBottom(label->gameObject(), {x, 118});
    label->SetEffect(UILabel::Effect::Outline, Color::white, {1.5f, -1.5f});
    auto* fade = label->gameObject()->AddComponent<TweenAlpha>();
    fade->from = 1;
    fade->to = 0;
    // Full for 1.2 s, then faded out over 0.8 s, so a label is gone 2 s after its tween starts.
    // The tween is disabled here so that it does not run before a value has changed.
    fade->delay = 1.2f;
    fade->duration = 0.8f;
    fade->SetEnabled(false);
    fade->AddOnFinished([self] {
      // The tween may finish after the HUD is gone, so the reference is checked before use.
      if (UIHUD* h = self.get()) h->EndAlphaAnimation();
    });
    label->gameObject()->SetActive(false);
    hud->*r.label = label;
    x += 96;
  }

  // Doors on the right.
  UIButton* shop = IconButton(down, "ButtonShop", {200, 190}, 68, "button_orange", "cart", "Shop");
  On(shop, self, [](UIHUD& h, GameObject*) { h.OpenShopPanelButtonLayer(); });
  UIButton* player = IconButton(down, "ButtonPlayer", {200, 270}, 68, "button_blue", "paw", "Me");
  On(player, self, [](UIHUD& h, GameObject*) { h.OpenLevelPanelButtonLayer(); });
  UIButton* games = IconButton(down, "ButtonGames", {200, 350}, 68, "button_green", "gamepad", "Games");
  On(games, self, [](UIHUD& h, GameObject*) { h.OpenGameEarnPanel(); });

  // The living room's own doors.
  if (room == S::Scene_Indoor) {
    GameObject* indoor = Group(down, "IndoorButtons");
    // Set only in the living room; for the other rooms this function leaves the field as it was.
    // The group starts closed and waits for UIHUD or other code to open it.
    hud->button_indoor = indoor;
    UIButton* dress = IconButton(indoor, "ButtonDress", {-200, 190}, 68, "button_orange", "shirt", "Dress");
    On(dress, self, [](UIHUD& h, GameObject*) { h.GoDressScene(); });
    UIButton* camera = IconButton(indoor, "ButtonCamera", {-200, 270}, 68, "button_blue", "camera", "Photo");
    On(camera, self, [](UIHUD& h, GameObject*) { h.OpenAR(); });
    indoor->SetActive(false);
  }

  // The bedroom's sleep button and refill offers.
  if (room == S::Scene_Bedroom) {
    GameObject* bedroom = Group(down, "BedroomButtons");
    hud->button_bedroom = bedroom;
    UIButton* sleep = UIFactory::Button(bedroom, "ButtonSleep", {-190, 200}, {84, 84}, {}, "button_white", 2);
    // The white button picture is tinted violet, so no separate violet button sprite is needed.
    sleep->gameObject()->GetComponent<UISprite>()->SetColor(Art::kViolet);
    // One button with two faces: the moon to fall asleep and the star to wake. Only the first
    // starts active, which fits a pet that is awake.
    GameObject* toSleep = Group(sleep->gameObject(), "Sleep");
    Icon(toSleep, "Icon", "moon", {0, 8}, 42, 3);
    Text(toSleep, "Caption", "Sleep", {0, -26}, 14, true, 4, Color::white);
    GameObject* toWake = Group(sleep->gameObject(), "Wake");
    Icon(toWake, "Icon", "star", {0, 8}, 42, 3);
    Text(toWake, "Caption", "Wake", {0, -26}, 14, true, 4, Color::white);
    toWake->SetActive(false);
    // The order matters to whoever indexes this list: entry 0 is the sleep face, entry 1 the wake
    // face.
    hud->button_sleep_sprite = {Ref<GameObject>(toSleep), Ref<GameObject>(toWake)};
    On(sleep, self, [](UIHUD& h, GameObject*) { h.ChangePetSleepStatus(); });

    // This offer and the video one below share the same place and size, so they would overlap if
    // both were shown. Both start closed.
    UIButton* coin = UIFactory::Button(bedroom, "FullSleepCoin", {-170, 290}, {124, 56}, {}, "button_green", 2);
    Icon(coin->gameObject(), "Moon", "moon", {-38, 0}, 30, 3);
    Icon(coin->gameObject(), "Coin", "coin", {0, 0}, 26, 3);
    // Only a caption. Changing it does not change what PetFullSleepStatus does, so the two have to
    // be kept in step by hand.
    Text(coin->gameObject(), "Price", "50", {32, 0}, 20, true, 4, Color::white);
    On(coin, self, [](UIHUD& h, GameObject*) { h.PetFullSleepStatus(); });
    coin->gameObject()->SetActive(false);
    hud->_full_gameoj = coin->gameObject();

    UIButton* video = UIFactory::Button(bedroom, "FullSleepAds", {-170, 290}, {124, 56}, {}, "button_orange", 2);
    Icon(video->gameObject(), "Moon", "moon", {-38, 0}, 30, 3);
    Icon(video->gameObject(), "Play", "bofang", {4, 0}, 28, 3);
    Text(video->gameObject(), "Free", "Free", {38, 0}, 16, true, 4, Color::white);
    On(video, self, [](UIHUD& h, GameObject*) { h.ShowRewardedAd(); });
    video->gameObject()->SetActive(false);
    hud->_full_gameojads = video->gameObject();
  }
  hud->SleepEffect = ClipRegistry::Load("Sounds/PurchaseChime");

  // ---- the close-up's exit button and its one-time hint ----
  UIButton* exit = IconButton(rootObject, "ButtonExitInteract", {0, bottom + 70}, 96, "button_red", "close");
  On(exit, self, [](UIHUD& h, GameObject*) { h.ExitInteractState(); });
  AboveBottom(exit->gameObject(), {0, 70});
  exit->gameObject()->SetActive(false);
  hud->_Interact_button = exit->gameObject();
  // Spans 136 to 200 above the bottom edge, clear of the exit button, whose top is at 118.
  UISprite* guide = UIFactory::Sprite(rootObject, "InteractGuide", "bubble", {0, bottom + 168}, {300, 64}, 6);
  Text(guide->gameObject(), "Label", "Tap the cross to stop playing", {0, 2}, 16, false, 7);
  AboveBottom(guide->gameObject(), {0, 168});
  guide->gameObject()->SetActive(false);
  hud->_Interact_guide = guide->gameObject();

  return hud;
}

}  // namespace content
