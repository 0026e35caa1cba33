#pragma once
// What the engine needs of the machine it runs on. The SDL platform opens a window, a GL
// context and the audio device; the headless platform runs the same engine on a stepped clock.
// Code that needs something only some machines have asks the platform (Audio, RequestQuit)
// rather than guessing which platform it is.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class AudioPlatform;
class ClockSource;

struct ScreenSize {
  int width = 450;
  int height = 750;
};

class Platform {
 public:
  virtual ~Platform() = default;
  virtual bool Headless() const = 0;
  // Feeds this frame's events into Input; returns false once the player closed the game.
  virtual bool PumpEvents() = 0;
  // Ends the game after this frame, as closing the window does: the next PumpEvents gives false.
  virtual void RequestQuit() = 0;
  // Seconds since the previous call (the stepped frame length headless); the first call gives
  // the frame length the loop aims for.
  virtual double FrameSeconds() = 0;
  // After the frame has drawn: show it and keep the target frame rate.
  virtual void EndFrame(int targetFrameRate) = 0;
  virtual ScreenSize Screen() const = 0;
  virtual void SetScreen(ScreenSize size) = 0;
  virtual float Dpi() const { return 160; }
  // The folder the running executable lives in.
  virtual std::filesystem::path ExecutableDir() const = 0;
  // The user's data folder for saved state.
  virtual std::filesystem::path DefaultDataDir() const = 0;
  virtual std::shared_ptr<ClockSource> SystemClock() const;
  // The sound hardware, or null where there is none: the audio system then runs on the stepped
  // headless output and the scripted microphone.
  virtual AudioPlatform* Audio() { return nullptr; }
};

}  // namespace engine
