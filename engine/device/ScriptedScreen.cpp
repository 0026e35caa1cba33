#include "engine/device/ScriptedScreen.h"

#include "engine/core/World.h"
#include "engine/platform/headless/HeadlessPlatform.h"

namespace engine {

void ScriptedScreen::Quit() {
  ++quits_;
  if (World* w = World::Current())
    if (auto* headless = dynamic_cast<HeadlessPlatform*>(&w->platform())) headless->RequestQuit();
}

}  // namespace engine
