/*
 * Builds the car game's scene in code: a car drives along a road of square pieces and turns at the
 * corners when the screen is tapped. BuildGameCar is the way in: it makes the camera, the ground
 * and a set of inactive templates, lays the first stretch of road from them and hands the parts to
 * one QVRGameController. The road pieces carry their own rules, as trigger strips along their
 * closed sides call for the car's "Die", and coins are blocks that change the score. MakeInterface
 * runs last, because its buttons and tap areas refer to the controller and fill in its canvas and
 * label fields.
 */
#include "content/scenes/GameCarScene.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameManager/AudioManager.h"
#include "LittleGame/GameCar/QVRBlock.h"
#include "LittleGame/GameCar/QVRGameController.h"
#include "LittleGame/GameCar/QVRLockRotation.h"
#include "LittleGame/GameCar/QVRPlaySound.h"
#include "LittleGame/GameCar/QVRPlayer.h"
#include "LittleGame/GameCar/QVRRandomizeTransform.h"
#include "LittleGame/GameCar/QVRRemoveAfterDistance.h"
#include "LittleGame/GameCar/QVRRemoveAfterTime.h"
#include "LittleGame/GameCar/QVRTextByPlatform.h"
#include "LittleGame/GameCar/partical_destory.h"
#include "LittleGame/RewardedContinue.h"
#include "content/scenes/LittleGameScenes.h"
#include "content/scenes/SceneParts.h"
#include "content/ui/InterfaceArt.h"
#include "content/ui/WidgetParts.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/widgets/UIButton.h"
#include "engine/ui/widgets/UIEventListener.h"
#include "engine/ui/widgets/UIFactory.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/widgets/UIPanel.h"
#include "engine/ui/widgets/UISprite.h"

