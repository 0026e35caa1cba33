/*
 * Drives the figure from its drop-in through each hop and landing. The manager's Start event runs
 * AppearAndEnableTouch, which drops the figure and then allows taps. A tap in Update starts the
 * clip and MovePlayer together; the clip's end arrives through ReceiveMessage and OnAnimationEnd
 * decides between riding, falling and staying put. isTouched spans the whole hop: it is set by the
 * tap and cleared by the plane's bounce, and the manager reads it with count to add lanes.
 */
#include "LittleGame/GameJump/PlayerController.h"

#include <algorithm>

#include "LittleGame/GameJump/GameJumpManager.h"
#include "LittleGame/GameJump/PlaneController.h"
#include "LittleGame/GameJump/PlaneType.h"
#include "LittleGame/GameJump/ScoreManager.h"
#include "LittleGame/GameJump/SoundManager.h"
#include "LittleGame/GameJump/UIManager.h"
#include "UIManager/UIController.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"

using namespace engine;
using Trovan::ScoreManager;
using Trovan::SoundManager;

void PlayerController::OnEnable() { GameJumpManager::NewGameEvent.Add(this, &PlayerController::OnNewGameEvent); }

// The event is static and outlives this component, so the handler has to be taken off here.
void PlayerController::OnDisable() { GameJumpManager::NewGameEvent.Remove(this, &PlayerController::OnNewGameEvent); }

void PlayerController::Start() {
  rigidBody = GetComponent<Rigidbody>();
  animator = GetComponent<Animator>();
  if (Rigidbody* body = rigidBody.get()) body->SetIsKinematic(true);
  transform()->SetPosition(transform()->position() + Vector3(0, 15, 0));
}

float PlayerController::HopSeconds() const { return playerJump ? playerJump->length() : 0; }

void PlayerController::Update() {
  GameJumpManager* game = gameManager.get();
  const bool over = game && game->gameOver;
  if (Input::GetMouseButtonDown(0) && !isTouched && !touchDisable && !over && !UIController::IsMouseOverUI()) {
    if (SoundManager* sounds = SoundManager::Instance.get()) sounds->PlaySound(sounds->jump, true, 1);
    ++count;
    // The drop-in leaves the body under physics; the hop is moved by position, so the body is made
    // kinematic again.
    if (Rigidbody* body = rigidBody.get()) body->SetIsKinematic(true);
    if (Animator* a = animator.get(); a && playerJump) a->SetTrigger(playerJump->name);
    if (Animator* dog = _doganimator.get()) dog->SetTrigger("Jump");
    StartRoutine("MovePlayer", MovePlayer());
    transform()->SetParent(nullptr, true);
    isTouched = true;
  }
  // After a fall the figure keeps a steady 10 units per second downward below y -3 instead of
  // speeding up. A figure that rode out of view is kinematic and is left alone.
  if (over && transform()->position().y <= -3)
    if (Rigidbody* body = rigidBody.get(); body && !body->isKinematic()) body->SetVelocity({0, -10, 0});
}

Routine PlayerController::MovePlayer() {
  const Vector3 from = transform()->position();
  // Kept in a member so that OnAnimationEnd can finish the move if the clip ends first.
  hopTarget_ = from + Vector3(0, 0, gameManager ? gameManager->jumpDistance : 0);
  const float seconds = HopSeconds();
  float t = 0;
  // A zero length skips the loop, which also avoids dividing by zero. With a 0.5 s clip and
  // jumpDistance 3, t 0.25 puts the figure 1.5 units along.
  while (t < seconds) {
    co_await NextFrame{};
    t += Time::deltaTime();
    const float k = std::clamp(t / seconds, 0.0f, 1.0f);
    transform()->SetPosition(from + (hopTarget_ - from) * k);
  }
}

void PlayerController::OnAnimationEnd() {
  // The hop ends where it was headed, whichever of the clip and the move finished first.
  if (IsRoutineRunning("MovePlayer")) {
    StopRoutine("MovePlayer");
    transform()->SetPosition(hopTarget_);
  }
  GameJumpManager* game = gameManager.get();
  RaycastHit hit;
  // The ray starts 0.5 above the figure, so a surface level with its origin is still hit, and
  // reaches 4.5 below it.
  if (!Physics::Raycast(transform()->position() + Vector3(0, kRayLift, 0), Vector3(0, -1, 0), hit, kRayLength)) {
    if (Rigidbody* body = rigidBody.get()) body->SetIsKinematic(false);
    // isTouched stays true here, so no further tap is taken while the figure falls.
    if (game) game->playerHasFallen = true;
    return;
  }
  GameObject* landed = hit.collider ? hit.collider->gameObject() : nullptr;
  PlaneController* plane = landed && landed->CompareTag("Plane") ? landed->GetComponent<PlaneController>() : nullptr;
  if (!plane) {
    // Not a platform: nothing to ride and no bounce to end the hop, so it ends here.
    isTouched = false;
    return;
  }
  transform()->SetParent(plane->transform(), true);
  // The bounce clears isTouched when it finishes; without it the next tap would be ignored.
  plane->Bounce();
  if (ScoreManager* scores = ScoreManager::Instance.get()) {
    switch (plane->type) {
      case PlaneType::One: scores->AddScore(1); break;
      case PlaneType::Two: scores->AddScore(2); break;
      default: scores->AddScore(3); break;
    }
  }
}

void PlayerController::OnNewGameEvent(GameEvent event) {
  if (event == GameEvent::Start) StartRoutine("AppearAndEnableTouch", AppearAndEnableTouch());
}

Routine PlayerController::AppearAndEnableTouch() {
  while (::UIManager::firstLoad) co_await NextFrame{};
  co_await WaitForSeconds{0.5f};
  if (Rigidbody* body = rigidBody.get()) {
    body->SetIsKinematic(false);
    body->SetVelocity({0, -20, 0});
  }
  // With the default of 0.5, taps open 0.8 s after the drop begins, which leaves the figure time
  // to land.
  co_await WaitForSeconds{waitTimeToEnableTouch + 0.3f};
  touchDisable = false;
}

bool PlayerController::ReceiveMessage(std::string_view method, const MessageArg& /*arg*/) {
  if (method != "OnAnimationEnd") return false;
  OnAnimationEnd();
  return true;
}
