/*
 * Start reads the world rotation once, and each LateUpdate writes that same value back.
 */
#include "LittleGame/GameCar/QVRLockRotation.h"

#include "engine/core/Transform.h"

namespace Kelmot {

void QVRLockRotation::Start() { rotation_ = transform()->rotation(); }

void QVRLockRotation::LateUpdate() { transform()->SetRotation(rotation_); }

}  // namespace Kelmot
