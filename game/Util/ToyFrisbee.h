#pragma once
// The garden's frisbee. The player drags it (the finger's offset lifts it and brings it nearer)
// and lets go; it then flies straight away from the camera, rising until it passes 1.5 times the
// height it was let go at and falling after, spinning 15 degrees a frame, and lands. Once it has
// flown 2 units the pet is sent after it (PetControl's ToyFrisbee state), picks it up, carries it
// back in its mouth (`dogfrisbee`) and drops it at the return point near the bottom of the
// screen. A throw the pet refuses (close-up, door walk, heading game) lands and is put down at
// the return point by itself.
//
// It cannot be dragged while the pet is being dragged, in its close-up, fetching or heading.
// The drag holds the room camera's panning; the throw gives it back. Nothing is saved.

#include <memory>

#include "Utilities/SceneLinks.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class ToyFrisbee : public engine::Behaviour, public SceneLinks::FrisbeeToy {
 public:
  // The scene's frisbee; empty once its scene has gone.
  static inline Link<ToyFrisbee> instance;

  engine::Ref<engine::GameObject> dogfrisbee;  // in the pet's mouth; handed over by the pet spawner
  engine::Ref<engine::GameObject> floor;       // its box collider's depth limits a throw
  engine::Vector3 snap_position{0, 0, 0};
  engine::Vector3 begin{0, 0, 0};  // screen pixels where the touch began
  float distance_y = 0.05f;        // the resting height
  bool is_move_frisbee = false;
  engine::Vector3 toy_begin_pos{0, 0, 0};
  bool is_flay = false;
  engine::Vector3 begin_flay_pos{0, 0, 0};
  std::shared_ptr<engine::AudioClip> frisbeeshoot;
  std::shared_ptr<engine::AudioClip> frisbeedown;  // when the throw has flown 2 units
  bool is_top = false;
  bool is_checktoget = true;  // the pet has not been sent after this throw yet
  engine::Vector3 _Toyposition{0, 0, 0};
  engine::Vector2 randomposition{0, 0};

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  // ---- the touch ----
  void TouchBegin(engine::Vector3 p);
  void TouchMove(engine::Vector3 p);
  void TouchEnd(engine::Vector3 p);
  void CheckMoveCollider();
  void FrisbeeBeginFlay();
  void CheckFrisbeeFlay();

  // ---- for the pet ----
  engine::Vector3 GetToyFrisbeePosition();
  bool GetCanDiao() const { return !is_flay; }
  // Into the pet's mouth: the mouth's frisbee shows and this one goes 10 units under the ground.
  void GetFrisBeeEnd();
  // Out of the pet's mouth, put down at `pos`.
  void GetFirsBeeBackEnd(engine::Vector3 pos);
  // The floor under the screen point (W / 2, H / 8), or the world origin off the floor.
  engine::Vector3 GetBackPosition();

  void SetDogFrisbee(engine::GameObject* frisbee) override;
  void StopPlay() override;

 private:
  engine::Vector3 touch_now_{0, 0, 0};
  // The pet refused this throw: it is put down at the return point once it lands.
  bool put_back_on_landing_ = false;
};
