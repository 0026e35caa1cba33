#pragma once
// The device's screen and session: its density reading, the safe area, keeping it awake,
// and ending the game.

#include "engine/core/Math.h"

namespace engine {

class ScreenService {
 public:
  virtual ~ScreenService() = default;
  // The raw reading, as the device gives it (it may be 0 or less when unknown).
  virtual float DpiReading() const = 0;
  // The part of a screen of this size that no notch or rounded corner covers, in pixels from
  // the bottom-left.
  virtual Rect SafeArea(int width, int height) const = 0;
  virtual void SetNeverSleep(bool never) = 0;
  // Ends the game: the main loop stops after this frame.
  virtual void Quit() = 0;
};

}  // namespace engine
