/*
 * Update counts removeAfter down; the removal comes on the first frame that finds it at zero or
 * below.
 */
#include "LittleGame/GameCar/QVRRemoveAfterTime.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

using namespace engine;

namespace Kelmot {

void QVRRemoveAfterTime::Update() {
  if (removeAfter > 0) {
    removeAfter -= Time::deltaTime();
    return;
  }
  Object::Destroy(gameObject());
}

}  // namespace Kelmot
