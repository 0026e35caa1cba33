/*
 * Turns each SDL event into queued Input calls or into flags in the caller's Result. Pointer
 * positions are first scaled to drawable pixels, and fingers are looked up in a table that lasts
 * from finger down to finger up. Focus, minimising and backgrounding are kept as separate states
 * and merged into one pause state. Results are only set here and never cleared, so the caller
 * passes a fresh one for each event.
 */
#include "engine/platform/sdl/SdlEventTranslator.h"

#include <algorithm>

namespace engine {

void SdlEventTranslator::SetSizes(ScreenSize window, ScreenSize drawable) {
  // An empty size keeps the last good one, which also keeps MousePixels from dividing by zero.
  if (window.width > 0 && window.height > 0) window_ = window;
  if (drawable.width > 0 && drawable.height > 0) drawable_ = drawable;
}

Vector2 SdlEventTranslator::MousePixels(int x, int y) const {
  float sx = static_cast<float>(drawable_.width) / static_cast<float>(window_.width);
  float sy = static_cast<float>(drawable_.height) / static_cast<float>(window_.height);
  // The flip comes before the scaling: in a window 750 high with a drawable of 1500, y 0 becomes
  // 749 and then 1498.
  return {static_cast<float>(x) * sx, static_cast<float>(window_.height - 1 - y) * sy};
}

Vector2 SdlEventTranslator::FingerPixels(float x, float y) const {
  float w = static_cast<float>(drawable_.width), h = static_cast<float>(drawable_.height);
  // SDL gives fingers as fractions from 0 to 1, so the far edge would land one past the last
  // pixel: x 1 at width 450 is held to 449.
  return {std::clamp(x * w, 0.0f, w - 1), std::clamp((1.0f - y) * h, 0.0f, h - 1)};
}

KeyCode SdlEventTranslator::MapKey(SDL_Keycode k) {
  // SDL's letter codes run in sequence, so this relies on KeyCode's letters doing the same: c is 2
  // past a, giving KeyCode::A + 2. The digits work alike.
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
  switch (k) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_RETURN:
    case SDLK_RETURN2:
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    default: return KeyCode::None;
  }
}

// Gives -1 for a finger that has no slot; motion and up events then drop the event instead of
// inventing a touch.
int SdlEventTranslator::FindFinger(SDL_FingerID id) const {
  for (auto& f : fingers_)
    if (f.sdl == id) return f.id;
  return -1;
}

int SdlEventTranslator::AcquireFinger(SDL_FingerID id) {
  int existing = FindFinger(id);
  if (existing >= 0) return existing;
  for (int candidate = 0;; ++candidate) {
    // A held left mouse button already occupies touch 0, so a finger going down meanwhile starts
    // at 1. With fingers 0 and 1 down, lifting 0 makes 0 the next id given out.
    bool used = candidate == 0 && mouseDown_;
    for (auto& f : fingers_) used = used || f.id == candidate;
    if (!used) {
      fingers_.push_back({id, candidate});
      return candidate;
    }
  }
}

void SdlEventTranslator::UpdatePause(Result& out) {
  // Any one reason is enough to pause and all must clear to resume. Losing focus and then being
  // minimised reports one pause; being restored without focus reports nothing yet.
  bool paused = !focused_ || minimized_ || background_;
  if (paused != paused_) {
    paused_ = paused;
    out.paused = paused;
  }
}

void SdlEventTranslator::Translate(const SDL_Event& e, Result& out) {
  switch (e.type) {
    case SDL_QUIT:
      out.quit = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) break;  // made up from a touch, which comes on its own
      Vector2 p = MousePixels(e.button.x, e.button.y);
      bool down = e.type == SDL_MOUSEBUTTONDOWN;
      int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1
                   : e.button.button == SDL_BUTTON_MIDDLE ? 2 : -1;
      // Further buttons, such as the side ones, have no Input number and are dropped.
      if (button < 0) break;
      if (button == 0) {
        // A second press without a release, or a release without a press, is dropped so that touch
        // 0 gets matched downs and ups.
        if (down == mouseDown_) break;
        mouseDown_ = down;
        if (down)
          Input::QueuePointerDown(0, p, 0);
        else
          Input::QueuePointerUp(0, p, false, 0);
      } else if (down) {
        Input::QueuePointerDown(0, p, button);
      } else {
        Input::QueuePointerUp(0, p, false, button);
      }
      break;
    }
    case SDL_MOUSEMOTION: {
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      Vector2 p = MousePixels(e.motion.x, e.motion.y);
      // Only the left button makes a drag; with just the right or middle one held, this remains a
      // plain mouse move.
      if (mouseDown_)
        Input::QueuePointerMove(0, p);
      else
        Input::QueueMouseMove(p);
      break;
    }
    case SDL_FINGERDOWN: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;  // made up from the mouse
      int id = AcquireFinger(e.tfinger.fingerId);
      Input::QueuePointerDown(id, FingerPixels(e.tfinger.x, e.tfinger.y));
      break;
    }
    case SDL_FINGERMOTION: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
      int id = FindFinger(e.tfinger.fingerId);
      if (id >= 0) Input::QueuePointerMove(id, FingerPixels(e.tfinger.x, e.tfinger.y));
      break;
    }
    case SDL_FINGERUP: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
      int id = FindFinger(e.tfinger.fingerId);
      if (id < 0) break;
      Input::QueuePointerUp(id, FingerPixels(e.tfinger.x, e.tfinger.y));
      // The slot goes last, once its id has been used for the up event; from here on the id is
      // free for the next finger.
      std::erase_if(fingers_, [&](const FingerSlot& f) { return f.sdl == e.tfinger.fingerId; });
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (e.key.repeat) break;
      KeyCode k = MapKey(e.key.keysym.sym);
      if (k != KeyCode::None) Input::QueueKey(k, e.type == SDL_KEYDOWN);
      break;
    }
    case SDL_TEXTINPUT:
      Input::QueueText(e.text.text);
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
        case SDL_WINDOWEVENT_MINIMIZED: minimized_ = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: minimized_ = false; break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        // One resize can raise both events; setting the flag twice does no harm.
        case SDL_WINDOWEVENT_RESIZED: out.resized = true; break;
        default: break;
      }
      // Runs for every window event, but reports only when the merged state flips.
      UpdatePause(out);
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      background_ = true;
      UpdatePause(out);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      background_ = false;
      UpdatePause(out);
      break;
    case SDL_APP_TERMINATING:
      out.quit = true;
      break;
    default:
      break;
  }
}

}  // namespace engine
