/*
 * Passes screen requests to the running world's platform or straight to SDL. Without a world the
 * density reads 0, and a quit goes into SDL's own event queue if that is up; otherwise nothing
 * happens.
 */
#include "engine/device/DesktopScreen.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"

namespace engine {

float DesktopScreen::DpiReading() const {
  World* w = World::Current();
  return w ? w->platform().Dpi() : 0.0f;
}

void DesktopScreen::SetNeverSleep(bool never) {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
  if (never) SDL_DisableScreenSaver();
  else SDL_EnableScreenSaver();
}

void DesktopScreen::Quit() {
  if (World* w = World::Current()) {
    w->platform().RequestQuit();
    return;
  }
  if (SDL_WasInit(SDL_INIT_EVENTS)) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    if (SDL_PushEvent(&e) < 0) Log::Warning(Cat("Cannot post the quit event: ", SDL_GetError()));
  }
}

}  // namespace engine
