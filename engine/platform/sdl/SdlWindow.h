#pragma once
// The SDL2 window with its GL context: OpenGL 3.3 core, or OpenGL ES 3.0 where that is what the
// machine offers (phones), with a 24-bit depth buffer. Works with SDL_VIDEODRIVER=offscreen.

#include <SDL2/SDL.h>

#include <string>

#include "engine/platform/Platform.h"

namespace engine {

struct SdlWindowOptions {
  std::string title = "pethome";
  int width = 450;
  int height = 750;
  bool resizable = true;
  bool hidden = false;
  bool vsync = true;
};

class SdlWindow {
 public:
  // Needs SDL's video subsystem; check ok() and hasContext().
  explicit SdlWindow(const SdlWindowOptions& options);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  bool ok() const { return window_ != nullptr; }
  bool hasContext() const { return context_ != nullptr; }
  bool vsync() const { return vsync_; }
  SDL_Window* window() const { return window_; }

  // In pixels (what GL draws); the window size is in the desktop's points.
  ScreenSize DrawableSize() const;
  ScreenSize WindowSize() const;
  void SetSize(ScreenSize size);
  void Swap();

 private:
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  bool vsync_ = false;
  ScreenSize requested_;
};

}  // namespace engine
