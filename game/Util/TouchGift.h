#pragma once
// The room's gift box: it comes in with its entrance movement, shakes from the 5th second of
// every 10-second cycle, and a tap on it (handed over by GLIptController when a touch begins on
// Col) opens the gift offer (AdsVedio). A room entered while no rewarded advertisement of either
// kind is ready keeps the box hidden and untappable for the whole visit.

#include "Utilities/SceneLinks.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Collider;
class GameObject;
class Transform;
class TweenRotation;
}  // namespace engine

class TouchGift : public engine::Behaviour {
 public:
  // The scene's box; the gift offer restarts it through this.
  static inline Link<TouchGift> instace;
  engine::Ref<engine::TweenRotation> animator;  // the shake, on Child; taken at creation
  engine::Ref<engine::GameObject> Child;        // the visible box
  engine::Ref<engine::Collider> Col;            // the tap target
  // The rotation of the shaken box at the first frame, which a stopped shake is undone to.
  engine::Quaternion _begin_roation{1, 0, 0, 0};
  float time_add = 0;
  bool is_shake = true;  // this cycle's shake is still to come

  static constexpr float kShakeAt = 5;
  static constexpr float kCycle = 10;

  // A touch began on the box: opens the gift offer.
  void Click();
  // Starts the cycle over: no shake, the scene's rotation, the entrance movement replayed.
  void ResetPosition();
  void AnimtionOther();
  void EndAnimation();

  void Awake() override;
  void OnDestroy() override;
  void Start() override;
  void Update() override;

 private:
  engine::Transform* Shaken();

  bool offered_ = false;  // false while the box sits out this visit
};
