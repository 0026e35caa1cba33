#pragma once
// Pointer, touches, keys, axes and named buttons, as the game reads them each frame.
//
// Phases: Began in the frame of the press; Moved when the position changed since the last
// frame, else Stationary; Ended or Canceled in the frame of release, and still listed in that
// frame. The mouse is touch 0 and the primary pointer; on a touch screen touch 0 drives the
// primary pointer. A press and release between two frames still shows as Began, then Ended in
// the next frame. "Submit" is Return or Space, "Cancel" is Escape (also the phone's back key),
// "Fire1" the left mouse button; axes "Horizontal" and "Vertical" follow the arrows and A/D/W/S.
// Positions are screen pixels from the bottom-left corner, y up.

#include <deque>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position{0, 0};
  Vector2 deltaPosition{0, 0};
  TouchPhase phase = TouchPhase::Began;
  int tapCount = 1;
};

enum class KeyCode {
  None, Escape, Return, Space, Backspace, Tab,
  LeftArrow, RightArrow, UpArrow, DownArrow,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  LeftShift, RightShift, LeftControl, RightControl,
  Mouse0, Mouse1, Mouse2,
};

class Input {
 public:
  // ---- what the game reads (the current frame's state) ----
  static Vector2 mousePosition();
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static int touchCount();
  static Touch GetTouch(int index);
  static const std::vector<Touch>& touches();
  static bool touchSupported();
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool anyKey();
  static bool anyKeyDown();
  static float GetAxis(std::string_view name);     // smoothed toward the raw value
  static float GetAxisRaw(std::string_view name);  // -1, 0 or 1
  static bool GetButton(std::string_view name);
  static bool GetButtonDown(std::string_view name);
  static bool GetButtonUp(std::string_view name);
  static const std::string& inputString();  // text typed this frame
  static Vector3 acceleration();
  static bool multiTouchEnabled();

  // ---- what the platform and the harness feed in (applied at the next frame's start) ----
  static void QueuePointerDown(int finger, Vector2 position, int mouseButton = 0);
  static void QueuePointerMove(int finger, Vector2 position);
  static void QueuePointerUp(int finger, Vector2 position, bool canceled = false, int mouseButton = 0);
  static void QueueMouseMove(Vector2 position);  // hover without a press
  static void QueueKey(KeyCode key, bool down);
  static void QueueText(std::string_view text);
  static void SetTouchSupported(bool supported);

  // The engine calls this once at the start of every frame.
  static void NewFrame(float unscaledDeltaTime);
  static void Reset();
};

}  // namespace engine
