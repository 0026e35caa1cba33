/*
 * Bobs an object by adding, on each animator move, the change in a sine offset since the previous
 * one. Start must run first, because it sets the phases and the offset the first move is measured
 * from.
 */
#include "Decoration/Bird.h"

#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"

void Bird::Start() {
  if (!anim) anim = GetComponent<engine::Animator>();
  angleX = static_cast<float>(engine::Random::Range(0, 360));
  angleY = static_cast<float>(engine::Random::Range(0, 360));
  angleZ = static_cast<float>(engine::Random::Range(0, 360));
  // Taken from the random angles so that the first move is zero, not a jump by the whole offset.
  lastPosition = Offset();
}

engine::Vector3 Bird::Offset() const {
  const float d = engine::Mathf::Deg2Rad;
  return {amplitudeX * std::sin(angleX * d), amplitudeY * std::sin(angleY * d), amplitudeZ * std::sin(angleZ * d)};
}

void Bird::OnAnimatorMove() {
  if (engine::Animator* a = anim.get()) {
    if (a->GetCurrentAnimatorStateInfo(0).IsTag("NewAnim")) {
      // Allows one pick per stay in a tagged state; leaving the state arms it again.
      if (canChangeAnim) {
        // With animCount 2 this gives 0, 1 or 2.
        const int variant = engine::Random::Range(0, animCount + 1);
        a->SetInteger("AnimNum", variant);
        canChangeAnim = false;
        engine::Log::Info("Bird anim: " + std::to_string(variant));
      }
    } else {
      canChangeAnim = true;
    }
  }
  const engine::Vector3 offset = Offset();
  transform()->Translate(offset - lastPosition, engine::Transform::Space::World);
  lastPosition = offset;
  const float dt = engine::Time::deltaTime();
  angleX += speedX * dt;
  angleY += speedY * dt;
  angleZ += speedZ * dt;
}
