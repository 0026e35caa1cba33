#pragma once
// The living room's ball. A single tap kicks it with a random push (0.3 s after the tap, so that
// a second tap can still make it a double), a drag carries it over the floor at a fixed height,
// and a double tap starts head play: the pet stands at its spot and heads the ball, which flies
// on computed arcs between the pet's head and `end_pos` until it reaches the floor. Kicks and
// bounces raise the pet's default need.
//
// The pet ignores touches while head play runs or the ball is dragged (the link's two flags).
// The ball is on the main loop only: the pointer in Update, the flights in FixedUpdate, the
// contacts with the pet's "Head" and the floor in the physics step's contact calls.

#include <memory>

#include "Utilities/SceneLinks.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class GameObject;
class Rigidbody;
class Transform;
}  // namespace engine

class ToyBall : public engine::Behaviour, public SceneLinks::BallToy {
 public:
  // The scene's ball; empty once its scene has gone.
  static inline Link<ToyBall> instance;

  engine::Ref<engine::Rigidbody> _rigidbody;  // taken at creation
  engine::Ref<engine::Animator> BallAni;      // runs while a computed flight does
  // The drag target; also the last kick's force and the lift point. Its x is the left limit test.
  engine::Vector3 snap_position{0, 0, 0};
  engine::Vector3 last_pet_position{0, 0, 0};
  engine::Vector3 begin{0, 0, 0};  // pointer pixels at the touch's start
  int tap_count = 0;
  std::shared_ptr<engine::AudioClip> _touchball;  // the kick sound
  bool is_touch_end = false;
  engine::Ref<engine::Transform> begin_pos;  // in front of the pet's head: kicks fly there
  engine::Ref<engine::Transform> end_pos;    // where the pet heads the ball
  float distance_y = 0.5f;                   // a dragged ball's height
  bool Is_wait_kookup = false;               // a flight has not yet told the pet to head it
  float ShotSpeed = 20;
  float time = 6;
  float g = -10;
  engine::Vector3 speed{0, 0, 0};
  engine::Vector3 Gravity{0, 0, 0};
  float dTime = 0;
  bool doubleball_is_move = false;  // a computed flight is running
  engine::Ref<engine::GameObject> floor_obj;
  engine::Ref<engine::Transform> heard_obj;  // the pet's head point

  // ---- what the pet and the room ask ----
  bool Ball_is_Double() const override { return ball_is_double_; }
  bool is_move_ball() const override { return is_move_ball_; }
  // Handed by the pet's spawner.
  void SetHead(engine::Transform* heard, engine::Transform* begin_point) override;
  // Ends head play and any drag or tap at once; the ball falls from where it is.
  void StopPlay() override;

  // Publishes the ball; takes its body and animator. A ball shown after the pet spawned takes
  // the head points from the pet itself.
  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  // One step of a computed flight.
  void FixedUpdate() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  // ---- the touch ----
  void TouchBegin(engine::Vector3 p);
  void TouchMove(engine::Vector3 p);
  void TouchEnd(engine::Vector3 p);
  engine::Routine CheckIsDoubleOrOneClick();
  void StopIsIEnumerator();
  void TouchOneClick();
  void TouchDoubleClick();
  engine::Routine WaitToDown();
  // A computed flight from A toward B, planned to take |A - B| / ShotSpeed.
  void StartFire(engine::Vector3 pointA, engine::Vector3 pointB);
  void CheckMoveCollider();
  void CheckBallBoundary();
  bool CheckIsBound() const;
  void MoveEndPosition();
  void WaitLookUpToStartFire();

 private:
  bool HitsBall(engine::Vector3 p) const;
  static bool PanelIsOpen();
  void Kicked(float gain) const;
  void SetKinematic(bool kinematic) const;

  bool ball_is_double_ = false;
  bool is_move_ball_ = false;
  bool head_given_ = false;
  // Head play froze the room camera on the ball (it frees only what it froze).
  bool locked_camera_ = false;
  // The current flight leaves the head point: a bounce is counted once per flight toward it.
  bool flying_off_head_ = false;
};
