/*
 * Builds the living room's ball: a physics body with a collider, a striped sphere to look at, a
 * spin animation, a shade on the floor and the ToyBall component that ties them together. Sound,
 * target point and floor are handed to ToyBall here, so the room's floor has to exist first. Three
 * invisible walls keep the ball in the room, and the finished ball is returned switched off.
 */
#include "content/scenes/RoomToys.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Util/ToyBall.h"
#include "Util/ToyShade.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Synth.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

namespace content {
namespace {

using namespace engine;

// Sets the collider, the drawn size, the starting height and the shade's offset together. The
// shade's scale of 0.8 is written out as the diameter and has to be changed along with it.
constexpr float kBallRadius = 0.4f;

GameObject* Look(PrimitiveType type, const std::string& name, Transform* parent, Vector3 pos, Vector3 scale,
                 Color color) {
  GameObject* go = Primitives::CreateObject(type, name);
  go->transform()->SetParent(parent, false);
  go->transform()->SetLocalPosition(pos);
  go->transform()->SetLocalScale(scale);
  go->GetComponent<MeshRenderer>()->material()->SetColor(color);
  return go;
}

// A rubber ball's bounce off a foot: a short low thump with a bright slap on top.
std::shared_ptr<AudioClip> KickSound() {
  Synth s(0.25f, 22050);
  s.Glide(0, 0.09f, 210, 90, 0.8f, Waveform::Sine, {0.002f, 0.06f, 0, 0.08f});
  s.Noise(0, 0.03f, 0.35f, {0.001f, 0.02f, 0, 0.03f}, 1800, 11);
  s.Normalize(0.7f);
  return s.ToClip("BallKick");
}

// The ball rolls over while it flies on a computed arc (physics turns it while it rolls).
std::shared_ptr<AnimatorController> SpinController() {
  // The keys address the child by its name "Look", so renaming that child would stop the spin. A
  // full turn takes half a second, and 360 degrees looks like 0, so the loop has no visible jump.
  auto spin = std::make_shared<AnimationClip>("BallSpin");
  spin->wrapMode = WrapMode::Loop;
  spin->SetRotationKeys("Look", {{0, {0, 0, 0}}, {0.25f, {180, 0, 0}}, {0.5f, {360, 0, 0}}});
  auto controller = std::make_shared<AnimatorController>("Ball");
  controller->AddState("Spin", spin);
  return controller;
}

// Walls that only the ball meets: the rooms' walls are drawn without colliders.
void MakeBallFence() {
  GameObject* fence = GameObject::Create("BallFence");
  struct Side {
    const char* name;
    Vector3 center, size;
  };
  // The walls' inner faces lie at z 5, x -17 and x 7, the edges of the floor box: for the left one
  // -17.25 + 0.25 = -17.
  for (const Side& s : {Side{"Back", {-5, 2, 5.25f}, {26, 4, 0.5f}}, Side{"Left", {-17.25f, 2, -1.5f}, {0.5f, 4, 14}},
                        Side{"Right", {7.25f, 2, -1.5f}, {0.5f, 4, 14}}}) {
    GameObject* side = GameObject::Create(s.name, fence->transform());
    side->layer = LayerMask::NameToLayer("Ignore Raycast");  // taps go through it
    side->transform()->SetPosition(s.center);
    side->AddComponent<BoxCollider>()->size = s.size;
  }
}

}  // namespace

GameObject* MakeBallToy() {
  GameObject* ball = GameObject::Create("Ball");
  ball->transform()->SetPosition({-7.5f, kBallRadius, -2.5f});
  ball->AddComponent<SphereCollider>()->radius = kBallRadius;
  auto bounce = std::make_shared<PhysicMaterial>("Rubber");
  bounce->bounciness = 0.6f;
  bounce->dynamicFriction = 0.4f;
  ball->GetComponent<SphereCollider>()->sharedMaterial = bounce;
  auto* body = ball->AddComponent<Rigidbody>();
  body->SetMass(1);
  body->SetDrag(0.3f);
  body->SetAngularDrag(0.5f);

  GameObject* look =
      Look(PrimitiveType::Sphere, "Look", ball->transform(), {0, 0, 0}, Vector3(2 * kBallRadius), Color::Hex(0xEE5253));
  // The stripe inherits the sphere's scale, so 1.02 makes it 2 percent wider than the ball and
  // lifts it out of the surface.
  Look(PrimitiveType::Sphere, "Stripe", look->transform(), {0, 0, 0}, {1.02f, 0.25f, 1.02f}, Color::white);
  auto* spin = ball->AddComponent<Animator>(SpinController());
  spin->SetEnabled(false);

  // Hangs on the ball itself and not on "Look", so the spin animation doesn't turn it.
  GameObject* shade = Look(PrimitiveType::Cylinder, "BallShade", ball->transform(), {0, -kBallRadius, 0},
                           {0.8f, 0.01f, 0.8f}, Color::Hex(0x6E4626));
  shade->AddComponent<ToyShade>()->size = 2 * kBallRadius;

  GameObject* end = GameObject::Create("BallEndPos");
  // In front of the pet's head-play spot, toward the room's middle.
  end->transform()->SetPosition({-6.5f, 1.5f, -2.2f});

  auto* toy = ball->AddComponent<ToyBall>();
  toy->_touchball = KickSound();
  toy->end_pos = end->transform();
  toy->floor_obj = GameObject::Find("Floor_Wood");
  if (!toy->floor_obj) Log::Warning("[RoomToys] the living room has no floor for the ball");
  toy->ShotSpeed = 20;
  toy->g = -10;

  MakeBallFence();
  // Comes last, once the parts are connected. The caller keeps the returned pointer to reach the
  // ball while it is inactive.
  ball->SetActive(false);
  return ball;
}

}  // namespace content
