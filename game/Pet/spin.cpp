/*
 * Each frame adds speed times elapsed seconds: 90 for 0.5 gives 45 degrees.
 */
#include "Pet/spin.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

void spin::Update() { transform()->Rotate(engine::Vec3::up, RotationSpeed * engine::Time::deltaTime(), engine::Transform::Space::Self); }
