/*
 * Yaws by a random angle once, then by speed times frame time, independent of frame rate.
 */
#include "Decoration/SwarmCenter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/time/Time.h"

void SwarmCenter::Start() { transform()->Rotate({0, engine::Random::Range(0.0f, 360.0f), 0}); }

void SwarmCenter::Update() { transform()->Rotate({0, speed * engine::Time::deltaTime(), 0}); }
