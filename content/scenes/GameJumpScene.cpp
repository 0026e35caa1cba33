/*
 * Builds a 3D hopping game in which a dog leaps across lanes of platforms: synthesised sounds,
 * models put together from primitive shapes, animation controllers, inactive templates, service
 * objects and the interface. BuildGameJump makes the sparkle template before the player that holds
 * it, and the player before the manager that points to it. Manager, player and HUD refer to one
 * another, so their pointers are filled in once all three exist. The interface comes last and
 * hands its panels and labels to the HUD. Afterwards this code runs only through button handlers,
 * which reach the HUD through a Ref.
 */
#include "content/scenes/GameJumpScene.h"

#include <memory>
#include <string>
#include <vector>

#include "GameManager/AudioManager.h"
#include "LittleGame/GameJump/CameraController.h"
#include "LittleGame/GameJump/CoinManager.h"
#include "LittleGame/GameJump/FirstPlaneController.h"
#include "LittleGame/GameJump/GameJumpManager.h"
#include "LittleGame/GameJump/GoldController.h"
#include "LittleGame/GameJump/PlaneController.h"
#include "LittleGame/GameJump/PlayerController.h"
#include "LittleGame/GameJump/PlayerInvisibleDetector.h"
#include "LittleGame/GameJump/ScoreManager.h"
#include "LittleGame/GameJump/SoundManager.h"
#include "LittleGame/GameJump/SpawnerController.h"
#include "LittleGame/GameJump/UIManager.h"
#include "content/scenes/LittleGameScenes.h"
#include "content/scenes/SceneParts.h"
#include "content/ui/InterfaceArt.h"
#include "content/ui/WidgetParts.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/widgets/UIButton.h"
#include "engine/ui/widgets/UIEventListener.h"
#include "engine/ui/widgets/UIFactory.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/widgets/UIPanel.h"
#include "engine/ui/widgets/UISprite.h"

