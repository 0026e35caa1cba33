/*
 * Builds the animated props of the living room and the garden from primitives and computed
 * pictures, and gives each to the component that drives it. Two public functions are the way in;
 * the helpers above them each make one prop, placing its pieces with Part and Empty. The helpers
 * share no variables: they meet the room through objects found by name or tag, such as "UI Root",
 * "GiftBoxPlace" and the main camera. Those must therefore exist before either function is called.
 * A missing one leads to a fallback position, a logged warning or a skipped step, and the
 * remaining props are still built.
 */
#include "content/scenes/RoomProps.h"

#include <cmath>
#include <memory>
#include <string>

#include "Decoration/Bird.h"
#include "Decoration/PlanarReflectionManager.h"
#include "Decoration/ScrollingUVs.h"
#include "Decoration/Swarm.h"
#include "Decoration/SwarmCenter.h"
#include "Util/ClockControl.h"
#include "Util/SkyManager.h"
#include "Util/TouchGift.h"
#include "content/ui/GiftOfferBuilder.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenRotation.h"

namespace content {
namespace {

using namespace engine;
using P = PrimitiveType;

// Position, turn and scale are all local to the parent, because SetParent is told not to keep the
// world placement. With a null parent the piece becomes a scene root and `pos` is its world
// position, as for the stream.
GameObject* Part(P type, const std::string& name, GameObject* parent, Vector3 pos, Vector3 scale, Color color,
                 Vector3 euler = {0, 0, 0}) {
  GameObject* go = Primitives::CreateObject(type, name);
  go->transform()->SetParent(parent ? parent->transform() : nullptr, false);
  go->transform()->SetLocalPosition(pos);
  go->transform()->SetLocalEulerAngles(euler);
  go->transform()->SetLocalScale(scale);
  go->GetComponent<MeshRenderer>()->material()->SetColor(color);
  return go;
}

// Draws nothing itself and keeps unit scale, so it serves as a pivot: pieces hung below it swing
// about this point when it turns, as the clock hands and the bird's wings do.
GameObject* Empty(const std::string& name, GameObject* parent, Vector3 pos) {
  GameObject* go = GameObject::Create(name, parent ? parent->transform() : nullptr);
  go->transform()->SetLocalPosition(pos);
  return go;
}

// ---- the gift box ----

// A wrapped present on the floor at `place`: it drops in from above, and its box ("Box") sways
// from side to side while it shakes. Its tap target is a trigger box, so neither the pet nor the
// toys bump into it.
void MakeGiftBox(Vector3 place) {
  // Two nested objects keep the two motions apart: the entrance tween moves the root, while the
  // shake turns only "Box" below it. On a single object the sway would also tilt the tap target.
  GameObject* root = Empty("GiftBox", nullptr, place);
  auto* entrance = root->AddComponent<TweenPosition>();
  entrance->from = place + Vector3(0, 4, 0);
  entrance->to = place;
  entrance->duration = 0.6f;
  entrance->ease = Ease::OutBack;
  // Both tweens are added switched off, so neither plays merely because the box was built; they
  // run once something enables them.
  entrance->SetEnabled(false);

  GameObject* box = Empty("Box", root, {0, 0, 0});
  box->transform()->SetLocalScale({0.8f, 0.8f, 0.8f});
  const Color wrap = Color::Hex(0xFF9F43), ribbon = Color::Hex(0xEE5253);
  Part(P::Cube, "Body", box, {0, 0.45f, 0}, {0.9f, 0.9f, 0.9f}, wrap);
  Part(P::Cube, "Lid", box, {0, 0.95f, 0}, {1.0f, 0.18f, 1.0f}, Color::Lerp(wrap, Color::white, 0.15f));
  Part(P::Cube, "RibbonX", box, {0, 0.5f, 0}, {0.94f, 0.98f, 0.16f}, ribbon);
  Part(P::Cube, "RibbonZ", box, {0, 0.5f, 0}, {0.16f, 0.98f, 0.94f}, ribbon);
  for (float s : {-1.0f, 1.0f})
    Part(P::Sphere, "Bow", box, {s * 0.16f, 1.12f, 0}, {0.3f, 0.2f, 0.2f}, ribbon, {0, 0, s * 30});
  auto* shake = box->AddComponent<TweenRotation>();
  shake->from = {0, 0, -7};
  shake->to = {0, 0, 7};
  shake->duration = 0.12f;
  shake->style = Tweener::Style::PingPong;
  shake->SetEnabled(false);

  // Sits on the root, so it stays upright while the box sways. It reaches from y = -0.05 to 1.05,
  // a little beyond the drawn box, whose lid tops out at (0.95 + 0.09) * 0.8 = 0.83 with the bow
  // above it.
  auto* col = root->AddComponent<BoxCollider>();
  col->isTrigger = true;
  col->center = {0, 0.5f, 0};
  col->size = {0.9f, 1.1f, 0.9f};

  auto* gift = root->AddComponent<TouchGift>();
  gift->Child = box;
  gift->Col = col;
}

// The box is made first and does not depend on the interface: without a "UI Root" the present
// still stands in the room, and only the offer panel is left out, with a warning.
void MakeGiftOffer(Vector3 place) {
  MakeGiftBox(place);
  if (GameObject* ui = GameObject::Find("UI Root")) {
    BuildGiftOffer(ui);
  } else {
    Log::Warning("[RoomProps] the room has no interface for the gift offer");
  }
}

// ---- the wall clock ----

// A hand turns about the wall's normal and points along its local +z (see ClockControl).
GameObject* Hand(GameObject* clock, const std::string& name, float length, float width, Color color, float depth,
                 float angle) {
  // A larger `depth` brings the hand further out from the wall, since the room lies toward -z. The
  // hour, minute and second hands use 0.12, 0.14 and 0.16, so they are layered in that order in
  // front of the face.
  GameObject* hand = Empty(name, clock, {0, 0, -depth});
  // The bar starts 0.08 behind the pivot, giving the hand a short tail: the hour hand of length
  // 0.3 runs from -0.08 to 0.22.
  Part(P::Cube, "Bar", hand, {0, 0, length / 2 - 0.08f}, {width, 0.03f, length}, color);
  // This is a world rotation, which suits a clock that is itself not turned. An angle of 270
  // points straight up and smaller angles go clockwise, so a hand d degrees past twelve needs 270
  // - d: ten o'clock is 270 - 300 = -30, and ten minutes is 270 - 60 = 210.
  hand->transform()->SetRotation(Euler({angle, -90, -90}));
  return hand;
}

void MakeWallClock(Vector3 pos) {
  GameObject* clock = Empty("WallClock", nullptr, pos);
  Part(P::Cylinder, "Rim", clock, {0, 0, 0}, {1.2f, 0.05f, 1.2f}, Color::Hex(0x8A5A30), {90, 0, 0});
  Part(P::Cylinder, "Face", clock, {0, 0, -0.04f}, {1.06f, 0.05f, 1.06f}, Color::Hex(0xFFF6E5), {90, 0, 0});
  for (int i = 0; i < 12; ++i) {
    // Measured clockwise from twelve, hence sine for x and cosine for y: i = 0 lands at (0, 0.44)
    // on top and i = 3 at (0.44, 0) on the right. Every third mark is the larger one.
    const float a = static_cast<float>(i) * 30 * Mathf::Deg2Rad;
    const float big = i % 3 == 0 ? 0.08f : 0.045f;
    Part(P::Cube, "Mark", clock, {0.44f * std::sin(a), 0.44f * std::cos(a), -0.1f}, {big, big, 0.02f},
         Color::Hex(0x4A3428));
  }
  auto* control = clock->AddComponent<ClockControl>();
  // At rest (until the first second has passed) the clock shows ten past ten.
  control->hour_obj = Hand(clock, "Hour", 0.3f, 0.08f, Color::Hex(0x4A3428), 0.12f, 270 - 30 * 10);
  control->miute_obj = Hand(clock, "Minute", 0.44f, 0.06f, Color::Hex(0x4A3428), 0.14f, 270 - 6 * 10);
  control->sceond_obj = Hand(clock, "Second", 0.46f, 0.025f, Color::Hex(0xEE5253), 0.16f, 270);
  Part(P::Sphere, "Pin", clock, {0, 0, -0.18f}, {0.08f, 0.08f, 0.04f}, Color::Hex(0xEE5253));
}

// ---- the floor reflection ----

// The floor's own pictures and what lies flat on it are left out of the mirror image: seen from
// below they would cover everything.
void AddFloorReflection(const std::string& floorName, float factor) {
  GameObject* cam = GameObject::FindWithTag("MainCamera");
  GameObject* floor = GameObject::Find(floorName);
  // Checked before anything is changed, so a room lacking either object keeps its layers as they
  // were.
  if (!cam || !floor) {
    Log::Warning("[RoomProps] no camera or floor for the reflection");
    return;
  }
  // The same index marks the objects and forms the mask below, so the two must stay in step. The
  // mask holds one bit per layer: index 4 would give 16.
  const int hidden = LayerMask::NameToLayer("Water");
  for (const char* name : {"FloorFront", "Rug"})
    if (GameObject* go = GameObject::Find(name)) go->layer = hidden;
  if (Transform* surface = floor->transform()->Find("Surface")) surface->gameObject()->layer = hidden;
  auto* mirror = cam->AddComponent<PlanarReflectionManager>();
  mirror->m_ReflectionPlane = floor;
  mirror->m_FloorMaterial = Material::Create("FX/Mirror Reflection");
  mirror->m_ReflectionFactor = factor;
  mirror->m_HiddenLayers = 1 << hidden;
}

// ---- the sky ----

// A wide picture of the sky for the panoramic sky: deep blue above, pale at the horizon, soft
// clouds round the middle.
std::shared_ptr<Texture2D> SkyPicture() {
  constexpr int w = 256, h = 128;
  auto t = std::make_shared<Texture2D>(w, h);
  const Color top = Color::Hex(0x4FA3F7), horizon = Color::Hex(0xCDEBFF), ground = Color::Hex(0x8FD3FF);
  struct Puff {
    float x, y, rx, ry;
  };
  // Each puff is a centre and two radii in pixels. All the centres lie above the middle row, 64,
  // so the clouds stand over the horizon.
  const Puff puffs[] = {{30, 78, 22, 7},  {52, 82, 16, 6},  {100, 74, 26, 8}, {150, 86, 18, 6},
                        {175, 80, 24, 7}, {215, 76, 20, 6}, {240, 88, 14, 5}, {120, 96, 12, 4}};
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const float v = static_cast<float>(y) / (h - 1);
      // The lower half is one flat colour. Above it the blend factor grows from 0 at the middle to
      // 1.1 at the top row, passing 1 near v = 0.955, so the full deep blue is reached slightly
      // below the top.
      Color c = v < 0.5f ? ground : Color::Lerp(horizon, top, (v - 0.5f) * 2.2f);
      for (const Puff& p : puffs) {
        float dx = std::fabs(static_cast<float>(x) - p.x);
        // For example, from x = 250 to the puff at 30 the direct distance is 220, but across the
        // seam it is 256 - 220 = 36.
        dx = std::min(dx, w - dx);  // the picture wraps round
        const float d = (dx * dx) / (p.rx * p.rx) + std::pow(static_cast<float>(y) - p.y, 2.0f) / (p.ry * p.ry);
        // d is the squared distance in units of the radii: 0 at the centre, 1 on the rim. The
        // white falls from 0.85 to 0, staying dense until near the edge: halfway out d = 0.25 and
        // it is still about 0.80. Overlapping puffs add up, because each blends over the colour
        // left by the one before.
        if (d < 1) c = Color::Lerp(c, Color::white, 0.85f * (1 - d * d));
      }
      t->SetPixel(x, y, c);
    }
  }
  t->Apply();
  return t;
}

