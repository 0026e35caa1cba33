#pragma once
// One moving platform of the jump game, tagged "Plane", on a kinematic body. It moves along dir
// at speed (in its own space) unless stopped or frozen, bounces once under a landing, and frees
// itself when it has left the lanes' span, reached the recycling depth, or gone out of view on
// its way out. A freed plane is deactivated and waits in the pool (or is destroyed 0.2 s later
// when the pool is full); one already in the pool is left as it is. A plane freed while the
// figure rides it ends the run as a ride out of view, the figure set down where it was.

#include "LittleGame/GameJump/PlaneType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/time/Routine.h"

namespace engine {
class GameObject;
class Rigidbody;
}  // namespace engine
class GameJumpManager;

class PlaneController : public engine::Behaviour {
 public:
  PlaneType type = PlaneType::One;
  float speed = 0;
  engine::Vector3 dir{0};
  bool stopMoving = true;
  engine::Ref<engine::Rigidbody> rigidBody;
  engine::Ref<engine::GameObject> player;
  engine::Ref<engine::GameObject> gameManagerObj;
  engine::Ref<GameJumpManager> gameManager;
  bool isBounce = false;
  float bounceTime = 0.07f;
  float bounceLength = 0.2f;

  // Starts moving, with a coin now and then.
  void GetStarted();
  // Down by bounceLength and back over 2 × bounceTime; then the figure may hop again.
  engine::Routine PlaneBounce();
  void Bounce();
  void BecomeFreePlane();

  void Start() override;
  void Update() override;
  void OnBecameInvisible() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  // The coin under this plane, if any.
  bool HasGold() const;
};
