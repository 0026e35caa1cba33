#pragma once
// The strings by touch: a finger lying on a string's collider (a ray from the main camera through
// the touch) holds it. A touch counts from the frame after it begins (moved or stationary), not
// in the frame it ends, so lifting a finger releases its string in that same frame.
//
// Only strings that a finger held in the last frame are released when no finger holds them now:
// strings held by a key are the keyboard's to release, so keys and fingers can play together.

#include <array>

#include "LittleGame/Guitar/ControlInput.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class TouchControl : public engine::Behaviour {
 public:
  engine::Ref<::ControlInput> ControlInput;
  std::array<bool, ::ControlInput::NumStrings> StringChanges{};

  int ExecutionOrder() const override { return -20; }
  void Start() override;
  void Update() override;

 private:
  std::array<bool, ::ControlInput::NumStrings> touchedLastFrame_{};
};
