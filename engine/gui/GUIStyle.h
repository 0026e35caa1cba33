#pragma once
// How an immediate-mode GUI control looks: a background picture (or a plain fill, possibly
// rounded), a text colour, a font size in pixels (0: the default 16), an alignment and fixed
// sizes that override the rectangle a control is given (0: use the rectangle).

#include "engine/core/Math.h"
#include "engine/render/TextMesh.h"  // TextAnchor
#include "engine/ui/draw/UiTexture.h"

namespace engine {

class GUIStyle {
 public:
  UiTexture background;
  Rect backgroundUv{0, 0, 1, 1};
  Color fill = Color::clear;  // drawn when there is no background picture
  float rounding = 0;
  Color textColor = Color::white;
  int fontSize = 0;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wordWrap = false;
  float fixedWidth = 0;
  float fixedHeight = 0;

  // Draws nothing (invisible buttons).
  static GUIStyle None() { return GUIStyle(); }
};

}  // namespace engine
