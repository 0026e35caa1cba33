/*
 * Saves the current orientation before setting the target; the reverse order would save the target
 * itself.
 */
#include "LittleGame/Piano/PhoneOrientChanger.h"

#include "engine/device/Screen.h"

using engine::Screen;

void PhoneOrientChanger::Awake() {
  _OrientationSaved = Screen::orientation();
  Screen::SetOrientation(_OrientationTarget);
}

void PhoneOrientChanger::OnDestroy() { Screen::SetOrientation(_OrientationSaved); }