namespace content {
namespace {

using namespace engine;
using Trovan::CoinManager;
using Trovan::ScoreManager;
using Trovan::SoundManager;
using widgets::Group;
using widgets::Icon;
using widgets::On;
using widgets::Text;
using Art = InterfaceArt;
using P = PrimitiveType;

// Platforms are this thick, their pivot in the middle, so every top lies at kPlaneTop.
constexpr float kPlaneThickness = 0.6f;
constexpr float kPlaneTop = kPlaneThickness / 2;
constexpr float kPlaneDepth = 2;
// HopController and DogController both time their clips by this value, so the leap of the body and
// the tuck of the legs begin and end together. Change it here, not in one clip.
constexpr float kHopSeconds = 0.36f;

const Color kSky = Color::Hex(0xCDEBFF);
const Color kSea = Color::Hex(0x7FC8F8);

// ---- sounds ----

std::shared_ptr<AudioClip> JumpSound() {
  // The pitch climbs from 320 to 760 Hz in 0.16 s, and the remaining 0.04 s of the clip lets it
  // fade.
  Synth s(0.2f);
  s.Glide(0, 0.16f, 320, 760, 0.5f, Waveform::Triangle, {0.004f, 0.05f, 0.5f, 0.08f});
  s.Normalize(0.5f);
  return s.ToClip("JumpHop");
}

// The notes start 0.07 s apart and overlap, so the level is normalised only after both are mixed.
std::shared_ptr<AudioClip> CoinSound() {
  Synth s(0.45f);
  s.Chime(0, Synth::NoteFrequency(15), 0.5f, 0.25f);      // C6
  s.Chime(0.07f, Synth::NoteFrequency(22), 0.5f, 0.35f);  // G6
  s.Normalize(0.55f);
  return s.ToClip("JumpCoin");
}

// Note numbers are semitones from A4, so 3, -2 and -9 are C5, G4 and C4, a falling line. The first
// two last 0.16 s and start 0.2 s apart, leaving a gap of 0.04 s; the last ends at 0.7 s, inside
// the 0.9 s clip.
std::shared_ptr<AudioClip> GameOverSound() {
  Synth s(0.9f);
  const SoundEnvelope env{0.01f, 0.05f, 0.6f, 0.12f};
  s.Tone(0, 0.16f, Synth::NoteFrequency(3), 0.5f, Waveform::Triangle, env);
  s.Tone(0.2f, 0.16f, Synth::NoteFrequency(-2), 0.5f, Waveform::Triangle, env);
  s.Tone(0.4f, 0.3f, Synth::NoteFrequency(-9), 0.5f, Waveform::Triangle, env);
  s.Normalize(0.5f);
  return s.ToClip("JumpGameOver");
}

std::shared_ptr<AudioClip> ButtonSound() {
  Synth s(0.05f);
  s.Noise(0, 0.02f, 0.5f, {0.001f, 0.012f, 0, 0.01f}, 3000, 17);
  s.Normalize(0.4f);
  return s.ToClip("JumpButton");
}

std::shared_ptr<AudioClip> TickSound() {
  Synth s(0.08f);
  s.Tone(0, 0.05f, 1320, 0.4f, Waveform::Sine, {0.002f, 0.03f, 0, 0.02f});
  s.Normalize(0.35f);
  return s.ToClip("JumpTick");
}

// ---- shapes ----

std::shared_ptr<Material> Paint(Color c) {
  // The default material is copied before it is coloured. Setting the colour on the original would
  // repaint everything else that uses it. Each call gives a new material, so one part can change
  // colour without the others.
  auto m = std::make_shared<Material>(*Primitives::DefaultMaterial());
  m->SetColor(c);
  return m;
}

// A primitive mesh stretched to `size`, so that the object carrying it keeps a scale of 1 and
// whatever rides on it (a coin, the figure) keeps its own shape.
std::shared_ptr<Mesh> SizedMesh(P type, Vector3 size) {
  // The scaled vertices are written back into the mesh that Build returned, so this relies on
  // Build giving a new mesh at each call. Normals are not touched here: they stay right for boxes
  // and for cylinders stretched equally in x and z, which are the shapes sized in this scene. A
  // sphere stretched unevenly would need new ones.
  auto mesh = Primitives::Build(type);
  std::vector<Vector3> vertices = mesh->vertices();
  for (Vector3& v : vertices) v *= size;
  mesh->SetVertices(std::move(vertices));
  return mesh;
}

// A shape object under `parent` that shows `mesh` in `color` (no collider).
GameObject* Solid(const std::string& name, GameObject* parent, std::shared_ptr<Mesh> mesh, Vector3 pos, Color color) {
  // The object starts as a cube whatever it will show, and its mesh is then replaced. Without a
  // parent, `pos` is a world position; with one, it is relative to that parent.
  GameObject* go = Primitives::CreateObject(P::Cube, name);
  if (parent) go->transform()->SetParent(parent->transform(), false);
  go->transform()->SetLocalPosition(pos);
  go->GetComponent<MeshFilter>()->sharedMesh = std::move(mesh);
  go->GetComponent<MeshRenderer>()->SetSharedMaterial(Paint(color));
  return go;
}

// A scaled primitive part of a model (a leaf: nothing rides on it).
GameObject* Part(P type, const std::string& name, GameObject* parent, Vector3 pos, Vector3 scale, Color color,
                 Vector3 euler = {0, 0, 0}) {
  GameObject* go = Primitives::CreateObject(type, name);
  // The parent is set first, without keeping the world position, so the position, angles and scale
  // that follow are all relative to it.
  go->transform()->SetParent(parent->transform(), false);
  go->transform()->SetLocalPosition(pos);
  go->transform()->SetLocalEulerAngles(euler);
  go->transform()->SetLocalScale(scale);
  go->GetComponent<MeshRenderer>()->SetSharedMaterial(Paint(color));
  return go;
}

// ---- the figure ----

// The hop: the body rises and lands over the clip, stretched on the way up and squashed at the
// landing; the clip's end is the landing.
std::shared_ptr<AnimatorController> HopController(std::shared_ptr<AnimationClip>& hopClip) {
  const float t = kHopSeconds;
  auto idle = std::make_shared<AnimationClip>("PlayerIdle");
  idle->wrapMode = WrapMode::Loop;
  // The rest clip also holds the position at zero, so the body is back on the ground in this state
  // even if a hop was left early.
  idle->SetPositionKeys("Body", {{0, {0, 0, 0}}, {1, {0, 0, 0}}});
  idle->SetScaleKeys("Body", {{0, {1, 1, 1}}, {0.5f, {1.03f, 0.97f, 1.03f}}, {1, {1, 1, 1}}},
                     AnimationClip::Interpolation::Smooth);
  auto hop = std::make_shared<AnimationClip>("PlayerJump");
  // The peak of 1.4 units comes at half time, 0.18 s. Only "Body" moves; the player object and its
  // collider are not raised by this clip.
  hop->SetPositionKeys("Body", {{0, {0, 0, 0}}, {t * 0.5f, {0, 1.4f, 0}}, {t, {0, 0, 0}}},
                       AnimationClip::Interpolation::Smooth);
  // The squashed pose is the key at time 0, as the push off the ground. The body is tallest at
  // 0.09 s and has its normal shape from 0.27 s, so it joins the rest pose without a jump in size.
  hop->SetScaleKeys(
      "Body", {{0, {1.1f, 0.85f, 1.1f}}, {t * 0.25f, {0.92f, 1.12f, 0.92f}}, {t * 0.75f, {1, 1, 1}}, {t, {1, 1, 1}}},
      AnimationClip::Interpolation::Smooth);
  hop->SetLength(t);
  // The event sits on the very last instant, 0.36 s, and is sent by name, so the receiving method
  // has to be called exactly "OnAnimationEnd".
  hop->AddEvent(t, "OnAnimationEnd");
  // The clip is passed out as well, because PlayerController needs it next to the controller that
  // plays it.
  hopClip = hop;

  auto c = std::make_shared<AnimatorController>("JumpPlayer");
  // The trigger, the state and the transition all take the clip's own name, "PlayerJump". Whoever
  // holds the clip can therefore start the hop, and a new clip name carries through by itself.
  c->AddParameter(hop->name, AnimatorControllerParameterType::Trigger);
  AnimatorState& rest = c->AddState("Idle", idle);
  rest.AddTransition(hop->name).If(hop->name);
  // Exit time 1 means the end of the clip, so the way back to "Idle" needs no condition.
  c->AddState(hop->name, hop).AddTransition("Idle").SetExitTime(1);
  return c;
}

// The dog's own moves: a wagging tail at rest, legs tucked in a hop.
std::shared_ptr<AnimatorController> DogController() {
  // This controller runs on the dog, apart from the one that moves the body, and its trigger is
  // "Jump", not "PlayerJump". A hop has to set off both. The paths in the clips are the names of
  // the dog's direct children, so they must match those given in MakeDog.
  auto wag = std::make_shared<AnimationClip>("DogIdle");
  wag->wrapMode = WrapMode::Loop;
  wag->SetRotationKeys("Tail", {{0, {-40, -25, 0}}, {0.25f, {-40, 25, 0}}, {0.5f, {-40, -25, 0}}},
                       AnimationClip::Interpolation::Smooth);
  auto tuck = std::make_shared<AnimationClip>("DogJump");
  const float t = kHopSeconds;
  // Front legs swing by -50 degrees and hind legs by +50, furthest at 0.4 * 0.36 = 0.144 s. The
  // rest clip has no keys for legs or ears, so this clip has to end with them in their resting
  // pose.
  for (const char* leg : {"LegFL", "LegFR"})
    tuck->SetRotationKeys(leg, {{0, {0, 0, 0}}, {t * 0.4f, {-50, 0, 0}}, {t, {0, 0, 0}}},
                          AnimationClip::Interpolation::Smooth);
  for (const char* leg : {"LegBL", "LegBR"})
    tuck->SetRotationKeys(leg, {{0, {0, 0, 0}}, {t * 0.4f, {50, 0, 0}}, {t, {0, 0, 0}}},
                          AnimationClip::Interpolation::Smooth);
  tuck->SetRotationKeys("Tail", {{0, {-40, 0, 0}}, {t * 0.5f, {-75, 0, 0}}, {t, {-40, 0, 0}}});
  // The first and last angles repeat the pose set in MakeDog: the left ear has side -1, so its
  // roll is -20 * -1 = 20 degrees. Change both places together, or the ears will snap at each hop.
  tuck->SetRotationKeys("EarL", {{0, {0, 0, 20}}, {t * 0.5f, {0, 0, 55}}, {t, {0, 0, 20}}});
  tuck->SetRotationKeys("EarR", {{0, {0, 0, -20}}, {t * 0.5f, {0, 0, -55}}, {t, {0, 0, -20}}});

  auto c = std::make_shared<AnimatorController>("JumpDog");
  c->AddParameter("Jump", AnimatorControllerParameterType::Trigger);
  c->AddState("Idle", wag).AddTransition("Jump").If("Jump");
  c->AddState("Jump", tuck).AddTransition("Idle").SetExitTime(1);
  return c;
}

// A small dog facing +z: its torso carries the out-of-view detector.
GameObject* MakeDog(GameObject* body) {
  const Color coat = Color::Hex(0xE8B77D), dark = Color::Hex(0x9C6B3F), muzzle = Color::Hex(0xFFF1DC);
  const Color ink = Art::kChocolate;
  GameObject* dog = GameObject::Create("Dog", body->transform());
  // The scale is set on the dog and not on "Body", whose scale is keyed by the hop and rest clips
  // and would be overwritten by them.
  dog->transform()->SetLocalScale({1.35f, 1.35f, 1.35f});
  GameObject* torso = Part(P::Sphere, "Torso", dog, {0, 0.78f, -0.05f}, {0.72f, 0.62f, 1.05f}, coat);
  // The detector sits on the torso because that object has a renderer, while the dog object itself
  // is only a pivot for its parts.
  torso->AddComponent<PlayerInvisibleDetector>();
  Part(P::Sphere, "Belly", dog, {0, 0.68f, 0.05f}, {0.55f, 0.45f, 0.8f}, muzzle);
  Part(P::Sphere, "Head", dog, {0, 1.3f, 0.45f}, {0.66f, 0.62f, 0.62f}, coat);
  Part(P::Sphere, "Snout", dog, {0, 1.2f, 0.76f}, {0.34f, 0.27f, 0.36f}, muzzle);
  Part(P::Sphere, "Nose", dog, {0, 1.25f, 0.94f}, {0.12f, 0.1f, 0.1f}, ink);
  // A side of -1 gives the left parts and 1 the right ones; multiplying x by it mirrors each
  // position, so an eye lies at -0.15 or 0.15.
  for (float side : {-1.0f, 1.0f}) {
    Part(P::Sphere, side < 0 ? "EyeL" : "EyeR", dog, {0.15f * side, 1.4f, 0.72f}, {0.12f, 0.14f, 0.1f}, ink);
    Part(P::Sphere, side < 0 ? "ShineL" : "ShineR", dog, {0.13f * side, 1.43f, 0.77f}, {0.04f, 0.04f, 0.03f},
         Color::white);
    // The ear is an empty pivot at the head with the flap hanging below it, so turning the pivot
    // swings the flap from its root and not around its own middle.
    GameObject* ear = GameObject::Create(side < 0 ? "EarL" : "EarR", dog->transform());
    ear->transform()->SetLocalPosition({0.28f * side, 1.55f, 0.4f});
    ear->transform()->SetLocalEulerAngles({0, 0, -20 * side});
    Part(P::Sphere, "Flap", ear, {0.04f * side, -0.14f, 0}, {0.17f, 0.38f, 0.13f}, dark);
  }
  const struct {
    const char* name;
    float x, z;
  } legs[] = {{"LegFL", -0.2f, 0.3f}, {"LegFR", 0.2f, 0.3f}, {"LegBL", -0.2f, -0.35f}, {"LegBR", 0.2f, -0.35f}};
  for (const auto& leg : legs) {
    // Each leg turns about a pivot at hip height, 0.5. The paw's lowest point is 0.5 - 0.47 - 0.05
    // = -0.02, so the feet stand practically at the dog's origin, which is the player's origin on
    // the platform.
    GameObject* pivot = GameObject::Create(leg.name, dog->transform());
    pivot->transform()->SetLocalPosition({leg.x, 0.5f, leg.z});
    Part(P::Cylinder, "Leg", pivot, {0, -0.26f, 0}, {0.17f, 0.24f, 0.17f}, coat);
    Part(P::Sphere, "Paw", pivot, {0, -0.47f, 0.03f}, {0.2f, 0.1f, 0.24f}, muzzle);
  }
  GameObject* tail = GameObject::Create("Tail", dog->transform());
  tail->transform()->SetLocalPosition({0, 0.95f, -0.55f});
  tail->transform()->SetLocalEulerAngles({-40, 0, 0});
  // A capsule stands upright by default; the turn of 90 degrees lays it along z, so that it points
  // backwards from its pivot.
  Part(P::Capsule, "Tip", tail, {0, 0, -0.18f}, {0.1f, 0.2f, 0.1f}, dark, {90, 0, 0});
  dog->AddComponent<Animator>(DogController());
  return dog;
}

// The sparkle of a coin picked up.
GameObject* MakeSparkle(GameObject* parent) {
  return MakeSparkBurst(parent, "CoinSparkle", 0.5f, 4, 0.35f)->gameObject();
}

PlayerController* MakePlayer(GameObject* sparkle) {
  GameObject* player = GameObject::Create("Player");
  player->tag = "Player";
  // The player's origin is at its feet, so it starts exactly on the top of the first platform, at
  // 0.3.
  player->transform()->SetPosition({0, kPlaneTop, 0});
  // Tall enough to reach the coins floating over the platforms.
  auto* box = player->AddComponent<BoxCollider>();
  // With a height of 2 and its centre at 1, the box runs from the feet upwards, from 0.3 to 2.3 in
  // the world at the start.
  box->size = {0.8f, 2, 1.1f};
  box->center = {0, 1, 0.1f};
  auto* body = player->AddComponent<Rigidbody>();
  // Without this, a contact at the edge of a platform could tip the figure over.
  body->SetConstraints(FreezeRotation);
  // An extra object between player and dog takes the movement of the hop clip, so the clip never
  // writes to the player's own transform, which the rigidbody uses.
  GameObject* hopBody = GameObject::Create("Body", player->transform());
  GameObject* dog = MakeDog(hopBody);
  std::shared_ptr<AnimationClip> hop;
  // HopController fills `hop`, so this call must come before the clip is given to
  // PlayerController.
  player->AddComponent<Animator>(HopController(hop));
  auto* pc = player->AddComponent<PlayerController>();
  pc->playerJump = hop;
  // The dog's animator is passed separately because it is a second one, next to the animator on
  // the player itself.
  pc->_doganimator = dog->GetComponent<Animator>();
  pc->particle = sparkle;
  pc->childPlayer = dog;
  return pc;
}

// ---- the world ----

struct Templates {
  GameObject* lane;
  std::vector<GameObject*> planes;
  GameObject* gold;
  GameObject* sparkle;
};

// Because the size is in the mesh and the scale stays 1, the same vector serves the collider, and
// both always agree. The body is kinematic: code can move the platform, but gravity and the
// landing figure cannot.
GameObject* MakePlaneTemplate(GameObject* root, const std::string& name, PlaneType type, float length, Color color) {
  const Vector3 size{length, kPlaneThickness, kPlaneDepth};
  GameObject* plane = Solid(name, root, SizedMesh(P::Cube, size), {0, 0, 0}, color);
  plane->tag = "Plane";
  plane->AddComponent<BoxCollider>()->size = size;
  plane->AddComponent<Rigidbody>()->SetIsKinematic(true);
  plane->AddComponent<PlaneController>()->type = type;
  // The trim is 0.15 shorter than the platform at each edge. Its centre at 0.31 and height of 0.04
  // put it between 0.29 and 0.33: it sinks slightly into the platform, so no two faces share a
  // plane and flicker. It has no collider, so the landing height stays 0.3.
  Solid("Trim", plane, SizedMesh(P::Cube, {length - 0.3f, 0.04f, kPlaneDepth - 0.3f}), {0, kPlaneTop + 0.01f, 0},
        Art::Shade(color, 0.2f));
  return plane;
}

// The originals that lanes, platforms and coins are copied from, under an inactive object so
// that none of them plays.
Templates MakeTemplates() {
  GameObject* root = GameObject::Create("Templates");
  root->SetActive(false);
  Templates t;
  t.lane = GameObject::Create("Lane", root->transform());
  t.lane->AddComponent<SpawnerController>();
  // The shorter the platform, the more a landing on it scores.
  t.planes = {MakePlaneTemplate(root, "PlaneOne", PlaneType::One, 4.6f, Art::kGreen),
              MakePlaneTemplate(root, "PlaneTwo", PlaneType::Two, 3.4f, Art::kBlue),
              MakePlaneTemplate(root, "PlaneThree", PlaneType::Three, 2.4f, Art::kOrange)};

  // A coin standing up to face the camera, in its trigger.
  t.gold = Solid("Gold", root, SizedMesh(P::Cylinder, {0.8f, 0.06f, 0.8f}), {0, 0, 0}, Art::kGold);
  t.gold->transform()->SetLocalEulerAngles({90, 0, 0});
  Solid("Face", t.gold, SizedMesh(P::Cylinder, {0.55f, 0.07f, 0.55f}), {0, 0, 0}, Art::Shade(Art::kGold, 0.35f));
  auto* trigger = t.gold->AddComponent<SphereCollider>();
  // The trigger reaches 0.55 from the centre while the coin's own radius is 0.4, so a near miss
  // still counts. Being a trigger, it does not stop the figure.
  trigger->radius = 0.55f;
  trigger->isTrigger = true;
  t.gold->AddComponent<GoldController>();
  t.sparkle = MakeSparkle(root);
  return t;
}

// Unlike the templates, this platform stands in the scene from the start. It is centred on the
// origin, so its top is at 0.3, right under the player.
GameObject* MakeFirstPlane() {
  const Vector3 size{3.2f, kPlaneThickness, 2.4f};
  GameObject* first = Solid("FirstPlane", nullptr, SizedMesh(P::Cube, size), {0, 0, 0}, Art::kCream);
  first->AddComponent<BoxCollider>()->size = size;
  first->AddComponent<Rigidbody>()->SetIsKinematic(true);
  Solid("Trim", first, SizedMesh(P::Cube, {size.x - 0.3f, 0.04f, size.z - 0.3f}), {0, kPlaneTop + 0.01f, 0},
        Art::kYellow);
  return first;
}

// The camera stands above, behind and to the right of the start, and looks ahead to z = 6, so that
// more of the coming lanes is seen than of those passed.
Camera* MakeCameraAndLights() {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  cam->transform()->SetPosition({2.5f, 11, -6.5f});
  cam->transform()->LookAt(Vector3(0, 0, 6));
  auto* camera = cam->AddComponent<Camera>();
  camera->fieldOfView = 55;
  camera->clearFlags = CameraClearFlags::SolidColor;
  camera->backgroundColor = kSky;
  camera->farClipPlane = 200;
  // The sea far below the lanes follows the camera.
  GameObject* sea = Primitives::CreateObject(P::Plane, "Sea");
  sea->transform()->SetPosition({0, -9, 40});
  sea->transform()->SetLocalScale({30, 1, 20});
  sea->GetComponent<MeshRenderer>()->SetSharedMaterial(Paint(kSea));
  // The sea is placed in world coordinates first and then attached with its world position kept.
  // Attached without that, the numbers would be read in the space of the tilted camera, and the
  // surface would stand askew.
  sea->transform()->SetParent(cam->transform(), true);

  RenderSettings::SetAmbientLight(Color(0.55f, 0.6f, 0.68f));
  GameObject* sun = GameObject::Create("Directional Light");
  auto* light = sun->AddComponent<Light>();
  light->color = Color::Hex(0xFFF1DC);
  light->intensity = 1.0f;
  sun->transform()->SetEulerAngles({55, -30, 0});
  return camera;
}

// The services the game reads every frame; the copies of later visits remove themselves.
void MakeServices() {
  GameObject::Create("CoinManager")->AddComponent<CoinManager>();
  GameObject::Create("ScoreManager")->AddComponent<ScoreManager>();
  GameObject* go = GameObject::Create("SoundManager");
  // The source is added before SoundManager, so it is there when the manager is created, and it
  // stays silent until asked to play.
  go->AddComponent<AudioSource>()->SetPlayOnAwake(false);
  auto* sounds = go->AddComponent<SoundManager>();
  sounds->maxSimultaneousSounds = 3;
  sounds->button.clip = ButtonSound();
  sounds->hitItem.clip = CoinSound();
  sounds->jump.clip = JumpSound();
  sounds->gameOver.clip = GameOverSound();
  sounds->tick.clip = TickSound();
}

// ---- interface ----

UIButton* Button(GameObject* parent, const std::string& name, const std::string& caption, Vector2 pos,
                 const char* sprite, const char* icon, const Ref<UIManager>& hud, void (*handler)(UIManager&)) {
  // The Ref is captured by copy, because the parameter is only a reference and is gone when this
  // function returns. The check inside makes a press do nothing once the HUD no longer exists.
  return CaptionButton(parent, name, caption, pos, 200, sprite, icon, 3, [hud, handler] {
    if (UIManager* h = hud.get()) handler(*h);
  });
}

// A card over a soft veil, with its title; hidden until the HUD shows it.
GameObject* Card(GameObject* uiRoot, const std::string& name, const std::string& title, Vector2 size) {
  // The title's height follows from the card: for a height of 470 it lies at 470 / 2 - 50 = 185.
  // Callers add their own parts to the hidden root afterwards. Depth 20 puts a card over the play
  // header at 10.
  GameObject* root = Group(uiRoot, name);
  root->AddComponent<UIPanel>()->SetDepth(20);
  widgets::Veil(root);
  UIFactory::Sprite(root, "Card", "panel", {0, 0}, size, 1);
  Text(root, "Title", title, {0, size.y / 2 - 50}, 32, true, 3);
  root->SetActive(false);
  return root;
}

// `hud` must not be null, as its fields are written directly. All three panels are left inactive;
// the HUD gets a pointer to each and decides which one is shown.
void MakeInterface(UIManager* hud) {
  GameObject* uiRoot = UIFactory::Root("UI Root");
  Ref<UIManager> ref(hud);

  // Before play: the rules, the way in, the sound switch and the way out.
  GameObject* start = Card(uiRoot, "GameStart", "Jump!", {400, 470});
  Icon(start, "Picture", "paw", {0, 120}, 64, 3);
  Text(start, "Line1", "Tap to hop forward", {0, 60}, 20, false, 3);
  Text(start, "Line2", "Land on a platform to score", {0, 32}, 20, false, 3);
  Button(start, "Play", "Play", {0, -40}, "button_green", "arrow_right", ref,
         [](UIManager& h) { h.HandlePlayButton(); });
  Button(start, "Back", "Back", {0, -120}, "button_orange", "arrow_left", ref,
         [](UIManager& h) { h.BackTOSelectGameScene(); });
  // The first picture is read from the current mute state, because the sound may already be off
  // when the scene is built.
  UIButton* mute = widgets::IconButton(start, "Sound", {150, 190}, 56, "button_blue",
                                       SoundManager::IsMuted() ? "speaker_off" : "speaker", "", 3);
  // The state is read again after the switch instead of being assumed, so the picture shows what
  // SoundManager really holds. If there is no manager, nothing is switched and the same picture is
  // set again.
  On(mute, ref, [](UIManager&, GameObject* pressed) {
    AudioManager::Click();
    if (SoundManager* sounds = SoundManager::Instance.get()) sounds->ToggleMute();
    if (Transform* icon = pressed->transform()->Find("Icon"))
      if (auto* sprite = icon->gameObject()->GetComponent<UISprite>())
        sprite->SetSpriteName(SoundManager::IsMuted() ? "speaker_off" : "speaker");
  });
  hud->panelpause = start;

  // During play: the header (interface, so a tap on it is no hop), whose back button ends the run.
  GameObject* main = Group(uiRoot, "GameMain");
  main->AddComponent<UIPanel>()->SetDepth(10);
  const GameHeader header = MakeGameHeader(main, [ref] {
    if (UIManager* h = ref.get()) h->GameMainClose();
  });
  hud->score = header.score;
  hud->bestScore = header.best;
  hud->gold = header.coins;
  main->SetActive(false);
  hud->panelmain = main;

  // After the run.
  GameObject* over = Card(uiRoot, "GameOver", "Game over", {400, 460});
  Icon(over, "Picture", "star", {0, 110}, 64, 3);
  // The helper makes both result labels and returns them together, so the HUD can write the score
  // and the coins of the finished run.
  const widgets::ResultCounts counts = widgets::ScoreAndCoins(over, 3);
  hud->youscore = counts.score;
  hud->youcoin = counts.coins;
  Button(over, "Restart", "Play again", {0, -70}, "button_green", "arrow_right", ref,
         [](UIManager& h) { h.GameMainRestart(); });
  Button(over, "Back", "Back", {0, -150}, "button_orange", "arrow_left", ref,
         [](UIManager& h) { h.BackTOSelectGameScene(); });
  hud->panelgameover = over;
}

}  // namespace

void BuildGameJump() {
  MakeLittleGameFrame(BackKey::ToRoom);
  MakeAudio("Sounds/MusicLoop");
  MakeServices();
  Camera* camera = MakeCameraAndLights();
  const Templates templates = MakeTemplates();
  GameObject* first = MakeFirstPlane();
  PlayerController* player = MakePlayer(templates.sparkle);

  GameObject* go = GameObject::Create("GameManager");
  go->tag = "GameManager";
  auto* game = go->AddComponent<GameJumpManager>();
  game->playerController = player;
  game->spawnerPrefab = templates.lane;
  game->gold = templates.gold;
  game->firstPlane = first;
  // The platforms go in as One, Two, Three, from the longest to the shortest, in the order
  // MakeTemplates listed them.
  for (GameObject* plane : templates.planes) game->planes.emplace_back(plane);
  game->goldFrequency = 0.2f;
  game->reuseObjects = true;

  // This controller is added only now, because the first platform is built before the player it
  // has to point to.
  first->AddComponent<FirstPlaneController>()->playerController = player;
  player->gameManager = game;
  // The camera's follower needs both the player's transform and the manager, so it is added after
  // them and not in MakeCameraAndLights.
  auto* follow = camera->gameObject()->AddComponent<CameraController>();
  follow->parentPlayer = player->transform();
  follow->gameManager = game;

  auto* hud = GameObject::Create("UIManager")->AddComponent<UIManager>();
  hud->gameManager = game;
  hud->parentPlayer = player->gameObject();
  // Manager and player learn of the HUD before its panels and labels exist; those are filled in by
  // MakeInterface, so nothing may use them until that last call has returned.
  game->uiManager = hud;
  player->UIManager = hud;
  MakeInterface(hud);
}

}  // namespace content