namespace content {
namespace {

using namespace engine;
using Kelmot::QVRBlock;
using Kelmot::QVRGameController;
using Kelmot::QVRPlayer;
using Kelmot::Types::ItemDrop;
using Kelmot::Types::TouchFunction;
using widgets::Group;
using widgets::Icon;
using widgets::On;
using widgets::Text;
using Art = InterfaceArt;
using Game = QVRGameController;
using P = PrimitiveType;

// The road, in world units: pieces are kPiece long and as wide, their top at y = 0. Beside every
// piece, where the road is closed, a trigger strip kStrip wide ends the run; the car's own box is
// small, so it leaves the road with about half of its body over the edge.
constexpr float kPiece = 2;
// Hazard centres lie at kPiece / 2 + kStrip / 2 = 1.5 from the middle of a piece, so a strip
// covers 1 to 2 and its inner face meets the road's edge exactly.
constexpr float kStrip = 1;
constexpr float kCarSpeed = 4;
// Side of the car's square collider, narrower than the 0.56 chassis. Half of it is 0.18, so a car
// driving straight at a closed side meets the strip when its centre is 0.82 from the middle of the
// piece.
constexpr float kCarBox = 0.36f;

const Color kAsphalt = Color::Hex(0x5B5F6B);
const Color kKerb = Color::Hex(0xF2EEE6);
// Also the camera's background colour, so whatever the ground plane does not cover still looks
// like grass.
const Color kGrass = Color::Hex(0x9BD27A);
const Color kGrassDark = Color::Hex(0x8FC86E);

// ---- sounds ----

std::shared_ptr<AudioClip> CoinSound() {
  // Note numbers count semitones from A4, as 15 giving C6 shows; the second chime, at 22, is a
  // fifth higher and starts 0.06 s later, while the first still rings.
  Synth s(0.35f);
  s.Chime(0, Synth::NoteFrequency(15), 0.5f, 0.3f);       // C6
  s.Chime(0.06f, Synth::NoteFrequency(22), 0.5f, 0.35f);  // G6
  s.Normalize(0.55f);
  return s.ToClip("CarCoin");
}

std::shared_ptr<AudioClip> LevelUpSound() {
  Synth s(0.7f);
  s.Glide(0, 0.35f, 330, 880, 0.4f, Waveform::Triangle, {0.01f, 0.05f, 0.7f, 0.15f});
  s.Chime(0.3f, Synth::NoteFrequency(15), 0.5f, 0.4f);
  s.Normalize(0.55f);
  return s.ToClip("CarLevelUp");
}

// Three falling notes, 3, -2 and -9 semitones from A4, which are C5, G4 and C4. They start 0.2 s
// apart and the last is held longest.
std::shared_ptr<AudioClip> GameOverSound() {
  Synth s(0.9f);
  s.Tone(0, 0.16f, Synth::NoteFrequency(3), 0.5f, Waveform::Triangle, {0.01f, 0.05f, 0.6f, 0.1f});
  s.Tone(0.2f, 0.16f, Synth::NoteFrequency(-2), 0.5f, Waveform::Triangle, {0.01f, 0.05f, 0.6f, 0.1f});
  s.Tone(0.4f, 0.3f, Synth::NoteFrequency(-9), 0.5f, Waveform::Triangle, {0.01f, 0.05f, 0.6f, 0.25f});
  s.Normalize(0.5f);
  return s.ToClip("CarGameOver");
}

// Two rising chimes, C5 and then G5, the same fifth as in the coin sound but an octave lower and
// slower.
std::shared_ptr<AudioClip> VictorySound() {
  Synth s(0.6f);
  s.Chime(0, Synth::NoteFrequency(3), 0.5f, 0.4f);
  s.Chime(0.12f, Synth::NoteFrequency(10), 0.5f, 0.4f);
  s.Normalize(0.5f);
  return s.ToClip("CarVictory");
}

// A short burst of filtered noise. The seed shapes the noise and also ends the clip's name, so two
// sounds need different seeds to be told apart: 51 gives "CarTurn51".
std::shared_ptr<AudioClip> TurnSound(uint32_t seed, float cutoff) {
  Synth s(0.16f);
  s.Noise(0, 0.12f, 0.35f, {0.01f, 0.06f, 0.3f, 0.05f}, cutoff, seed);
  s.Normalize(0.3f);
  return s.ToClip("CarTurn" + std::to_string(seed));
}

// Muffled noise for the impact over a tone that drops from 180 to 60 Hz. It is normalized to 0.6,
// the highest level of the sounds here, against 0.3 for a turn.
std::shared_ptr<AudioClip> CrashSound() {
  Synth s(0.6f);
  s.Noise(0, 0.45f, 0.7f, {0.002f, 0.2f, 0.2f, 0.2f}, 900, 41);
  s.Glide(0, 0.3f, 180, 60, 0.5f, Waveform::Triangle, {0.002f, 0.1f, 0.4f, 0.15f});
  s.Normalize(0.6f);
  return s.ToClip("CarCrash");
}

// ---- world pieces ----

// A strip beside the road that ends the run when the car touches it.
void Hazard(GameObject* piece, const std::string& name, Vector3 center, Vector3 size) {
  // The strip is a child of its piece and is placed in the piece's own axes, so it goes wherever a
  // copy of the piece is moved or turned.
  GameObject* go = GameObject::Create(name, piece->transform());
  go->transform()->SetLocalPosition(center);
  auto* box = go->AddComponent<BoxCollider>();
  box->size = size;
  // A trigger reports the touch without pushing the car back.
  box->isTrigger = true;
  auto* block = go->AddComponent<QVRBlock>();
  TouchFunction die;
  die.functionName = "Die";
  // This must stay equal to the tag that MakeCar gives the car, since the tag is how the touch
  // names its target.
  die.targetTag = "Player";
  die.functionParameter = 0;
  block->touchFunctions = {die};
}

// The base shared by straight pieces and corners. The slab is 0.1 thick and centred at -0.05,
// which puts its top at y = 0, the height that the kerbs, the strips and the car are measured
// from.
GameObject* Piece(const std::string& name, GameObject* parent) {
  GameObject* piece = GameObject::Create(name, parent->transform());
  // The remover sits on the template, so each copy of a road piece brings its own.
  piece->AddComponent<Kelmot::QVRRemoveAfterDistance>();
  Shape(P::Cube, "Asphalt", piece, {0, -0.05f, 0}, {kPiece, 0.1f, kPiece}, kAsphalt);
  return piece;
}

// A straight piece along its own z: kerbs on both sides, a dash down the middle.
GameObject* StraightTemplate(GameObject* parent) {
  GameObject* piece = Piece("RoadStraight", parent);
  // Kerbs are 0.1 wide and centred at 0.94, so they cover 0.89 to 0.99 and stay just inside the
  // piece instead of sharing a face with its side.
  const float edge = kPiece / 2 - 0.06f;
  Shape(P::Cube, "KerbLeft", piece, {-edge, 0.01f, 0}, {0.1f, 0.02f, kPiece}, kKerb);
  Shape(P::Cube, "KerbRight", piece, {edge, 0.01f, 0}, {0.1f, 0.02f, kPiece}, kKerb);
  // The dash is 0.7 long on a piece of 2, which leaves a gap of 1.3 between dashes when straight
  // pieces lie end to end.
  Shape(P::Cube, "Dash", piece, {0, 0.01f, 0}, {0.08f, 0.02f, 0.7f}, Color::Hex(0xFFE08A));
  // Both strips run the full length of the piece, so neighbouring straight pieces close the side
  // without a gap. They reach from y = 0 to 1, and the car's box from 0 to 0.5, so the two overlap
  // in height.
  const float out = kPiece / 2 + kStrip / 2;
  Hazard(piece, "EdgeLeft", {-out, 0.5f, 0}, {kStrip, 1, kPiece});
  Hazard(piece, "EdgeRight", {out, 0.5f, 0}, {kStrip, 1, kPiece});
  return piece;
}

// A corner, entered from its -z side and left by its +x side (turned 180 degrees: entered from
// -x and left by +z); its two other sides are closed.
GameObject* CornerTemplate(GameObject* parent) {
  GameObject* piece = Piece("RoadTurn", parent);
  const float edge = kPiece / 2 - 0.06f;
  Shape(P::Cube, "KerbFar", piece, {0, 0.01f, edge}, {kPiece, 0.02f, 0.1f}, kKerb);
  Shape(P::Cube, "KerbLeft", piece, {-edge, 0.01f, 0}, {0.1f, 0.02f, kPiece}, kKerb);
  const float out = kPiece / 2 + kStrip / 2;
  // The far strip is longer by kStrip and shifted left by half of that: it covers x from -2 to 1
  // and meets the outer face of the left strip, which covers -2 to -1. The outside corner is thus
  // closed, while the strip stops at x = 1 and leaves the exit on the +x side open.
  Hazard(piece, "EdgeFar", {-kStrip / 2, 0.5f, out}, {kPiece + kStrip, 1, kStrip});
  Hazard(piece, "EdgeLeft", {-out, 0.5f, 0}, {kStrip, 1, kPiece});
  return piece;
}

// A burst of particles that goes by itself.
ParticleSystem* Burst(GameObject* go, int count, Color color, float speed, float size, float life) {
  // The particles come from the single burst at time 0, as the emission rate is 0 and the system
  // does not loop. They shrink to 0.3 of their size and fade to nothing. The system is returned so
  // that a caller can change these defaults, as CrashTemplate does.
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->loop = false;
  ps->duration = 0.1f;
  ps->emissionRate = 0;
  ps->bursts = {{0, count}};
  ps->startLifetime = life;
  ps->startLifetimeVariation = 0.3f;
  ps->startSpeed = speed;
  ps->startSpeedVariation = 0.4f;
  ps->startSize = size;
  ps->startColor = color;
  ps->shape = ParticleShape::Sphere;
  ps->shapeRadius = 0.2f;
  // In world space the particles stay where they were thrown, even if the object that made them
  // moves.
  ps->simulationSpace = ParticleSimulationSpace::World;
  ps->endSizeFactor = 0.3f;
  ps->endColorFactor = Color(1, 1, 1, 0);
  return ps;
}

// The originals made by MakeTemplates. The pointers own nothing; the objects belong to the scene,
// under the "Templates" root. BuildGameCar passes most of them to the controller, and the crash
// effect to the car.
struct Templates {
  GameObject* straight;
  GameObject* corner;
  GameObject* coin;
  GameObject* noItem;
  std::vector<GameObject*> details;
  GameObject* crash;
};

// One turn in 1.6 s, keyed at every quarter so that the direction between two keys is plain. The
// last key, 360 degrees, is the same pose as the first, so the loop closes without a jump. The
// clip finds its target by the child name "Model".
std::shared_ptr<AnimationClip> Spin() {
  auto clip = std::make_shared<AnimationClip>("Spin");
  clip->SetRotationKeys(
      "Model", {{0, {0, 0, 0}}, {0.4f, {0, 90, 0}}, {0.8f, {0, 180, 0}}, {1.2f, {0, 270, 0}}, {1.6f, {0, 360, 0}}});
  clip->wrapMode = WrapMode::Loop;
  return clip;
}

GameObject* CoinTemplate(GameObject* parent) {
  GameObject* coin = GameObject::Create("Coin", parent->transform());
  coin->AddComponent<Kelmot::QVRRemoveAfterDistance>();
  // The spinning part is a child of its own, so the animation turns the disc while the trigger box
  // on the coin itself keeps still.
  GameObject* model = GameObject::Create("Model", coin->transform());
  model->transform()->SetLocalPosition({0, 0.45f, 0});
  // Turned 90 degrees about x, the flat cylinder stands on its edge. The face is smaller but
  // thicker, 0.05 against 0.04, so it shows on both sides of the disc.
  Shape(P::Cylinder, "Disc", model, {0, 0, 0}, {0.5f, 0.04f, 0.5f}, Art::kGold, {90, 0, 0});
  Shape(P::Cylinder, "Face", model, {0, 0, 0}, {0.34f, 0.05f, 0.34f}, Color::Hex(0xFFDF7A), {90, 0, 0});
  auto* animation = coin->AddComponent<Animation>();
  animation->AddClip(Spin());
  animation->playAutomatically = true;
  auto* box = coin->AddComponent<BoxCollider>();
  box->center = {0, 0.5f, 0};
  box->size = {0.8f, 1, 0.8f};
  box->isTrigger = true;
  auto* block = coin->AddComponent<QVRBlock>();
  block->touchFunctions = {TouchFunction{}};  // ChangeScore with 100 on the controller
  // The first touch uses the coin up, so it cannot score twice.
  block->removeAfterTouches = 1;
  block->soundHit = CoinSound();
  // The sparkle hangs under the templates root rather than under the coin, so copies of the coin
  // do not carry it along; the block refers to it as its death effect.
  GameObject* sparkle = GameObject::Create("CoinSparkle", parent->transform());
  Burst(sparkle, 14, Art::kYellow, 2.5f, 0.18f, 0.5f);
  // One second is longer than the burst's 0.1 s and the particles' life of about 0.5 s, so the
  // sparkle is not cut short.
  sparkle->AddComponent<Kelmot::QVRRemoveAfterTime>()->removeAfter = 1;
  block->deathEffect = sparkle;
  return coin;
}

// Beside the road: trees, bushes and rocks, each turned and sized at random.
std::vector<GameObject*> DetailTemplates(GameObject* parent) {
  auto detail = [&](const std::string& name) {
    GameObject* go = GameObject::Create(name, parent->transform());
    // Scenery sets its own removal distance, where road pieces and coins keep the component's
    // default.
    go->AddComponent<Kelmot::QVRRemoveAfterDistance>()->distance = 14;
    auto* random = go->AddComponent<Kelmot::QVRRandomizeTransform>();
    // No turn about x or z, so trees and flowers stay upright and vary in their heading.
    random->rotationRangeX = random->rotationRangeZ = {0, 0};
    return std::pair{go, random};
  };
  std::vector<GameObject*> out;
  {
    auto [tree, random] = detail("Tree");
    Shape(P::Cylinder, "Trunk", tree, {0, 0.3f, 0}, {0.18f, 0.3f, 0.18f}, Color::Hex(0x8A5A30));
    Shape(P::Sphere, "Crown", tree, {0, 0.85f, 0}, {0.8f, 0.75f, 0.8f}, Color::Hex(0x3FA66B));
    Shape(P::Sphere, "Top", tree, {0.05f, 1.2f, 0.05f}, {0.5f, 0.45f, 0.5f}, Color::Hex(0x52B87A));
    out.push_back(tree);
  }
  {
    auto [bush, random] = detail("Bush");
    Shape(P::Sphere, "Leaves", bush, {0, 0.18f, 0}, {0.6f, 0.4f, 0.5f}, kGrassDark);
    Shape(P::Sphere, "Leaves2", bush, {0.25f, 0.14f, 0.1f}, {0.4f, 0.3f, 0.35f}, kGrassDark);
    // Bushes and rocks are of one colour each and get a list to pick from. The tree and the
    // flowers mix several colours and set no list.
    random->colorList = {Color::Hex(0x5DBB63), Color::Hex(0x4CAF50), Color::Hex(0x7BC96F)};
    out.push_back(bush);
  }
  {
    auto [rock, random] = detail("Rock");
    Shape(P::Sphere, "Stone", rock, {0, 0.1f, 0}, {0.5f, 0.3f, 0.42f}, Color::Hex(0xB8B2A7));
    random->colorList = {Color::Hex(0x8F8A82), Color::Hex(0x7E7A73), Color::Hex(0x9C968C)};
    out.push_back(rock);
  }
  {
    auto [flowers, random] = detail("Flowers");
    const Color petals[3] = {Color::Hex(0xFF8FB1), Art::kYellow, Color::white};
    for (int i = 0; i < 3; ++i) {
      // For i = 0, 1, 2 this gives x = -0.25, 0, 0.25 and z = 0, 0.12, 0, so the middle flower
      // stands a little out of line.
      const float x = 0.25f * static_cast<float>(i - 1), z = 0.12f * static_cast<float>(i % 2);
      Shape(P::Cylinder, "Stem" + std::to_string(i), flowers, {x, 0.1f, z}, {0.03f, 0.1f, 0.03f}, kGrassDark);
      Shape(P::Sphere, "Bloom" + std::to_string(i), flowers, {x, 0.22f, z}, {0.14f, 0.1f, 0.14f}, petals[i]);
    }
    out.push_back(flowers);
  }
  return out;
}

GameObject* CrashTemplate(GameObject* parent) {
  GameObject* crash = GameObject::Create("CarCrash", parent->transform());
  crash->tag = "PLayerCrash";
  GameObject* smoke = GameObject::Create("Smoke", crash->transform());
  smoke->transform()->SetLocalPosition({0, 0.4f, 0});
  ParticleSystem* puff = Burst(smoke, 26, Color::Hex(0x8E8A86), 1.2f, 0.9f, 1.4f);
  puff->shape = ParticleShape::Hemisphere;
  // Smoke grows to 1.6 times its size as it fades, in place of Burst's shrinking to 0.3; the
  // sparks below keep the shrinking and are pulled down by gravity.
  puff->endSizeFactor = 1.6f;
  GameObject* sparks = GameObject::Create("Sparks", crash->transform());
  sparks->transform()->SetLocalPosition({0, 0.4f, 0});
  ParticleSystem* fire = Burst(sparks, 30, Art::kOrange, 4, 0.3f, 0.7f);
  fire->shape = ParticleShape::Hemisphere;
  fire->gravityModifier = 0.6f;
  // The 4 s outlast both the 1.4 s smoke and the 0.6 s crash sound, so neither is cut off when the
  // effect goes.
  crash->AddComponent<Kelmot::partical_destory>()->life_time = 4;
  crash->AddComponent<Kelmot::QVRPlaySound>()->audioList = {CrashSound()};
  return crash;
}

// The originals the road is copied from, kept under an inactive object so that none of them
// plays.
Templates MakeTemplates() {
  GameObject* root = GameObject::Create("Templates");
  // The root is switched off before any child is added, so the particle systems, animations and
  // sounds below are inactive from the moment they are made.
  root->SetActive(false);
  Templates t{};
  t.straight = StraightTemplate(root);
  t.corner = CornerTemplate(root);
  t.coin = CoinTemplate(root);
  // An empty drop: when the controller places this one, nothing is seen on the road. It still has
  // the remover, so its copies do not pile up.
  t.noItem = GameObject::Create("NoItem", root->transform());
  t.noItem->AddComponent<Kelmot::QVRRemoveAfterDistance>();
  t.details = DetailTemplates(root);
  t.crash = CrashTemplate(root);
  return t;
}

GameObject* MakeCar(GameObject* crash) {
  GameObject* car = GameObject::Create("Car");
  car->tag = "Player";
  // The same spot as the camera rig's in BuildGameCar, on the second of the five starting pieces,
  // which lie at z = -8, -6, -4, -2 and 0.
  car->transform()->SetPosition({0, 0, -6});
  auto* box = car->AddComponent<BoxCollider>();
  box->center = {0, 0.25f, 0};
  box->size = {kCarBox, 0.5f, kCarBox};
  // A kinematic body takes part in trigger contacts but is not moved by forces, which leaves the
  // driving to QVRPlayer.
  car->AddComponent<Rigidbody>()->SetIsKinematic(true);
  auto* player = car->AddComponent<QVRPlayer>();
  player->speed = kCarSpeed;
  // Slower than the default, so that the car swings round a corner over a few frames.
  player->turnSpeed = 14;
  // This is the inactive template, not a crash in the scene.
  player->deathEffect = crash;
  player->soundTurn = {TurnSound(51, 2600), TurnSound(52, 3200)};

  GameObject* shadow = Shape(P::Cylinder, "Shadow", car, {0, 0.005f, 0}, {0.7f, 0.004f, 1.05f}, Color(0, 0, 0, 1));
  // This replaces the black given to Shape with an opaque dark green, so the shadow looks like
  // shaded grass without any blending.
  shadow->GetComponent<MeshRenderer>()->material()->SetColor(Color::Hex(0x5E8A48));
  shadow->AddComponent<Kelmot::QVRLockRotation>();
  GameObject* body = GameObject::Create("Body", car->transform());
  body->transform()->SetLocalPosition({0, 0.12f, 0});
  Shape(P::Cube, "Chassis", body, {0, 0.14f, 0}, {0.56f, 0.2f, 1.0f}, Art::kRed);
  Shape(P::Cube, "Cabin", body, {0, 0.33f, -0.08f}, {0.46f, 0.2f, 0.5f}, Color::Hex(0xF5F1EA));
  // The cabin's front face is at z = -0.08 + 0.25 = 0.17, and the glass covers 0.165 to 0.185, so
  // it sticks out a little and does not flicker against the cabin. The stripe and the lights
  // overlap the chassis in the same way.
  Shape(P::Cube, "Windscreen", body, {0, 0.33f, 0.175f}, {0.42f, 0.16f, 0.02f}, Color::Hex(0x6FB7E8));
  Shape(P::Cube, "Stripe", body, {0, 0.245f, 0.28f}, {0.12f, 0.012f, 0.4f}, Color::white);
  for (float x : {-0.17f, 0.17f}) {
    Shape(P::Cube, x < 0 ? "LightLeft" : "LightRight", body, {x, 0.15f, 0.505f}, {0.1f, 0.06f, 0.02f}, Art::kYellow);
  }
  int n = 0;
  for (float z : {-0.32f, 0.32f})
    for (float x : {-0.29f, 0.29f}) {
      // The centre is at 0.12, half of the 0.24 diameter, so the wheel just touches the road. The
      // turn about z lays its axle across the car. Wheels hang on the car itself, not on the body,
      // and reach the player in the order back left, back right, front left, front right.
      GameObject* wheel = Shape(P::Cylinder, "Wheel" + std::to_string(++n), car, {x, 0.12f, z}, {0.24f, 0.05f, 0.24f},
                                Color::Hex(0x2E2A33), {0, 0, 90});
      player->wheels.emplace_back(wheel->transform());
    }
  return car;
}

// The grass under the road: a large plane that follows the camera while its checks stay put
// (turned about y so that the scroll the controller gives its texture runs the right way).
GameObject* MakeGround() {
  constexpr int kSize = 64;
  auto texture = std::make_shared<Texture2D>(kSize, kSize);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      // Checks are 32 pixels wide, so the 64-pixel texture holds two by two of them and repeats
      // without a seam in the pattern. At 0.4 repeats a unit, one check is 1.25 units wide.
      const bool check = ((x / 32) + (y / 32)) % 2 == 0;
      Color c = check ? kGrass : kGrassDark;
      // A few speckles of lighter grass.
      if ((x * 7 + y * 13) % 53 == 0) c = Color::Hex(0xAEDC90);
      texture->SetPixel(x, y, c);
    }
  texture->Apply();
  GameObject* ground = Primitives::CreateObject(P::Plane, "Ground");
  // Level with the underside of the asphalt, which is 0.1 below the road's top, so the grass
  // cannot show through the road.
  ground->transform()->SetPosition({0, -0.1f, 0});
  ground->transform()->SetEulerAngles({0, 180, 0});
  // This scale and the texture scale below belong together: 32 repeats at 0.4 a unit span 80
  // units. Changing one alone makes the checks slide against the road as the car drives.
  ground->transform()->SetLocalScale({8, 1, 8});
  auto material = ground->GetComponent<MeshRenderer>()->material();
  material->SetMainTexture(texture);
  // 0.4 texture repeats a unit, as the controller's scroll of -0.4 x the camera's position.
  material->SetMainTextureScale({32, 32});
  return ground;
}

// The camera rides on a rig that the controller keeps over the car; the camera itself looks down
// from behind, at a point ahead of the car, so that the road to come fills the screen.
Camera* MakeCameraAndLights() {
  GameObject* rig = GameObject::Create("CameraRig");
  GameObject* cam = GameObject::Create("Main Camera", rig->transform());
  cam->tag = "MainCamera";
  // The yaw of 45 degrees lies halfway between +z and +x, the two ways the road runs, so both lead
  // up the screen, one to each side.
  const Quaternion view = Euler(58, 45, 0);
  const Vector3 ahead(1.6f, 0, 1.6f);
  cam->transform()->SetLocalRotation(view);
  // Stepping back 15 units along the line of sight puts the point (1.6, 0, 1.6) from the rig in
  // the centre of the picture, whatever the angles in view are.
  cam->transform()->SetLocalPosition(ahead - view * Vec3::forward * 15.0f);
  auto* camera = cam->AddComponent<Camera>();
  camera->fieldOfView = 50;
  camera->clearFlags = CameraClearFlags::SolidColor;
  camera->backgroundColor = kGrass;
  camera->farClipPlane = 200;

  RenderSettings::SetAmbientLight(Color(0.55f, 0.58f, 0.65f));
  GameObject* sun = GameObject::Create("Directional Light");
  auto* light = sun->AddComponent<Light>();
  light->color = Color::Hex(0xFFF1DC);
  light->intensity = 1.0f;
  sun->transform()->SetEulerAngles({55, -30, 0});
  return camera;
}

// The words over the car at the start and at each speed-up: they pop up and go.
GameObject* MakeMessage(const Quaternion& facing) {
  GameObject* message = GameObject::Create("Message");
  // With the camera's rotation the words lie parallel to the screen and are not slanted by the
  // view from above.
  message->transform()->SetRotation(facing);
  GameObject* base = GameObject::Create("Base", message->transform());
  base->transform()->SetLocalPosition({0, 1.6f, 0});
  // Scale 0 hides the words until the clip is played, and the clip ends at 0 as well, so they are
  // hidden again afterwards.
  base->transform()->SetLocalScale({0, 0, 0});
  GameObject* text = GameObject::Create("Text", base->transform());
  auto* mesh = text->AddComponent<TextMesh>();
  mesh->anchor = TextAnchor::MiddleCenter;
  mesh->alignment = TextAlignment::Center;
  mesh->fontStyle = FontStyle::Bold;
  mesh->characterSize = 0.7f;
  mesh->color = Color::white;
  auto clip = std::make_shared<AnimationClip>("MessagePop");
  // The scale overshoots to 1.25, settles at 1 by 0.25 s, holds until 1.2 s and closes by 1.4 s.
  // The clip moves "Base" and not the message, so the controller can place the message over the
  // car without the animation overwriting it.
  clip->SetScaleKeys(
      "Base",
      {{0, {0, 0, 0}}, {0.15f, {1.25f, 1.25f, 1.25f}}, {0.25f, {1, 1, 1}}, {1.2f, {1, 1, 1}}, {1.4f, {0, 0, 0}}});
  clip->SetPositionKeys("Base", {{0, {0, 1.2f, 0}}, {0.25f, {0, 1.6f, 0}}, {1.4f, {0, 2.0f, 0}}});
  auto* animation = message->AddComponent<Animation>();
  animation->AddClip(clip);
  animation->clip = clip;
  animation->playAutomatically = false;
  return message;
}

// ---- interface ----

// A surface over the whole screen that hears the press of a finger (nothing is drawn).
void PressArea(GameObject* parent, const std::string& name, int depth, const Ref<Game>& game, void (*handler)(Game&)) {
  UISprite* area = UIFactory::Sprite(parent, name, "white", {0, 0}, {2400, 2400}, depth);
  area->SetColor(Color(1, 1, 1, 0.01f));
  area->SetRaycastTarget(true);
  // The handler runs on the press and not on the release, so one tap turns the car once and does
  // so at once. The reference is looked up at each press, as the game may be gone by then. The
  // handler is a plain function pointer, so a lambda passed here cannot capture anything.
  UIEventListener::Get(area->gameObject())->onPress = [game, handler](GameObject*, bool pressed) {
    if (Game* g = game.get(); g && pressed) handler(*g);
  };
}

// The common frame of the two end panels: a veil, a card, a picture and a title. It comes back
// active, so the caller hides it after adding its own lines and buttons.
GameObject* Sheet(GameObject* uiRoot, const std::string& name, const std::string& title, const char* picture,
                  int depth) {
  GameObject* root = Group(uiRoot, name);
  root->AddComponent<UIPanel>()->SetDepth(depth);
  widgets::Veil(root);
  UIFactory::Sprite(root, "Card", "panel", {0, 0}, {400, 460}, 1);
  Icon(root, "Picture", picture, {0, 150}, 64, 3);
  Text(root, "Title", title, {0, 90}, 32, true, 3);
  return root;
}

// Panel depths decide who hears a tap: 4 for steering, 5 for the header, 20 for the pause screen
// and 30 for the two sheets. A higher panel takes the press first, so a tap on the pause button
// does not turn the car as well, and a tap while paused does not steer.
void MakeInterface(Game* game) {
  GameObject* uiRoot = UIFactory::Root("UI Root");
  Ref<Game> ref(game);
  // An operation of the game while it exists.
  auto call = [ref](void (Game::*operation)()) -> std::function<void()> {
    return [ref, operation] {
      if (Game* g = ref.get()) (g->*operation)();
    };
  };

  // While driving: a tap anywhere turns the car.
  GameObject* steer = Group(uiRoot, "Steer");
  steer->AddComponent<UIPanel>()->SetDepth(4);
  PressArea(steer, "TapArea", 0, ref, [](Game& g) { g.TurnPlayer(); });
  game->canvesgame = steer;

  // The header (the way back, score, best, coins), and the pause button under it; presses on
  // them steer nothing.
  GameObject* main = Group(uiRoot, "GameMain");
  main->AddComponent<UIPanel>()->SetDepth(5);
  const GameHeader header = MakeGameHeader(main, call(&Game::BackTOSelectGameScene));
  game->label_score = header.score;
  game->label_bestscore = header.best;
  game->label_coin = header.coins;
  UIButton* pause = UIFactory::Button(main, "Pause", {-184, 276}, {64, 60}, {}, "button_orange", 2);
  Icon(pause->gameObject(), "Icon", "zanting", {0, 0}, 36, 3);
  On(pause, ref, [](Game& g, GameObject*) {
    AudioManager::Click();
    g.Pause();
  });
  game->gameCanvas = main;

  // Paused, and before the first start: a tap anywhere drives on.
  GameObject* paused = Group(uiRoot, "Paused");
  paused->AddComponent<UIPanel>()->SetDepth(20);
  PressArea(paused, "TapArea", 0, ref, [](Game& g) { g.Unpause(); });
  UISprite* band = UIFactory::Sprite(paused, "Band", "white", {0, 110}, {2400, 150}, 1);
  band->SetColor(Color(0.16f, 0.10f, 0.06f, 0.35f));
  // The band lies above the tap area; without this it would swallow taps on the words "TAP TO
  // START" instead of letting them start the drive.
  band->SetRaycastTarget(false);
  UILabel* start = Text(paused, "Start", "TAP TO START", {0, 130}, 36, true, 3, Color::white);
  start->gameObject()->AddComponent<Kelmot::QVRTextByPlatform>();
  Text(paused, "Hint", "Tap to turn at each corner", {0, 80}, 20, false, 3, Art::kCream);
  CaptionButton(paused, "Back", "Back", {0, -300}, 200, "button_orange", "arrow_left", 3,
                call(&Game::BackTOSelectGameScene));
  game->pauseCanvas = paused;

  // The continue offer at a game over.
  GameObject* ads = Sheet(uiRoot, "GameAds", "Crashed!", "camera", 30);
  Text(ads, "Line1", "Watch a video to put", {0, 40}, 20, false, 3);
  Text(ads, "Line2", "the car back on the road?", {0, 12}, 20, false, 3);
  CaptionButton(ads, "Continue", "Continue", {0, -70}, 200, "button_green", "bofang", 3, call(&Game::ShowRewardedAd));
  CaptionButton(ads, "NoThanks", "No thanks", {0, -150}, 200, "button_red", "close", 3, call(&Game::VedioAdsClose));
  // The sheets start hidden, while the pause screen is left active and so is what the player meets
  // first.
  ads->SetActive(false);
  game->adsCanvase = ads;

  // The results.
  GameObject* over = Sheet(uiRoot, "GameOver", "Game over", "star", 30);
  Text(over, "ScoreTitle", "Score", {-70, 40}, 20, false, 3);
  game->youscore = Text(over, "Score", "0", {-70, 6}, 30, true, 3);
  Icon(over, "CoinIcon", "coin", {46, 40}, 26, 3);
  Text(over, "CoinTitle", "Coins", {86, 40}, 20, false, 3);
  game->youcoin = Text(over, "Coins", "0", {70, 6}, 30, true, 3);
  CaptionButton(over, "Restart", "Play again", {0, -70}, 200, "button_green", "arrow_right", 3,
                call(&Game::GameMainRestart));
  CaptionButton(over, "Back", "Back", {0, -150}, 200, "button_orange", "arrow_left", 3,
                call(&Game::BackTOSelectGameScene));
  over->SetActive(false);
  game->gameOverCanvas = over;
}

}  // namespace

