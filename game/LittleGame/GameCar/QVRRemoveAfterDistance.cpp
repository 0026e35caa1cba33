/*
 * Compares world x values each frame, and removes nothing while no camera is found. With distance
 * 10 and the camera at 50, 39 goes.
 */
#include "LittleGame/GameCar/QVRRemoveAfterDistance.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

using namespace engine;

namespace Kelmot {

void QVRRemoveAfterDistance::Update() {
  GameObject* cam = GameObject::FindWithTag("MainCamera");
  if (cam && transform()->position().x < cam->transform()->position().x - distance) Object::Destroy(gameObject());
}

}  // namespace Kelmot
