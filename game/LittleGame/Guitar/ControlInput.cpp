/*
 * Turns press and release reports into the held and just-pressed flags and shows accepted changes
 * on the string's light and paddle. The flags do not depend on the scene: where a string object or
 * its child is absent, the visual is skipped and the state still changes.
 */
#include "LittleGame/Guitar/ControlInput.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"

using namespace engine;

GameObject* ControlInput::GetStringButton(int i) const {
  return Valid(i) ? StringButtons[static_cast<size_t>(i)].get() : nullptr;
}

int ControlInput::GetNumButtonsPressed() const {
  int n = 0;
  for (bool held : ButtonsPressed) n += held ? 1 : 0;
  return n;
}

void ControlInput::OnStringChange(int stringIndex, bool pressed) {
  if (!Valid(stringIndex)) {
    Log::Warning("ControlInput: there is no string " + std::to_string(stringIndex));
    return;
  }
  const auto i = static_cast<size_t>(stringIndex);
  // A repeated report of the same state ends here, so a key kept down does not count as a new
  // press.
  if (ButtonsPressed[i] == pressed) return;
  if (pressed) {
    // Counted before this press is stored: with two strings held it gives 2 and the third is
    // refused.
    if (GetNumButtonsPressed() > 1) return;
    SetLight(stringIndex, true);
    ButtonsPressed[i] = true;
    ButtonsJustPressed[i] = true;
    MovePaddle(stringIndex, kPaddleUp);
  } else {
    SetLight(stringIndex, false);
    ButtonsPressed[i] = false;
    MovePaddle(stringIndex, kPaddleDown);
  }
}

void ControlInput::MovePaddle(int i, float height) const {
  GameObject* string = GetStringButton(i);
  Transform* paddle = string ? string->transform()->Find("Paddle") : nullptr;
  if (!paddle) return;
  Vector3 p = paddle->position();
  p.y = height;
  paddle->SetPosition(p);
}

void ControlInput::SetLight(int i, bool on) const {
  GameObject* string = GetStringButton(i);
  Transform* light = string ? string->transform()->Find("Light") : nullptr;
  if (Light* l = light ? light->gameObject()->GetComponent<Light>() : nullptr) l->SetEnabled(on);
}
