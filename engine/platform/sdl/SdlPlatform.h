#pragma once
// The windowed platform: an SDL2 window (portrait 450 x 750 unless told), an OpenGL context
// through libepoxy with the GL renderer on it, vsync, and a frame loop that keeps the target
// frame rate (60 when the game sets none and vsync cannot pace it). Events become Input (see
// SdlEventTranslator.h); focus loss and minimising reach the world as ApplicationPause.
// With SDL_VIDEODRIVER=offscreen it runs without a display on Mesa's software renderer.
// It also gives the audio module SDL's sound output and microphones.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioPlatform.h"
#include "engine/platform/Platform.h"

namespace engine {

class GlRenderer;
class SdlEventTranslator;
class SdlWindow;

struct SdlPlatformOptions {
  int width = 450;
  int height = 750;
  bool resizable = true;
  bool vsync = true;
  bool hidden = false;
  std::string title = "pethome";
  // When positive, every frame counts this long and the loop does not wait (tests, captures).
  double fixedFrameSeconds = 0;
};

class SdlPlatform : public Platform, public AudioPlatform {
 public:
  explicit SdlPlatform(SdlPlatformOptions options = {});
  ~SdlPlatform() override;

  // The window is open (it may still lack GL: see HasGraphics).
  bool ok() const;
  // A GL renderer draws into the window.
  bool HasGraphics() const;

  bool Headless() const override { return false; }
  bool PumpEvents() override;
  void RequestQuit() override { quit_ = true; }
  double FrameSeconds() override;
  void EndFrame(int targetFrameRate) override;
  ScreenSize Screen() const override;
  void SetScreen(ScreenSize size) override;
  float Dpi() const override;
  std::filesystem::path ExecutableDir() const override;
  std::filesystem::path DefaultDataDir() const override;

  AudioPlatform* Audio() override { return this; }
  std::unique_ptr<AudioDevice> CreateAudioDevice() override;
  std::unique_ptr<MicrophoneDevice> CreateMicrophoneDevice() override;

  SdlEventTranslator& events() { return *events_; }

 private:
  SdlPlatformOptions options_;
  bool videoStarted_ = false;
  std::unique_ptr<SdlWindow> window_;
  std::unique_ptr<GlRenderer> renderer_;
  std::unique_ptr<SdlEventTranslator> events_;  // held apart so that this header needs no SDL
  uint64_t lastFrame_ = 0;   // performance counter at the previous FrameSeconds
  uint64_t frameStart_ = 0;  // when the frame being paced began
  bool quit_ = false;
};

}  // namespace engine
