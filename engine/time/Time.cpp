/*
 * Reads and writes the clock of the current World and keeps no running time of its own. Without a
 * world the getters see a default-constructed clock and the setters change nothing.
 */
#include "engine/time/Time.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {
const World::Clock& C() {
  static const World::Clock idle;
  World* w = World::Current();
  return w ? w->clock : idle;
}
}  // namespace

// Inside a fixed step both deltaTime and time switch to the fixed values, so the same code can run
// in a frame or in a step.
float Time::deltaTime() { return C().inFixedStep ? fixedDeltaTime() : C().deltaTime; }
float Time::unscaledDeltaTime() { return C().unscaledDeltaTime; }
float Time::smoothDeltaTime() { return C().smoothDeltaTime; }
double Time::time() { return C().inFixedStep ? C().fixedTime : C().time; }
double Time::unscaledTime() { return C().unscaledTime; }
double Time::realtimeSinceStartup() { return C().realtime; }
double Time::fixedTime() { return C().fixedTime; }
long Time::frameCount() { return C().frameCount; }
float Time::timeScale() { return C().timeScale; }
bool Time::inFixedTimeStep() { return C().inFixedStep; }
int Time::targetFrameRate() { return C().targetFrameRate; }

void Time::SetTimeScale(float scale) {
  // Zero passes, which makes game time stand still.
  if (scale < 0) {
    Log::Warning(Cat("Time scale ", scale, " refused: it cannot be negative"));
    return;
  }
  if (World* w = World::Current()) w->clock.timeScale = scale;
}

void Time::SetTargetFrameRate(int fps) {
  if (World* w = World::Current()) w->clock.targetFrameRate = fps;
}

}  // namespace engine
