/*
 * Adds two toys to a garden that already exists: a frisbee with a shadow that follows it, and a
 * ball with a heading game. Each is put together from coloured primitives and a few textures
 * computed pixel by pixel, then given its script, whose fields are filled with the objects, points
 * and clips it works with. The ball's script also receives a reward effect and an end panel under
 * the interface root, and the panel's buttons call back into it.
 */
#include "content/scenes/GardenToys.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "LittleGame/RewardedContinue.h"
#include "Util/MoveItemBall.h"
#include "Util/ToyFrisbee.h"
#include "content/sounds/PetSounds.h"
#include "content/ui/InterfaceArt.h"
#include "content/ui/WidgetParts.h"
#include "engine/audio/ClipRegistry.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenRotation.h"
#include "engine/ui/widgets/UIButton.h"
#include "engine/ui/widgets/UIFactory.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/widgets/UIPanel.h"

namespace content {
namespace {

using namespace engine;
using widgets::Group;
using widgets::Icon;
using widgets::On;
using widgets::Text;
using P = PrimitiveType;

// Where the toys lie in the garden, whose camera looks down the lawn from z 85 at x -4.8.
const Vector3 kFrisbeeRest{-4.8f, 0.05f, 91.6f};
// The height equals the ball's radius of 0.3, so at rest it touches the ground at y 0.
const Vector3 kBallIdle{-3.6f, 0.3f, 92.4f};
// The rally's flight crosses the return window (z 96 to 94.5): launched from z 93.8, headed at
// z 98.6 (the heading point adds the breed's offset to this).
const Vector3 kBallLaunch{-4.8f, 1.0f, 93.8f};
const Vector3 kBallHeading{-4.8f, 1.15f, 98.6f};
// Above the HUD and the bubbles, under the menus.
constexpr int kRallyDepth = 30;

// With a parent, position and scale are local to it, so a piece on a scaled parent is scaled along
// with it.
GameObject* Piece(P type, const std::string& name, GameObject* parent, Vector3 pos, Vector3 scale, Color color) {
  GameObject* go = Primitives::CreateObject(type, name);
  if (parent) go->transform()->SetParent(parent->transform(), false);
  go->transform()->SetLocalPosition(pos);
  go->transform()->SetLocalScale(scale);
  go->GetComponent<MeshRenderer>()->material()->SetColor(color);
  return go;
}

// The points are left without a parent. Were they children of the ball, they would move with it
// and the flight would have no fixed ends.
GameObject* Point(const std::string& name, Vector3 pos) {
  GameObject* go = GameObject::Create(name);
  go->transform()->SetPosition(pos);
  return go;
}

// A round picture: each pixel's colour from its distance to the centre (1 at the edge).
std::shared_ptr<Texture2D> Round(int n, const std::function<Color(float)>& at) {
  auto t = std::make_shared<Texture2D>(n, n);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      // Takes the middle of the pixel and maps it to -1 to 1: with n 64, x 0 gives -0.984 and x 63
      // gives 0.984. Corners lie up to about 1.39 from the centre, so the colour function must
      // also handle distances over 1.
      const float dx = (static_cast<float>(x) + 0.5f) / n * 2 - 1, dy = (static_cast<float>(y) + 0.5f) / n * 2 - 1;
      t->SetPixel(x, y, at(std::sqrt(dx * dx + dy * dy)));
    }
  // Sends the finished pixels on once, after the loops, not for each pixel.
  t->Apply();
  return t;
}

// A soft round shadow, darkest in the middle, on a transparent ground.
std::shared_ptr<Texture2D> ShadowDisc() {
  // Opacity is 0.45 in the middle, about 0.34 halfway out and 0 at the edge. Without the test for
  // r >= 1 the corners would get a negative alpha.
  return Round(64, [](float r) { return Color(0.1f, 0.2f, 0.1f, r >= 1 ? 0 : 0.45f * (1 - r * r)); });
}

// A white ring with soft edges, tinted by the material's "_TintColor".
std::shared_ptr<Texture2D> Ring() {
  return Round(128, [](float r) {
    // The band is centred on 0.82 and fades out 0.12 to either side, from 0.70 to 0.94, so it ends
    // before the picture's edge. Squaring softens it: halfway, at 0.06, the alpha is 0.25.
    const float d = std::abs(r - 0.82f);
    const float a = d > 0.12f ? 0 : 1 - d / 0.12f;
    return Color(1, 1, 1, a * a);
  });
}

// The frisbee's shadow keeps to the ground under it, smaller and fainter as it flies higher, and
// is not drawn while the frisbee is out of sight in the pet's mouth (under the ground).
class GroundShade : public Behaviour {
 public:
  // A Ref, so when the frisbee is destroyed the shadow just stops updating.
  Ref<Transform> target;
  // Runs after the frame's Update calls, so the shadow uses the place the frisbee has already
  // moved to and does not lag a frame behind.
  void LateUpdate() override {
    Transform* t = target.get();
    auto* look = GetComponent<MeshRenderer>();
    if (!t || !look) return;
    const Vector3 p = t->position();
    look->SetEnabled(p.y > -1);
    // At ground level the size is 0.95, at height 2 about 0.56. The max keeps a height just below
    // zero from enlarging the shadow.
    const float size = 0.95f / (1 + 0.35f * std::max(0.0f, p.y));
    // Slightly above the ground, so the two surfaces do not flicker through each other.
    transform()->SetPosition({p.x, 0.012f, p.z});
    transform()->SetLocalScale({size, size, 1});
  }
};

void BuildFrisbee(GameObject* floor) {
  GameObject* frisbee = GameObject::Create("Frisbee");
  frisbee->transform()->SetPosition(kFrisbeeRest);
  // A finger-sized target round the thin disc.
  auto* hitBox = frisbee->AddComponent<BoxCollider>();
  // The box is 1.1 wide against the disc's 0.72. Raised by 0.15, it reaches from 0.1 below the
  // frisbee's origin to 0.4 above it.
  hitBox->size = {1.1f, 0.5f, 1.1f};
  hitBox->center = {0, 0.15f, 0};
  Piece(P::Cylinder, "Disc", frisbee, {0, 0, 0}, {0.72f, 0.025f, 0.72f}, Color::Hex(0xEE5253));
  // Each layer is narrower than the one under it and set a little higher, so all three colours
  // show from above.
  Piece(P::Cylinder, "Rim", frisbee, {0, 0.02f, 0}, {0.56f, 0.012f, 0.56f}, Color::Hex(0xFF7675));
  Piece(P::Cylinder, "Dot", frisbee, {0, 0.035f, 0}, {0.16f, 0.01f, 0.16f}, Color::white);
  auto* toy = frisbee->AddComponent<ToyFrisbee>();
  toy->floor = floor;
  toy->frisbeeshoot = ClipRegistry::Load("Sounds/Toy/FrisbeeShoot");
  toy->frisbeedown = ClipRegistry::Load("Sounds/Toy/FrisbeeDown");

  GameObject* shade = Primitives::CreateObject(P::Quad, "FrisbeeShade");
  // Lays the upright quad flat. GroundShade changes position and scale but not rotation, so it is
  // set once here.
  shade->transform()->SetEulerAngles({90, 0, 0});
  shade->transform()->SetPosition({kFrisbeeRest.x, 0.012f, kFrisbeeRest.z});
  auto look = Material::Create("Unlit/Transparent");
  look->SetMainTexture(ShadowDisc());
  shade->GetComponent<MeshRenderer>()->SetMaterial(look);
  // The shadow is not a child of the frisbee, as it would then tilt and rise with it; it follows
  // through this reference.
  shade->AddComponent<GroundShade>()->target = frisbee->transform();
}

// The reward effect over the room, and the end panel with its two choices.
void BuildRallyPanels(GameObject* uiRoot, MoveItemBall* game) {
  GameObject* effect = Group(uiRoot, "RallyEffect", {0, 120});
  effect->AddComponent<UIPanel>()->SetDepth(kRallyDepth);
  UIFactory::Sprite(effect, "Glow", "panel", {0, 0}, {260, 120}, 1);
  Icon(effect, "Coin", "coin", {-70, 0}, 72, 2);
  // The label is handed to the game, so the amount can be rewritten before the effect is shown.
  game->CoinNumber = Text(effect, "CoinNumber", "+ 10", {30, 0}, 44, true, 3, InterfaceArt::kOrange);
  effect->SetActive(false);
  game->PanelEffect = effect;

  GameObject* end = Group(uiRoot, "RallyEnd");
  // One step above the effect, so the end panel covers it if both are visible.
  end->AddComponent<UIPanel>()->SetDepth(kRallyDepth + 1);
  widgets::Veil(end);
  UIFactory::Sprite(end, "Card", "panel", {0, 0}, {400, 360}, 1);
  Icon(end, "Icon", "star", {0, 120}, 64, 3);
  Text(end, "Title", "Great heading!", {0, 62}, 30, true, 3);
  Text(end, "Line", "Watch a video to double your coins.", {0, 20}, 18, false, 3);
  // Both buttons share this Ref: one asks for the video, the other closes the round without it.
  Ref<MoveItemBall> self(game);
  UIButton* twice = UIFactory::Button(end, "Double", {0, -50}, {240, 68}, {}, "button_orange", 4);
  Icon(twice->gameObject(), "Icon", "bofang", {-70, 0}, 40, 5);
  Text(twice->gameObject(), "Caption", "Double", {22, 0}, 26, true, 5, Color::white);
  On(twice, self, [](MoveItemBall& g, GameObject*) { g.WatchTvForReward(); });
  UIButton* take = UIFactory::Button(end, "Take", {0, -132}, {240, 68}, {}, "button_green", 4);
  Icon(take->gameObject(), "Icon", "coin", {-70, 0}, 40, 5);
  Text(take->gameObject(), "Caption", "Take", {22, 0}, 26, true, 5, Color::white);
  On(take, self, [](MoveItemBall& g, GameObject*) { g.Cancel(); });
  end->SetActive(false);
  game->PanelEnd = end;
}

void BuildHeadingBall(GameObject* uiRoot) {
  GameObject* ball = GameObject::Create("Ball");
  ball->layer = LayerMask::NameToLayer("Item");
  ball->transform()->SetPosition(kBallIdle);
  ball->AddComponent<SphereCollider>()->radius = 0.3f;
  ball->AddComponent<Rigidbody>()->SetMass(0.3f);
  // The visible sphere is a child, so the spin turns only it and its bands, while the ring and the
  // arrow on the ball keep their own direction. Its scale of 0.6 is a diameter and matches the
  // collider's radius of 0.3.
  GameObject* mesh = Piece(P::Sphere, "Mesh", ball, {0, 0, 0}, {0.6f, 0.6f, 0.6f}, Color::Hex(0x54A0FF));
  // Sizes are relative to the mesh. At 1.02 the bands stand out just past the sphere's surface, so
  // they are seen as stripes.
  Piece(P::Sphere, "Band", mesh, {0, 0, 0}, {1.02f, 0.3f, 1.02f}, Color::white);
  Piece(P::Sphere, "Band2", mesh, {0, 0, 0}, {0.3f, 1.02f, 1.02f}, Color::Hex(0xFECA57));
  auto* spin = mesh->AddComponent<TweenRotation>();
  spin->from = {0, 0, 0};
  // A full turn ends where it began, so the loop has no visible jump.
  spin->to = {360, 0, 0};
  spin->duration = 0.6f;
  spin->style = Tweener::Style::Loop;
  // Off until the game switches it on through BallRotate.
  spin->SetEnabled(false);

  GameObject* circle = Primitives::CreateObject(P::Quad, "Circle");
  circle->transform()->SetParent(ball->transform(), false);
  // The ring's band lies at 0.82 of half this size, about 0.45 from the centre, and so encircles
  // the ball of radius 0.3.
  circle->transform()->SetLocalScale({1.1f, 1.1f, 1});
  auto ring = Material::Create("Particles/Alpha Blended");
  ring->SetMainTexture(Ring());
  circle->GetComponent<MeshRenderer>()->SetMaterial(ring);
  circle->SetActive(false);

  // A bobbing arrow over the ball until the first launch.
  GameObject* hand = GameObject::Create("GuideHand", ball->transform());
  GameObject* arrow = GameObject::Create("Arrow", hand->transform());
  arrow->transform()->SetLocalPosition({0, 0.75f, 0});
  // The two bars lean 40 degrees in opposite directions and meet at the bottom, forming the head
  // of an arrow that points down at the ball.
  GameObject* left = Piece(P::Cube, "Left", arrow, {-0.09f, 0.09f, 0}, {0.07f, 0.28f, 0.07f}, Color::white);
  left->transform()->SetLocalEulerAngles({0, 0, 40});
  GameObject* right = Piece(P::Cube, "Right", arrow, {0.09f, 0.09f, 0}, {0.07f, 0.28f, 0.07f}, Color::white);
  right->transform()->SetLocalEulerAngles({0, 0, -40});
  Piece(P::Cube, "Stem", arrow, {0, 0.3f, 0}, {0.07f, 0.4f, 0.07f}, Color::white);
  // Moves the arrow within the hand object, so the bobbing adds to the ball's own position. It
  // starts from the 0.75 at which the arrow was placed.
  auto* bob = arrow->AddComponent<TweenPosition>();
  bob->from = {0, 0.75f, 0};
  bob->to = {0, 0.95f, 0};
  bob->duration = 0.5f;
  bob->style = Tweener::Style::PingPong;
  hand->SetActive(false);

  auto* game = ball->AddComponent<MoveItemBall>();
  game->Ball = ball->transform();
  game->BallIdle = Point("BallIdle", kBallIdle)->transform();
  game->BallPos = Point("BallPos", kBallLaunch)->transform();
  game->BallEndPos = Point("BallEndPos", kBallHeading)->transform();
  game->BallRotate = spin;
  game->Circle = circle;
  game->CircleRender = circle->GetComponent<MeshRenderer>();
  game->Color0 = Color(1, 1, 1, 0.5f);
  game->Color1 = Color::Hex(0xEE5253);
  game->Color2 = Color::Hex(0xFECA57);
  game->Color3 = Color::Hex(0x2ECC71);
  game->BounceAudio = ClipRegistry::Load("Sounds/Toy/Bounce");
  game->DogAudio1 = PetSounds::Load("Sounds/Pet/HappyBark");
  game->DogAudio2 = PetSounds::Load("Sounds/Pet/Whine");
  game->RewardAudio = ClipRegistry::Load("Sounds/PurchaseChime");
  // The camera is optional here: without a tagged one the field keeps its initial value.
  if (GameObject* cam = GameObject::FindWithTag("MainCamera")) game->MainCamera = cam->transform();
  game->GuideHand = hand;
  // Short, low lobs that stay on screen.
  game->time = 2;
  game->g = -2;
  auto* ad = ball->AddComponent<RewardedContinue>();
  ad->what = "Rally double";
  // When the reward is granted the offer calls DoubleReward; the game in turn holds the offer so
  // it can start it.
  ad->OnContinue(game, &MoveItemBall::DoubleReward);
  game->offer = ad;
  // Comes last, since the panels fill in fields of the game and bind their buttons to it.
  BuildRallyPanels(uiRoot, game);
}

}  // namespace

void BuildGardenToys() {
  // Both toys look up their surroundings by name, so the garden's floor and the interface root
  // must have been built before this is called.
  BuildFrisbee(GameObject::Find("floorbox"));
  BuildHeadingBall(GameObject::Find("UI Root"));
}

}  // namespace content
