#include "engine/platform/sdl/SdlPlatform.h"

#include <SDL2/SDL.h>

#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/sdl/SdlAudioDevice.h"
#include "engine/platform/sdl/SdlEventTranslator.h"
#include "engine/platform/sdl/SdlMicrophoneDevice.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/render/GlRenderer.h"

namespace engine {
namespace {

// SDL's video and the GL driver stay loaded for the rest of the run once started: a driver
// unloaded while its own allocations live on is what leak checkers report, and the game never
// needs the video twice anyway.
bool StartVideoOnce() {
  static const bool started = [] {
    // The phone's back key arrives as a key instead of closing the game.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // Touches and the mouse each come as themselves, never made up from the other.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      Log::Error(Cat("SDL: cannot start the video: ", SDL_GetError()));
      return false;
    }
    if (SDL_GL_LoadLibrary(nullptr) != 0) Log::Warning(Cat("SDL: no GL library: ", SDL_GetError()));
    return true;
  }();
  return started;
}

}  // namespace

SdlPlatform::SdlPlatform(SdlPlatformOptions options)
    : options_(std::move(options)), events_(std::make_unique<SdlEventTranslator>()) {
  if (!StartVideoOnce()) return;
  videoStarted_ = true;
  SdlWindowOptions w;
  w.title = options_.title;
  w.width = options_.width;
  w.height = options_.height;
  w.resizable = options_.resizable;
  w.hidden = options_.hidden;
  w.vsync = options_.vsync;
  window_ = std::make_unique<SdlWindow>(w);
  if (window_->hasContext()) {
    renderer_ = std::make_unique<GlRenderer>();
    if (!renderer_->ok()) {
      Log::Error("GL: the renderer cannot run on this context; nothing will be drawn");
      renderer_.reset();
    }
  } else if (window_->ok()) {
    Log::Error("SDL: the window has no GL context; nothing will be drawn");
  }
  events_->SetSizes(window_->WindowSize(), window_->DrawableSize());
  // A new platform starts without the events of an earlier one's window.
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

SdlPlatform::~SdlPlatform() {
  renderer_.reset();  // its GL objects go while the context is still there
  window_.reset();
}

bool SdlPlatform::ok() const { return window_ && window_->ok(); }
bool SdlPlatform::HasGraphics() const { return renderer_ != nullptr; }

bool SdlPlatform::PumpEvents() {
  if (!videoStarted_) return !quit_;
  if (window_) events_->SetSizes(window_->WindowSize(), window_->DrawableSize());
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    SdlEventTranslator::Result r;
    events_->Translate(e, r);
    if (r.quit) quit_ = true;
    if (r.resized && window_) events_->SetSizes(window_->WindowSize(), window_->DrawableSize());
    if (r.paused)
      if (World* w = World::Current()) w->ApplicationPause(*r.paused);
  }
  return !quit_;
}

double SdlPlatform::FrameSeconds() {
  uint64_t now = SDL_GetPerformanceCounter();
  double seconds;
  if (options_.fixedFrameSeconds > 0)
    seconds = options_.fixedFrameSeconds;
  else if (lastFrame_ == 0)
    seconds = 1.0 / 60.0;
  else
    seconds = static_cast<double>(now - lastFrame_) / static_cast<double>(SDL_GetPerformanceFrequency());
  lastFrame_ = now;
  if (frameStart_ == 0) frameStart_ = now;
  return seconds;
}

void SdlPlatform::EndFrame(int targetFrameRate) {
  if (window_) window_->Swap();
  if (options_.fixedFrameSeconds > 0) return;
  int rate = targetFrameRate > 0 ? targetFrameRate : (window_ && window_->vsync() ? 0 : 60);
  uint64_t freq = SDL_GetPerformanceFrequency();
  uint64_t now = SDL_GetPerformanceCounter();
  if (rate > 0) {
    uint64_t period = freq / static_cast<uint64_t>(rate);
    uint64_t due = frameStart_ + period;
    if (now < due) {
      SDL_Delay(static_cast<Uint32>((due - now) * 1000 / freq));
      now = SDL_GetPerformanceCounter();
    }
    // The schedule keeps its beat; a frame that ran a whole period late starts it again.
    frameStart_ = now < due + period ? due : now;
  } else {
    frameStart_ = now;
  }
}

ScreenSize SdlPlatform::Screen() const {
  if (window_) return window_->DrawableSize();
  return {options_.width, options_.height};
}

void SdlPlatform::SetScreen(ScreenSize size) {
  options_.width = size.width;
  options_.height = size.height;
  if (window_) window_->SetSize(size);
}

float SdlPlatform::Dpi() const {
  float dpi = 0;
  if (window_ && window_->window()) {
    int display = SDL_GetWindowDisplayIndex(window_->window());
    if (display >= 0 && SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0 && dpi > 0) return dpi;
  }
  return Platform::Dpi();
}

std::filesystem::path SdlPlatform::ExecutableDir() const {
  char* base = SDL_GetBasePath();
  if (!base) return std::filesystem::current_path();
  std::filesystem::path p(base);
  SDL_free(base);
  return p;
}

std::filesystem::path SdlPlatform::DefaultDataDir() const {
  char* pref = SDL_GetPrefPath("", "pethome");
  if (!pref) {
    Log::Warning(Cat("SDL: no data folder (", SDL_GetError(), "); using the working folder"));
    return std::filesystem::current_path() / "pethome-data";
  }
  std::filesystem::path p(pref);
  SDL_free(pref);
  return p;
}

std::unique_ptr<AudioDevice> SdlPlatform::CreateAudioDevice() { return SdlAudioDevice::Create(); }

std::unique_ptr<MicrophoneDevice> SdlPlatform::CreateMicrophoneDevice() { return SdlMicrophoneDevice::Create(); }

}  // namespace engine
