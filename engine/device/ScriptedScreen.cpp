/*
 * Counts each quit, then asks the current World's platform, if any, to stop.
 */
#include "engine/device/ScriptedScreen.h"

#include "engine/core/World.h"
#include "engine/platform/Platform.h"

namespace engine {

void ScriptedScreen::Quit() {
  ++quits_;
  if (World* w = World::Current()) w->platform().RequestQuit();
}

}  // namespace engine
