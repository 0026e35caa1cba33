/*
 * Clones are placed once as children of this transform; afterwards only the parent moves and they
 * follow it.
 */
#include "Decoration/Swarm.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/time/Time.h"

namespace {
// A random value from 0 to `radius`, drawn in units of `step`.
float Scatter(float radius, float step) {
  if (step <= 0) return engine::Random::Range(0.0f, radius);
  // Dividing and multiplying cancel out: radius 10 with step 2 draws from 0 to 5 and doubles it.
  return engine::Random::Range(0.0f, radius / step) * step;
}

}  // namespace

void Swarm::Start() {
  angle = engine::Random::Range(0.0f, 360.0f);
  // Starting from the sine at the random angle makes the first physics step's difference zero, so
  // the flock does not jump.
  lastPosition = {0, amplitude * std::sin(angle * engine::Mathf::Deg2Rad), 0};
  engine::GameObject* templ = bird.get();
  if (!templ) return;
  for (int i = 0; i < birdsCount; ++i) {
    const engine::Vector3 offset{Scatter(swarmRadius, birdsDistance), Scatter(swarmRadius, birdsDistance),
                                 Scatter(swarmRadius, birdsDistance)};
    engine::GameObject* copy =
        engine::GameObject::Instantiate(templ, transform()->position() + offset, transform()->rotation(), transform());
    copy->SetActive(true);
  }
}

void Swarm::FixedUpdate() {
  const engine::Vector3 offset{0, amplitude * std::sin(angle * engine::Mathf::Deg2Rad), 0};
  // Moving by the change since the last step leaves other movement of this transform intact.
  transform()->Translate(offset - lastPosition, engine::Transform::Space::World);
  lastPosition = offset;
  angle += speed * engine::Time::deltaTime();
}