void MakeSky() {
  auto sky = Material::Create("Skybox/Panoramic");
  sky->SetMainTexture(SkyPicture());
  RenderSettings::SetSkybox(sky);
  // Setting the skybox alone is not enough: the camera must also clear to it. The tagged object
  // has to carry a Camera, as the result is used unchecked.
  if (GameObject* cam = GameObject::FindWithTag("MainCamera"))
    cam->GetComponent<Camera>()->clearFlags = CameraClearFlags::Skybox;
  auto* turn = GameObject::Create("Sky")->AddComponent<SkyManager>();
  // The very material set as the skybox, so that what is done to it here shows in the scene's sky.
  turn->SkyMaterial = sky;
  turn->RotateSpeed = 0.02f;
}

// ---- the birds ----

// A bird's flight: a choosing state tagged "NewAnim", then one of three variants chosen by
// "AnimNum" (flapping, gliding, a quick flutter), back to choosing after each.
std::shared_ptr<AnimatorController> BirdController() {
  auto wings = [](const std::string& name, float period, float lift, int beats) {
    auto clip = std::make_shared<AnimationClip>(name);
    std::vector<std::pair<float, Vector3>> left, right;
    // Keys fall every half period and alternate between +lift and -lift. Their number is odd, so a
    // clip ends in the pose it began with: "Flap" has 9 keys over 4 * 0.5 = 2 seconds.
    for (int i = 0; i <= beats * 2; ++i) {
      const float t = static_cast<float>(i) * period / 2;
      const float a = i % 2 ? -lift : lift;
      left.push_back({t, {0, 0, a}});
      // The opposite sign mirrors the left wing, so both tips rise and fall together.
      right.push_back({t, {0, 0, -a}});
    }
    clip->SetRotationKeys("WingL", left, AnimationCurve::Interpolation::Smooth);
    clip->SetRotationKeys("WingR", right, AnimationCurve::Interpolation::Smooth);
    return clip;
  };
  auto choose = std::make_shared<AnimationClip>("Choose");
  // The clip has no keys, so its length is given outright; the exit time of 1 below is measured
  // against it.
  choose->SetLength(0.1f);
  auto c = std::make_shared<AnimatorController>("Bird");
  c->AddParameter("AnimNum", AnimatorControllerParameterType::Int);
  auto& pick = c->AddState("Choose", choose);
  pick.tag = "NewAnim";
  const char* names[] = {"Flap", "Glide", "Flutter"};
  c->AddState(names[0], wings(names[0], 0.5f, 35, 4));
  c->AddState(names[1], wings(names[1], 2.0f, 8, 1));
  c->AddState(names[2], wings(names[2], 0.22f, 45, 6));
  for (int i = 0; i < 3; ++i) {
    // The conditions cover 0, 1 and 2 only; with any other "AnimNum" the bird stays in the
    // choosing state.
    pick.AddTransition(names[i]).SetExitTime(1).Equals("AnimNum", i).SetDuration(0.05f);
    c->layer(0).FindState(names[i])->AddTransition("Choose").SetExitTime(1).SetDuration(0.05f);
  }
  return c;
}

