#include "LittleGame/GameBreakout/Ball.h"

#include <algorithm>
#include <cmath>

#include "LittleGame/GameBreakout/PointerOnPlane.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace {

constexpr float kTiny = 0.00001f;

// The vector scaled to length 1; zero when it is too short to have a direction.
Vector3 DirectionOf(const Vector3& v, float length) { return length > kTiny ? v / length : Vector3(0); }

}  // namespace

void Ball::Launch() {
  const Vector3 from = transform()->position();
  Vector3 target;
  Vector3 direction;
  if (PointerOnPlane(from.y, target)) direction = target - from;
  else direction = Vector3(Random::Range(-1.0f, 1.0f), 0, std::fabs(Random::value()));
  direction = DirectionOf(direction, glm::length(direction));
  Vector3 velocity = direction * MinimumSpeed;
  velocity.z = std::fabs(velocity.z);
  if (Rigidbody* body = GetComponent<Rigidbody>()) body->SetVelocity(velocity);
  hasBeenLaunched = true;
}

void Ball::Update() {
  if (!hasBeenLaunched) return;
  Rigidbody* body = GetComponent<Rigidbody>();
  if (!body) return;
  const float m = MinimumVerticalMovement;
  const Vector3 before = body->velocity();
  Vector3 velocity = before;
  const float speed = glm::length(velocity);
  Vector3 direction = DirectionOf(velocity, speed);
  // A ball at rest has no direction: it is bent like one running along +x, so the clamp below
  // sets it moving again.
  if (direction.z > -m && direction.z < m) {
    direction.z = direction.z < 0 ? -m : m;
    direction.x = direction.x < 0 ? m - 1 : 1 - m;
    velocity = direction * speed;
  }
  if (speed < MinimumSpeed || speed > MaximumSpeed)
    velocity = direction * std::clamp(speed, MinimumSpeed, MaximumSpeed);
  if (velocity != before) body->SetVelocity(velocity);
}

void Ball::OnTriggerEnter(Collider* other) {
  if (other && other->gameObject()->name == "Bottom") Object::Destroy(gameObject());
}
