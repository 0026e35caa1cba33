#pragma once
// The player's hands on the interface, for scene tests: find a widget (a toolkit widget or an
// interface element) by object path, see where it is on the screen, and tap, drag or type into
// it as a finger would.
//
//   engine::testing::Harness h;
//   h.Load("IndoorScene");
//   ASSERT_TRUE(engine::testing::TapWidget(h, "UI Root/HUD/ButtonShop"));
//
// Screen points are pixels from the bottom-left corner, as Harness::Tap takes them; GUI
// rectangles are the immediate-mode GUI's, from the top-left corner.

#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace engine::testing {

class Harness;

// The centre of the widget or element at `path` on the screen; nullopt when there is no such
// object, it has no widget or element, or no interface camera shows it.
std::optional<Vector2> WidgetScreenPoint(Harness& h, const std::string& path);
// True when a tap at the widget's centre would reach it (or the button it lies on): it exists,
// is shown, and nothing above it takes the tap.
bool IsWidgetTappable(Harness& h, const std::string& path);
// Taps the widget's centre (press, a frame, release, a frame). Taps nothing and returns false,
// with a warning in the log, when IsWidgetTappable is false.
bool TapWidget(Harness& h, const std::string& path);
// Presses at the widget's centre, moves by `delta` pixels over `frames` frames, releases.
bool DragWidget(Harness& h, const std::string& path, Vector2 delta, int frames = 10);
// Taps an input field, types the text and presses Return (which ends the editing).
bool TypeIntoInput(Harness& h, const std::string& path, const std::string& text);

// A GUI point (top-left, y down) as a screen point, and a tap at a GUI rectangle's centre.
Vector2 GuiToScreen(Harness& h, Vector2 guiPoint);
void TapGuiRect(Harness& h, Rect guiRect);

}  // namespace engine::testing
