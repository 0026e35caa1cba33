#pragma once
// The five strings' state, on the object "Guitar": held, and pressed in this frame.
//
// OnStringChange is the one place that changes a string. At most two strings are held at a time:
// a third press is refused (not queued). A press lights the string's "Light" and raises its
// "Paddle"; a release puts both back.
//
// The just-pressed flags last one frame. The frame's order (declared by ExecutionOrder):
// ControlInput clears them, the input components (KeyboardControl, TouchControl) set them, the
// song clock runs, and the play logic reads them; so a press counts in the frame it is read and
// reads as gone in the next.

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class ControlInput : public engine::Behaviour {
 public:
  static constexpr int NumStrings = 5;
  static constexpr float kPaddleUp = 0.16f;     // world height of a held string's key cap
  static constexpr float kPaddleDown = -0.06f;  // and of a released one

  std::array<bool, NumStrings> ButtonsPressed{};
  std::array<bool, NumStrings> ButtonsJustPressed{};
  std::array<engine::Ref<engine::GameObject>, NumStrings> StringButtons;  // set in the scene

  bool IsButtonPressed(int i) const { return Valid(i) && ButtonsPressed[static_cast<size_t>(i)]; }
  bool WasButtonJustPressed(int i) const { return Valid(i) && ButtonsJustPressed[static_cast<size_t>(i)]; }
  engine::GameObject* GetStringButton(int i) const;
  int GetNumButtonsPressed() const;
  void OnStringChange(int stringIndex, bool pressed);
  void ResetButtonsJustPressedArray() { ButtonsJustPressed.fill(false); }

  int ExecutionOrder() const override { return -30; }
  void Update() override { ResetButtonsJustPressedArray(); }

 private:
  static bool Valid(int i) { return i >= 0 && i < NumStrings; }
  void MovePaddle(int i, float height) const;
  void SetLight(int i, bool on) const;
};
