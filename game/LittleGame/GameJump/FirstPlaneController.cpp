/*
 * Moves the starting platform in and out with two chained routines. The Start event launches
 * WaitAndAppear, which holds while UIManager::firstLoad is set, slides the platform in and then
 * launches WaitAndHide. That one waits for the player's first touch, and its last loop has no end
 * of its own: it runs until OnBecameInvisible destroys the object.
 */
#include "LittleGame/GameJump/FirstPlaneController.h"

#include <algorithm>

#include "LittleGame/GameJump/GameJumpManager.h"
#include "LittleGame/GameJump/PlayerController.h"
#include "LittleGame/GameJump/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"

using namespace engine;

void FirstPlaneController::OnEnable() {
  GameJumpManager::NewGameEvent.Add(this, &FirstPlaneController::OnNewGameEvent);
}

void FirstPlaneController::OnDisable() {
  GameJumpManager::NewGameEvent.Remove(this, &FirstPlaneController::OnNewGameEvent);
}

void FirstPlaneController::Start() {
  // Stored before the shift, because the slide has to end at this position.
  initialPos = transform()->position();
  transform()->SetPosition(initialPos - Vector3(0, 0, 20));
}

void FirstPlaneController::OnNewGameEvent(GameEvent event) {
  if (event == GameEvent::Start) StartRoutine("WaitAndAppear", WaitAndAppear());
}

Routine FirstPlaneController::WaitAndAppear() {
  while (UIManager::firstLoad) co_await NextFrame{};
  const Vector3 from = transform()->position();
  const float seconds = playerController ? playerController->waitTimeToEnableTouch : 0;
  float t = 0;
  // With a time of 0 the loop is skipped, which also avoids dividing by zero.
  while (t < seconds) {
    co_await NextFrame{};
    t += Time::deltaTime();
    // Sliding from z = -20 to 0 over 2 s, the platform is at -15 after 0.5 s; the clamp keeps a
    // long last frame from overshooting.
    transform()->SetPosition(from + (initialPos - from) * std::clamp(t / seconds, 0.0f, 1.0f));
  }
  transform()->SetPosition(initialPos);
  StartRoutine("WaitAndHide", WaitAndHide());
}

Routine FirstPlaneController::WaitAndHide() {
  while (true) {
    PlayerController* player = playerController.get();
    if (!player || player->isTouched) break;
    co_await NextFrame{};
  }
  co_await WaitForSeconds{0.5f};
  while (true) {
    transform()->Translate(Vector3(0, 0, -15) * Time::deltaTime(), Transform::Space::World);
    co_await NextFrame{};
  }
}

void FirstPlaneController::OnBecameInvisible() { Object::Destroy(gameObject()); }
