#pragma once
// The immediate-mode GUI's face, for OnGUI (see GUIBehaviour), over Dear ImGui. Rectangles are
// screen pixels from the top-left corner, y down, transformed by GUI::matrix() (scale and
// translation). Controls report presses the way a player expects: a button returns true in the
// frame the finger lifts over it, having gone down on it; of overlapping controls the one
// called first takes the press. GUI::color() tints (and fades) everything drawn after it.
// Called outside a GUI pass, the functions draw nothing and return their defaults.

#include <string>

#include "engine/core/Math.h"
#include "engine/gui/GUISkin.h"
#include "engine/gui/GUIStyle.h"
#include "engine/ui/draw/UiTexture.h"

namespace engine {

class GUI {
 public:
  static Color color();
  static void SetColor(Color c);
  static Matrix4 matrix();
  // Only scale and translation are used.
  static void SetMatrix(const Matrix4& m);
  static GUISkin& skin();
  // The screen in pixels.
  static Vector2 ScreenSize();

  static void DrawTexture(Rect r, const UiTexture& texture);
  // A plain white picture, to draw tinted rectangles (a fade over the screen) with.
  static const UiTexture& WhiteTexture();
  // A texture part (texture coordinates from the top-left) in a rectangle.
  static void DrawTextureWithTexCoords(Rect r, const UiTexture& texture, Rect uv);
  static void Box(Rect r, const std::string& text = {});
  static void Label(Rect r, const std::string& text);
  static void Label(Rect r, const std::string& text, const GUIStyle& style);

  static bool Button(Rect r, const std::string& text);
  static bool Button(Rect r, const UiTexture& image);
  static bool Button(Rect r, const std::string& text, const GUIStyle& style);
  // A button that draws nothing: a press area over a drawn picture.
  static bool InvisibleButton(Rect r);

  // The value after this frame's input, within left..right.
  static float HorizontalSlider(Rect r, float value, float left, float right);
  static float HorizontalSlider(Rect r, float value, float left, float right, const GUIStyle& slider,
                                const GUIStyle& thumb);
};

}  // namespace engine
