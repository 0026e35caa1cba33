#pragma once
// The styles the GUI's controls use when no style is passed: label, button, box and the
// horizontal slider's track and thumb. Each GUI pass starts from the default skin; a behaviour
// may change GUI::skin() for the rest of its pass.

#include "engine/gui/GUIStyle.h"

namespace engine {

class GUISkin {
 public:
  GUIStyle label;
  GUIStyle button;
  GUIStyle box;
  GUIStyle horizontalSlider;
  GUIStyle horizontalSliderThumb;

  // Orange rounded buttons with white text, chocolate labels, a cream slider with a white thumb.
  static GUISkin Default();
};

}  // namespace engine