void MakeBirds() {
  GameObject* center = Empty("Birds", nullptr, {-2.5f, 7.5f, 109});
  center->AddComponent<SwarmCenter>()->speed = 14;
  GameObject* bird = Empty("BirdTemplate", center, {0, 0, 0});
  const Color feathers = Color::Hex(0x4A3428);
  Part(P::Sphere, "Body", bird, {0, 0, 0}, {0.35f, 0.3f, 0.6f}, feathers);
  Part(P::Sphere, "Head", bird, {0, 0.08f, 0.32f}, {0.24f, 0.24f, 0.24f}, feathers);
  Part(P::Cube, "Beak", bird, {0, 0.06f, 0.46f}, {0.06f, 0.06f, 0.12f}, Color::Hex(0xFECA57));
  for (float s : {-1.0f, 1.0f}) {
    // The names must match the ones the wing clips key. The empty is the shoulder joint: the
    // feathers are 0.8 long and centred 0.4 out, so their inner edge lies on it and the wing beats
    // from the body.
    GameObject* wing = Empty(s < 0 ? "WingL" : "WingR", bird, {s * 0.12f, 0.05f, 0});
    Part(P::Cube, "Feathers", wing, {s * 0.4f, 0, 0}, {0.8f, 0.04f, 0.34f}, feathers);
  }
  bird->AddComponent<Animator>()->SetController(BirdController());
  auto* flight = bird->AddComponent<Bird>();
  flight->speedX = 40;
  flight->speedY = 70;
  flight->speedZ = 55;
  flight->amplitudeX = 0.02f;
  flight->amplitudeY = 0.03f;
  flight->amplitudeZ = 0.02f;
  // Serves only as the pattern given to the flock below, so it is kept inactive and does not
  // appear as an extra bird.
  bird->SetActive(false);

  // The flock circles the centre at a radius of 7.
  GameObject* swarm = Empty("Swarm", center, {7, 0, 0});
  auto* flock = swarm->AddComponent<Swarm>();
  flock->bird = bird;
  flock->birdsCount = 5;
  flock->swarmRadius = 3;
  flock->birdsDistance = 0.75f;
  flock->amplitude = 0.6f;
  flock->speed = 60;
}