void BuildGameCar() {
  // The controller reads the back key itself: it pauses the drive, and leaves after a game over.
  MakeLittleGameFrame(BackKey::ReadByGame);
  MakeAudio("Sounds/MusicLoop");
  Camera* camera = MakeCameraAndLights();
  GameObject* ground = MakeGround();
  // The templates must exist before the road and the car, which use the straight piece and the
  // crash effect.
  const Templates t = MakeTemplates();
  camera->transform()->parent()->SetPosition({0, 0, -6});

  // The start: a straight run along +z that the car stands on.
  GameObject* road = GameObject::Create("Road");
  GameObject* last = nullptr;
  // Counts down so that the piece at z = 0, the farthest ahead, is made last. It becomes
  // nextRoadSection, the piece from which the controller goes on building the road.
  for (int i = 4; i >= 0; --i) {
    last = Object::Instantiate(t.straight, {0, 0, -kPiece * static_cast<float>(i)}, kIdentity);
    // The flag keeps the piece's world position when it gets its parent.
    last->transform()->SetParent(road->transform(), true);
  }
  GameObject* car = MakeCar(t.crash);
  GameObject* message = MakeMessage(camera->transform()->rotation());

  GameObject* go = GameObject::Create("GameController");
  go->tag = "GameController";
  go->AddComponent<AudioSource>();
  auto* game = go->AddComponent<Game>();
  // The controller is given the rig, the camera's parent, so moving it keeps the camera's own
  // offset and tilt.
  game->cameraObject = camera->transform()->parent();
  game->playerObjects = {car->transform()};
  game->groundObject = ground->transform();
  for (GameObject* d : t.details) game->groundDetails.emplace_back(d);
  game->nextRoadSection = last->transform();
  game->roadStraight = t.straight;
  game->roadTurn = t.corner;
  ItemDrop coin;
  coin.droppedObject = t.coin;
  ItemDrop none;
  none.droppedObject = t.noItem;
  // The controller chooses among these entries, so the empty one leaves some places on the road
  // without a coin.
  game->itemDrops = {coin, none};
  game->levelUpMessages = {"Faster!", "Speed up!", "Go, go, go!", "Zoom!", "Vroom!"};
  game->messageObject = message->transform();
  game->soundLevelUp = LevelUpSound();
  game->soundGameOver = GameOverSound();
  game->soundVictory = VictorySound();
  auto* offer = go->AddComponent<RewardedContinue>();
  // Joins the two ends of the continue offer: the "Continue" button calls ShowRewardedAd on the
  // game, and the offer answers through RewardResumeGame.
  offer->OnContinue(game, &Game::RewardResumeGame);
  game->offer = offer;
  MakeInterface(game);
}

}  // namespace content
