#pragma once
// The styles the GUI's controls use when no style is passed: label, button, box and the
// horizontal slider's track and thumb. Each GUI pass starts from the default skin; a behaviour
// may change GUI::skin() for the rest of its pass. The engine's default is plain (grey buttons
// with white text, black labels); a game sets its own once at start-up with SetDefault.

#include "engine/gui/GUIStyle.h"

namespace engine {

class GUISkin {
 public:
  GUIStyle label;
  GUIStyle button;
  GUIStyle box;
  GUIStyle horizontalSlider;
  GUIStyle horizontalSliderThumb;

  // The skin every pass starts from: the one set, else Plain().
  static GUISkin Default();
  static void SetDefault(const GUISkin& skin);
  // Grey rounded buttons with white text, black labels, a light grey slider with a white thumb.
  static GUISkin Plain();
};

}  // namespace engine