// ---- the stream ----

std::shared_ptr<Texture2D> Ripples() {
  constexpr int n = 64;
  auto t = std::make_shared<Texture2D>(n, n);
  const Color deep = Color::Hex(0x54A0FF), light = Color::Hex(0x9FD8FF);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      // The outer sine repeats about every 31 pixels of x, giving two bands per tile, and the
      // inner one bends them by up to 6 pixels. The 0.75 threshold leaves roughly a quarter of
      // each wave light, a stripe some 7 pixels wide.
      const float wave = std::sin((static_cast<float>(x) + 6 * std::sin(static_cast<float>(y) * 0.3f)) * 0.2f);
      t->SetPixel(x, y, wave > 0.75f ? light : deep);
    }
  t->Apply();
  return t;
}

void MakeStream() {
  // The top face lies at y = -0.04 + 0.05 = 0.01, a hair above zero. White leaves the colours of
  // the ripple picture untinted.
  GameObject* stream = Part(P::Cube, "Stream", nullptr, {-5, -0.04f, 118.5f}, {70, 0.1f, 3}, Color::white);
  auto m = stream->GetComponent<MeshRenderer>()->material();
  m->SetMainTexture(Ripples());
  // 24 repeats over a length of 70 make tiles about 2.9 long, nearly square against the width of
  // 3. The scroll below moves only along this repeated direction, so the water flows lengthwise.
  m->SetMainTextureScale({24, 1});
  auto* scroll = stream->AddComponent<ScrollingUVs>();
  scroll->uvAnimationRate = {0.25f, 0};
  scroll->ScrollBump = false;
}

}  // namespace

// Call it once the shell and the interface stand: the gift's place, the floor, its flat coverings
// and the camera are all looked up here and not searched for again.
void AddLivingRoomProps() {
  GameObject* place = GameObject::Find("GiftBoxPlace");
  MakeGiftOffer(place ? place->transform()->position() : Vector3(-8.5f, 0, -3.5f));
  MakeWallClock({-3.0f, 6.45f, 4.85f});
  AddFloorReflection("Floor_Wood", 0.28f);
}

// Needs the interface for the gift offer and the main camera for the sky; the birds and the stream
// look nothing up and use fixed world positions.
void AddGardenProps() {
  MakeGiftOffer({-6.8f, 0, 92.5f});
  MakeSky();
  MakeBirds();
  MakeStream();
}

}  // namespace content
