/*
 * Answers each static call from the World or DeviceSystem that is current at that moment. The size
 * and the resize event come from the World; density, safe area, orientation and sleep go through
 * DeviceSystem. When the one needed is absent, the readers give defaults and the setters do
 * nothing.
 */
#include "engine/device/Screen.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace engine {

int Screen::width() {
  World* w = World::Current();
  return w ? w->platform().Screen().width : ScreenSize{}.width;
}

int Screen::height() {
  World* w = World::Current();
  return w ? w->platform().Screen().height : ScreenSize{}.height;
}

float Screen::dpi() {
  DeviceSystem* d = DeviceSystem::Find();
  float reading = d ? d->screen().DpiReading() : 0.0f;
  // Tested as > 0, so a NaN reading gives 160 too.
  return reading > 0 ? reading : 160.0f;
}

Rect Screen::safeArea() {
  DeviceSystem* d = DeviceSystem::Find();
  if (!d) return {0, 0, static_cast<float>(width()), static_cast<float>(height())};
  return d->screen().SafeArea(width(), height());
}

ScreenOrientation Screen::orientation() {
  DeviceSystem* d = DeviceSystem::Find();
  return d ? d->orientation() : ScreenOrientation::Portrait;
}

void Screen::SetOrientation(ScreenOrientation orientation) {
  if (DeviceSystem* d = DeviceSystem::Find()) d->SetOrientation(orientation);
}

int Screen::sleepTimeout() {
  DeviceSystem* d = DeviceSystem::Find();
  return d ? d->sleepTimeout() : SystemSetting;
}

void Screen::SetSleepTimeout(int timeout) {
  if (DeviceSystem* d = DeviceSystem::Find()) d->SetSleepTimeout(timeout);
}

Event<>& Screen::resized() {
  static Event<> none;
  World* w = World::Current();
  if (!w) {
    // Emptied on each call without a world, so handlers added to this shared event do not pile up.
    none.Clear();
    return none;
  }
  return w->screenResized();
}

}  // namespace engine
