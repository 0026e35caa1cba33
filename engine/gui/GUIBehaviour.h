#pragma once
// A behaviour that draws in the immediate-mode GUI pass: OnGUI is called once a frame, after the
// cameras and the interface, on every enabled GUIBehaviour of an active object (by execution
// order, then creation order), also headless, where the pass runs its logic and draws nothing.
// Inside OnGUI the GUI functions (GUI::Button, GUI::DrawTexture, ...) draw and report presses.

#include "engine/core/Behaviour.h"

namespace engine {

class GUIBehaviour : public Behaviour {
 public:
  GUIBehaviour();
  GUIBehaviour(const GUIBehaviour& other);
  // The GUI pass: draw and handle the controls.
  virtual void OnGUI() {}
};

}  // namespace engine
