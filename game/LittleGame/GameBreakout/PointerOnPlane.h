#pragma once
// Where the pointer points on the play field: the ray from the main camera through the pointer,
// met with the horizontal plane (normal +y) at height `y`.

#include "engine/core/Math.h"

// False when there is no main camera or the ray is parallel to the plane or meets it behind
// its origin.
bool PointerOnPlane(float y, engine::Vector3& point);
