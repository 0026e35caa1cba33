#pragma once
// The strings by keys: each string's StringButton names its key. A key going down presses its
// string, going up releases it, and a key held on a string that is not held presses it again,
// so a press refused while two other strings were held is taken as soon as one is let go.

#include <array>

#include "LittleGame/Guitar/ControlInput.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"

class KeyboardControl : public engine::Behaviour {
 public:
  std::array<engine::KeyCode, ::ControlInput::NumStrings> StringKeys{};
  engine::Ref<::ControlInput> ControlInput;

  int ExecutionOrder() const override { return -20; }
  void Start() override;
  void Update() override;
};
