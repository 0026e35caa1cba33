#pragma once
// A bird that bobs about its place on three sine waves and, whenever its animator enters a state
// tagged "NewAnim", picks one of animCount + 1 flight variants for the int parameter "AnimNum".

#include "engine/anim/AnimatorMoveHandler.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
}

class Bird : public engine::Behaviour, public engine::AnimatorMoveHandler {
 public:
  int animCount = 2;
  float speedX = 0, speedY = 0, speedZ = 0;  // degrees per second
  float amplitudeX = 0, amplitudeY = 0, amplitudeZ = 0;
  engine::Ref<engine::Animator> anim;
  bool canChangeAnim = false;
  float angleX = 0, angleY = 0, angleZ = 0;
  engine::Vector3 lastPosition{0, 0, 0};

  void Start() override;
  void OnAnimatorMove() override;

 private:
  engine::Vector3 Offset() const;
};
