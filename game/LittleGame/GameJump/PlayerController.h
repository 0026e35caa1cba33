#pragma once
// The jump game's figure, tagged "Player". A tap off the interface, while no hop or landing is
// under way and the run goes on, hops one lane forward: the figure leaves its plane, moves
// jumpDistance along z over the hop clip's length (the clip gives the height), and at the clip's
// end (its event OnAnimationEnd) looks straight down for a plane: on one it rides it, the plane
// bounces and the landing scores by the plane's type; over nothing the figure falls and the run
// ends; on anything else it stays where it is and may hop again.
//
// Before the run it waits 15 units up, kinematic; once the play button has been pressed it drops
// onto the starting platform, and taps hop from waitTimeToEnableTouch + 0.3 s after the drop.

#include <memory>
#include <string_view>

#include "LittleGame/GameJump/GameEvent.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/time/Routine.h"

namespace engine {
class AnimationClip;
class Animator;
class GameObject;
class Rigidbody;
}  // namespace engine
class GameJumpManager;
class UIManager;

class PlayerController : public engine::Behaviour {
 public:
  static constexpr float kRayLift = 0.5f;
  static constexpr float kRayLength = 5;

  // ---- set in the scene ----
  engine::Ref<::UIManager> UIManager;
  engine::Ref<GameJumpManager> gameManager;
  engine::Ref<engine::GameObject> particle;           // the coin pick-up's sparkle
  engine::Ref<engine::GameObject> childPlayer;        // declared for the scene, not read
  std::shared_ptr<engine::AnimationClip> playerJump;  // its name is the hop trigger, its length the hop's
  float waitTimeToEnableTouch = 0.5f;

  int count = 0;           // hops made
  bool isTouched = false;  // a hop or its landing is under way
  engine::Ref<engine::Rigidbody> rigidBody;
  engine::Ref<engine::Animator> animator;
  bool touchDisable = true;
  engine::Ref<engine::Animator> _doganimator;

  engine::Routine MovePlayer();
  engine::Routine AppearAndEnableTouch();
  // The hop clip's end: the landing.
  void OnAnimationEnd();
  void OnNewGameEvent(GameEvent event);
  // The length of a hop, in seconds.
  float HopSeconds() const;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  bool ReceiveMessage(std::string_view method, const engine::MessageArg& arg) override;

 private:
  engine::Vector3 hopTarget_{0};
};
