/*
 * Start hands the wait and the removal to the engine's delayed Destroy.
 */
#include "LittleGame/GameDrawLine/Destroy.h"

#include "engine/core/GameObject.h"

void Destroy::Start() { engine::Object::Destroy(gameObject(), time); }
