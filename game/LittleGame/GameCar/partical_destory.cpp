/*
 * Start leaves the wait to the engine's delayed Destroy.
 */
#include "LittleGame/GameCar/partical_destory.h"

#include "engine/core/GameObject.h"

namespace Kelmot {

void partical_destory::Start() { engine::Object::Destroy(gameObject(), life_time); }

}  // namespace Kelmot
