/*
 * Scores a hit block and plays its exit. OnCollisionExit latches the first hit and starts Hit,
 * which updates the manager's shared combo, waits out the wobble, then either gives Update a
 * velocity for the fall or hides the renderer. OnBecameInvisible then sets the flag that the
 * manager polls to detect a win.
 */
#include "LittleGame/GameBreakout/Block.h"

#include "LittleGame/GameBreakout/GameBreakManager.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"

using namespace engine;

void Block::OnCollisionExit(const Collision& collision) {
  if (hit_) return;
  hit_ = true;
  StartRoutine("Hit", Hit(collision.relativeVelocity));
}

Routine Block::Hit(Vector3 relativeVelocity) {
  if (GameBreakManager* game = GameBreakManager::instance.get()) {
    // Read before this hit is added below, so from a cleared combo successive blocks score 5, 5,
    // 10, 15: the third finds a count of 2.
    int count = GameBreakManager::touch_count;
    game->SetScore(GameBreakManager::is_touched ? GameBreakManager::kBlockScore * count
                                                : GameBreakManager::kBlockScore);
  }
  GameBreakManager::is_touched = true;
  GameBreakManager::touch_count.get() += 1;

  if (Collider* collider = GetComponent<Collider>()) collider->SetEnabled(false);
  float wobble = 0;
  if (Animation* animation = GetComponent<Animation>()) {
    animation->Play("Woggle");
    if (auto clip = animation->GetClip("Woggle")) wobble = clip->length();
  }
  co_await WaitForSeconds{wobble};

  if (FallDown) {
    // Set once, so the fall keeps a constant speed: a z of 10 scaled by 1.5 becomes 15 - 30 = -15.
    velocity = relativeVelocity * Random::Range(1.0f, 2.0f) + Vector3(0, 0, -kFallSpeed);
    falling_ = true;
  } else if (Renderer* renderer = GetComponent<Renderer>()) {
    renderer->SetEnabled(false);
  }
}

void Block::Update() {
  if (falling_) transform()->SetPosition(transform()->position() + velocity * Time::deltaTime());
}

void Block::OnBecameInvisible() {
  // Only a hit block leaves the wall: a view that changes size must not count the others gone.
  if (hit_) BlockIsDestroyed = true;
}
