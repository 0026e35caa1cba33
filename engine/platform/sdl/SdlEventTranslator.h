#pragma once
// SDL events into Input, as a phone player would expect them from a desktop or a touch screen:
// - the left mouse button is touch 0 and the primary pointer (right and middle are mouse
//   buttons 1 and 2 only); moving without a button held only moves the mouse position;
// - touch-screen fingers become touches with small ids, each the lowest free one when it goes
//   down (0 first, so on a phone the first finger drives the primary pointer); SDL's mouse
//   events made up from touches, and touches made up from the mouse, are ignored;
// - keys go down and up (repeats ignored); Escape and the Android back key are both Escape;
//   typed text goes to Input's text of the frame;
// - positions become pixels of the drawable from the bottom-left, y up.
// Window focus and minimising are reported as a pause change for OnApplicationPause.

#include <SDL2/SDL.h>

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"

namespace engine {

class SdlEventTranslator {
 public:
  struct Result {
    bool quit = false;
    bool resized = false;
    std::optional<bool> paused;  // set when the pause state changed
  };

  // The window's size in points and the drawable's in pixels, for mapping positions.
  void SetSizes(ScreenSize window, ScreenSize drawable);
  void Translate(const SDL_Event& e, Result& out);

  static KeyCode MapKey(SDL_Keycode key);
  Vector2 MousePixels(int x, int y) const;
  Vector2 FingerPixels(float x, float y) const;
  int activeFingers() const { return static_cast<int>(fingers_.size()); }

 private:
  int AcquireFinger(SDL_FingerID id);
  int FindFinger(SDL_FingerID id) const;
  void UpdatePause(Result& out);

  ScreenSize window_{450, 750};
  ScreenSize drawable_{450, 750};
  struct FingerSlot {
    SDL_FingerID sdl;
    int id;
  };
  std::vector<FingerSlot> fingers_;
  bool mouseDown_ = false;
  bool focused_ = true;
  bool minimized_ = false;
  bool background_ = false;
  bool paused_ = false;
};

}  // namespace engine
