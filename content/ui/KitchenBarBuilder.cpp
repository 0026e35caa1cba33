#include "content/ui/KitchenBarBuilder.h"

#include <cmath>
#include <string>

#include "UI/Food.h"
#include "UI/PanelSceneKitchen.h"
#include "content/ui/FoodArt.h"
#include "content/ui/InterfaceArt.h"
#include "content/ui/WidgetParts.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/widgets/UIAnchor.h"
#include "engine/ui/widgets/UIButton.h"
#include "engine/ui/widgets/UIFactory.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/widgets/UIPanel.h"
#include "engine/ui/widgets/UIRoot.h"
#include "engine/ui/widgets/UISprite.h"
#include "engine/ui/widgets/UIToggle.h"

namespace content {
namespace {

using namespace engine;
using widgets::Group;
using widgets::Icon;
using widgets::On;
using widgets::Text;
using S = SceneStatusController::EnumSceneStatus;
using Art = InterfaceArt;

// The carousel card sits above the room buttons, between the bar's left column and the HUD's
// doors on the right: this far above the bottom edge.
constexpr Vector2 kCard{0, 215};
constexpr float kSlotGap = 80;
// The pet's place in the kitchen and the close-up camera's pose there (the pet's own numbers).
constexpr Vector3 kPet{-4.8f, 0, -2.5f};
constexpr float kCloseUpHeight = 2, kCloseUpBack = 3.5f, kCloseUpPitch = 15, kFieldOfView = 60;

// Where a world point shows on the layout (from its centre) while the kitchen's close-up is open.
Vector2 CloseUpLayoutPoint(Vector3 world) {
  const Vector3 cam{kPet.x, kCloseUpHeight, kPet.z - kCloseUpBack};
  const Vector3 d = world - cam;
  const float pitch = glm::radians(kCloseUpPitch);
  // Pitching down by `pitch`: the view's up and forward axes.
  const float up = d.y * std::cos(pitch) + d.z * std::sin(pitch);
  const float forward = d.z * std::cos(pitch) - d.y * std::sin(pitch);
  // The camera fills the whole screen; the layout may be a letter-boxed column of it.
  const Vector2 screen = UiSystem::ScreenPixels();
  const Rect area = UiSystem::InterfaceArea();
  const float halfHeight = UIRoot::LayoutHeight() / 2, aspect = screen.x / screen.y;
  const float halfWidth = screen.x / 2 * UIRoot::kLayoutWidth / area.width;
  const float t = std::tan(glm::radians(kFieldOfView / 2)) * forward;
  return {d.x / (t * aspect) * halfWidth, up / t * halfHeight};
}

// Keeps the flight's end over the bowl as the close-up shows it, in the flight's frame (the card's,
// kCard above the bottom edge), on every screen shape.
class BowlLanding : public Behaviour {
 public:
  void Awake() override { Screen::resized().Add(this, &BowlLanding::Place); }
  void Place() {
    const Vector2 card{kCard.x, -UIRoot::LayoutHeight() / 2 + kCard.y};
    const Vector2 at = CloseUpLayoutPoint(Vector3{kBowlX, 0.3f, kBowlZ}) - card;
    transform()->SetLocalPosition({at.x, at.y, 0});
  }
};

// One carousel slot: a white tile that eats its food when tapped, the picture standing in it
// (sliding in from the neighbouring slot) and the count box.
Food* MakeSlot(GameObject* card, const std::string& name, float x, Ref<PanelSceneKitchen> bar) {
  UIButton* tile = UIFactory::Button(card, name, {x, 0}, {72, 84}, {}, "panel_white", 2);
  auto* slot = tile->gameObject()->AddComponent<Food>();
  UISprite* picture = UIFactory::Sprite(tile->gameObject(), "Picture", "food_2_1", {0, 25}, {64, 64}, 3, kFoodAtlas);
  picture->SetType(UISprite::Type::Simple);
  auto* slide = picture->gameObject()->AddComponent<TweenPosition>();
  slide->duration = 0.25f;
  slide->ease = Ease::OutQuad;
  slide->from = slide->to = {0, 25, 0};
  slide->SetEnabled(false);
  slot->sprites = picture;
  UISprite* box = UIFactory::Sprite(tile->gameObject(), "CountBox", "button_orange", {22, -28}, {34, 24}, 4);
  slot->label = Text(box->gameObject(), "Label", "0", {0, 1}, 16, true, 5, Color::white);
  On(tile, bar, [](PanelSceneKitchen& b, GameObject* pressed) { b.ButtonEatFood(pressed); });
  return slot;
}

// A short burst of particles over the bowl, played by the bar.
ParticleSystem* MakeEffect(const std::string& name, Vector3 pos, Color color) {
  GameObject* go = GameObject::Create(name);
  go->transform()->SetPosition(pos);
  go->transform()->SetEulerAngles({-90, 0, 0});
  auto* effect = go->AddComponent<ParticleSystem>();
  effect->playOnAwake = false;
  effect->loop = false;
  effect->duration = 0.6f;
  effect->emissionRate = 0;
  effect->bursts = {{0, 24}};
  effect->startLifetime = 1.2f;
  effect->startSpeed = 1.6f;
  effect->startSize = 0.18f;
  effect->startSizeVariation = 0.4f;
  effect->gravityModifier = 0.15f;
  effect->shapeAngle = 35;
  effect->shapeRadius = 0.3f;
  effect->startColor = color;
  effect->endColorFactor = Color(1, 1, 1, 0);
  go->SetActive(false);
  return effect;
}

GameObject* Shape(PrimitiveType type, const std::string& name, GameObject* parent, Vector3 pos, Vector3 scale,
                  Color color) {
  // Made without a collider: the bowl takes no taps, so a tap beside the pet is a floor tap.
  GameObject* go = Primitives::CreateObject(type, name);
  go->transform()->SetParent(parent->transform(), false);
  go->transform()->SetLocalPosition(pos);
  go->transform()->SetLocalScale(scale);
  go->GetComponent<MeshRenderer>()->material()->SetColor(color);
  return go;
}

// The pet's bowl, and the food lying in it (shown by the bar with the food's picture).
MeshRenderer* MakeBowl(Vector3 pos) {
  GameObject* bowl = GameObject::Create("FoodBowl");
  bowl->transform()->SetPosition(pos);
  Shape(PrimitiveType::Cylinder, "Dish", bowl, {0, 0.08f, 0}, {0.62f, 0.08f, 0.62f}, Art::kOrange);
  Shape(PrimitiveType::Cylinder, "Rim", bowl, {0, 0.15f, 0}, {0.5f, 0.02f, 0.5f},
        Art::Shade(Art::kOrange, -0.2f));
  GameObject* food = Shape(PrimitiveType::Quad, "Food", bowl, {0, 0.32f, 0}, {0.55f, 0.55f, 0.55f}, Color::white);
  // Lying flat, the picture's face up, tilted toward the camera so that it reads.
  food->transform()->SetLocalEulerAngles({60, 0, 0});
  auto* look = food->GetComponent<MeshRenderer>();
  look->SetMaterial(Material::Create("Unlit/Transparent Cutout"));
  food->SetActive(false);
  return look;
}

}  // namespace

PanelSceneKitchen* BuildKitchenBar(GameObject* uiRoot, S room) {
  if (!uiRoot) {
    Log::Error("[KitchenBarBuilder] the room has no interface root for the kitchen bar");
    return nullptr;
  }
  RegisterFoodArt();
  const float bottom = -UIRoot::LayoutHeight() / 2;
  // Keeps a piece at `offset` above the bottom edge at every screen size.
  auto aboveBottom = [bottom](GameObject* go, Vector2 offset) {
    go->transform()->SetLocalPosition({offset.x, bottom + offset.y, 0});
    auto* anchor = go->AddComponent<UIAnchor>();
    anchor->side = UIAnchor::Side::Bottom;
    anchor->offset = offset;
  };

  GameObject* holder = Group(uiRoot, "KitchenBar");
  auto* bar = holder->AddComponent<PanelSceneKitchen>();
  Ref<PanelSceneKitchen> self(bar);
  GameObject* root = Group(holder, "Root");
  root->AddComponent<UIPanel>()->SetDepth(4);
  bar->_game_obj = root;

  // ---- the left column: the carousel's toggle and the food shop's door ----
  UIButton* toggle = UIFactory::Button(root, "ToggleFood", {0, 0}, {68, 68}, {}, "button_orange", 2);
  aboveBottom(toggle->gameObject(), {-200, 190});
  auto* state = toggle->gameObject()->AddComponent<UIToggle>();
  state->SetClickToggles(false);
  UISprite* open = UIFactory::Sprite(toggle->gameObject(), "Open", "button_green", {0, 0}, {68, 68}, 3);
  state->SetActiveSprite(open);
  bar->toggle_panel = state;
  Icon(toggle->gameObject(), "Icon", "food", {0, 4}, 42, 4);
  bar->sprite = {"arrow_up", "arrow_down"};
  UISprite* badge = Icon(toggle->gameObject(), "State", bar->sprite[0], {24, 24}, 24, 5);
  badge->SetColor(Art::kChocolate);
  bar->ui_sprite = badge;
  On(toggle, self, [](PanelSceneKitchen& b, GameObject*) { b.ChangePanelStatus(); });

  UIButton* shop = UIFactory::Button(root, "ButtonFoodShop", {0, 0}, {68, 68}, {}, "button_blue", 2);
  aboveBottom(shop->gameObject(), {-200, 270});
  Icon(shop->gameObject(), "Icon", "cart", {0, 8}, 34, 3);
  Text(shop->gameObject(), "Caption", "Food", {0, -20}, 14, true, 4, Color::white);
  On(shop, self, [](PanelSceneKitchen& b, GameObject*) { b.OPenPanelFoodShop(); });

  // ---- the carousel card ----
  GameObject* card = Group(root, "PanelFood");
  aboveBottom(card, kCard);
  bar->panel_food = card;
  UIFactory::Sprite(card, "Card", "panel", {0, 0}, {316, 170}, 0)->SetRaycastTarget(true);
  UIButton* left = UIFactory::Button(card, "ButtonLeft", {-136, 0}, {36, 60}, {}, "button_blue", 2);
  Icon(left->gameObject(), "Icon", "arrow_left", {0, 0}, 26, 3);
  On(left, self, [](PanelSceneKitchen& b, GameObject*) { b.ButtonLeft(); });
  UIButton* right = UIFactory::Button(card, "ButtonRight", {136, 0}, {36, 60}, {}, "button_blue", 2);
  Icon(right->gameObject(), "Icon", "arrow_right", {0, 0}, 26, 3);
  On(right, self, [](PanelSceneKitchen& b, GameObject*) { b.ButtonRight(); });
  bar->panel1 = MakeSlot(card, "Slot1", -kSlotGap, self)->gameObject();
  bar->panel2 = MakeSlot(card, "Slot2", 0, self)->gameObject();
  bar->panel3 = MakeSlot(card, "Slot3", kSlotGap, self)->gameObject();
  UIButton* eat = UIFactory::Button(card, "ButtonEat", {0, -62}, {96, 30}, "Eat", "button_green", 6);
  eat->gameObject()->GetComponentInChildren<UILabel>()->SetFontSize(18);
  Ref<GameObject> middle(bar->panel2);
  On(eat, self, [middle](PanelSceneKitchen& b, GameObject*) { b.ButtonEatFood(middle.get()); });

  GameObject* none = Group(card, "NoFood");
  Icon(none, "Icon", "food", {-96, 8}, 48, 2);
  Text(none, "Label", "No food yet", {24, 22}, 20, true, 2);
  Text(none, "Hint", "Buy some in the shop", {24, -6}, 16, false, 2);
  bar->nofoodpanel = none;
  none->SetActive(false);

  // ---- the flight, in the card's frame, outside the root so that hiding the bar never stops it
  GameObject* flight = Group(holder, "Flight");
  aboveBottom(flight, kCard);
  flight->AddComponent<UIPanel>()->SetDepth(7);
  const Vector3 bowl{kBowlX, 0, kBowlZ};
  bar->sprite_end = Group(flight, "SpriteEnd");
  bar->sprite_end->AddComponent<BowlLanding>()->Place();
  UISprite* flying = UIFactory::Sprite(flight, "SnapFood", "food_2_1", {0, 0}, {64, 64}, 1, kFoodAtlas);
  flying->SetType(UISprite::Type::Simple);
  auto* fly = flying->gameObject()->AddComponent<TweenPosition>();
  fly->duration = 0.6f;
  fly->ease = Ease::InQuad;
  fly->SetEnabled(false);
  fly->AddOnFinished([self] {
    if (PanelSceneKitchen* b = self.get()) b->MoveEnd();
  });
  flying->gameObject()->SetActive(false);
  bar->snap_Food = flying;

  // ---- in the kitchen: the bowl and the effects over it ----
  if (room == S::Scene_Kitchen) {
    bar->obj_food = MakeBowl(bowl);
    bar->_effect_tohanguary = MakeEffect("EffectHunger", bowl + Vector3(0, 0.4f, 0), Art::kRed);
    bar->_effect_replayallstate = MakeEffect("EffectAllNeeds", bowl + Vector3(0, 0.4f, 0), Color::Hex(0xFECA57));
  }
  root->SetActive(false);
  return bar;
}

}  // namespace content
