/*
 * Moves one platform, bounces it under a landing and returns it to the pool. Start looks up the
 * manager and the figure, then calls GetStarted; a reused plane gets GetStarted from its spawner
 * instead, with those references still held. Update and OnBecameInvisible both lead to
 * BecomeFreePlane, and the end of a bounce is what releases the figure for its next hop.
 */
#include "LittleGame/GameJump/PlaneController.h"

#include <algorithm>

#include "LittleGame/GameJump/GameJumpManager.h"
#include "LittleGame/GameJump/GoldController.h"
#include "LittleGame/GameJump/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"

using namespace engine;

void PlaneController::Start() {
  rigidBody = GetComponent<Rigidbody>();
  if (Rigidbody* body = rigidBody.get()) body->SetIsKinematic(true);
  gameManagerObj = GameObject::FindWithTag("GameManager");
  if (GameObject* go = gameManagerObj.get()) gameManager = go->GetComponent<GameJumpManager>();
  player = GameObject::FindWithTag("Player");
  GetStarted();
}

void PlaneController::GetStarted() {
  stopMoving = false;
  // A bounce cut off when the plane was freed never finished; the reused plane starts level.
  isBounce = false;
  GameJumpManager* game = gameManager.get();
  if (!game || HasGold() || !game->gold) return;
  // A goldFrequency of 0.25 gives a coin to about one start in four; at the default 0 coins
  // practically never appear.
  if (Random::value() > game->goldFrequency) return;
  GameObject* coin = Object::Instantiate(game->gold.get());
  coin->transform()->SetPosition(transform()->position() + Vector3(0, 1.9f, 0));
  coin->transform()->SetParent(transform(), true);
}

bool PlaneController::HasGold() const { return gameObject()->GetComponentInChildren<GoldController>(true) != nullptr; }

void PlaneController::Update() {
  GameJumpManager* game = gameManager.get();
  const bool frozen = game && game->freezeAllMovement;
  if (!stopMoving && !frozen) transform()->Translate(dir * speed * Time::deltaTime(), Transform::Space::Self);
  if (!game) return;
  const Vector3 p = transform()->position();
  // With the default scene values a plane goes beyond x 21 or -31, or at z -18. The margin of 1
  // keeps a plane alive at its spawner's own x, and the margin of 2 frees planes before their lane
  // reaches disappearZ.
  if (p.x > game->leftSpawnerX + 1 || p.x < game->rightSpawnerX - 1 || p.z <= static_cast<float>(game->disappearZ) + 2)
    BecomeFreePlane();
}

void PlaneController::OnBecameInvisible() {
  GameJumpManager* game = gameManager.get();
  if (!game) return;
  const Vector3 p = transform()->position();
  // The product is positive when the plane is moving away from x 0. With dir.x -1, a plane at x -5
  // gives 5 and is freed, while one at x 18 gives -18 and is still on its way in.
  if (dir.x * p.x > 0 || p.z <= static_cast<float>(game->disappearZ) + 2) BecomeFreePlane();
}

void PlaneController::BecomeFreePlane() {
  if (!gameObject()->activeSelf()) return;
  // The figure must be detached before the plane is deactivated, or it would be switched off with
  // it. The flag makes the manager's next Update end the run.
  if (GameObject* figure = player.get(); figure && figure->transform()->IsChildOf(transform())) {
    figure->transform()->SetParent(nullptr, true);
    if (GameJumpManager* game = gameManager.get()) game->playerBecameInvisible = true;
  }
  auto& pool = GameJumpManager::freePlanes;
  const bool pooled =
      std::any_of(pool.begin(), pool.end(), [this](const Ref<GameObject>& r) { return r.get() == gameObject(); });
  if (!pooled) {
    if (static_cast<int>(pool.size()) >= GameJumpManager::maxFreePlanes) Object::Destroy(gameObject(), 0.2f);
    else pool.emplace_back(gameObject());
  }
  gameObject()->SetActive(false);
}

void PlaneController::Bounce() { StartRoutine("PlaneBounce", PlaneBounce()); }

Routine PlaneController::PlaneBounce() {
  if (isBounce) co_return;
  isBounce = true;
  const Vector3 top = transform()->localPosition();
  const Vector3 bottom = top - Vector3(0, bounceLength, 0);
  // Leg 0 goes down and leg 1 comes back. Only y is written, so the plane keeps moving sideways
  // meanwhile. With the defaults, 0.035 s into leg 0 gives k 0.5 and a plane 0.1 below its top;
  // the clamp makes each leg end exactly on its target.
  for (int leg = 0; leg < 2; ++leg) {
    const Vector3 from = leg == 0 ? top : bottom;
    const Vector3 to = leg == 0 ? bottom : top;
    float t = 0;
    while (t < bounceTime) {
      co_await NextFrame{};
      t += Time::deltaTime();
      const float k = bounceTime > 0 ? std::clamp(t / bounceTime, 0.0f, 1.0f) : 1.0f;
      Vector3 p = transform()->localPosition();
      p.y = from.y + (to.y - from.y) * k;
      transform()->SetLocalPosition(p);
    }
  }
  isBounce = false;
  if (GameObject* figure = player.get())
    if (auto* controller = figure->GetComponent<PlayerController>()) controller->isTouched = false;
}

void PlaneController::OnCollisionEnter(const Collision& collision) {
  GameObject* other = collision.gameObject();
  if (other && other->CompareTag("Player") && !isBounce) Bounce();
}
