/*
 * Looks up the strings' keys on the scene's button objects in Start, then turns the state of those
 * keys into OnStringChange calls in Update.
 */
#include "LittleGame/Guitar/KeyboardControl.h"

#include <string>

#include "LittleGame/Guitar/StringButton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

using namespace engine;

void KeyboardControl::Start() {
  if (!ControlInput) ControlInput = Ref<::ControlInput>(GetComponent<::ControlInput>());
  for (int i = 0; i < ::ControlInput::NumStrings; ++i) {
    // Object names count from 1 and strings from 0, so StringButton1 supplies the key of string 0.
    const std::string name = "StringButton" + std::to_string(i + 1);
    GameObject* go = GameObject::Find(name);
    StringButton* button = go ? go->GetComponent<StringButton>() : nullptr;
    if (!button) {
      Log::Warning("KeyboardControl: no " + name + "; its string has no key");
      continue;
    }
    // The key is copied once; a later change to the button's Key does not reach this array.
    StringKeys[static_cast<size_t>(i)] = button->Key;
  }
}

void KeyboardControl::Update() {
  if (!ControlInput) return;
  for (int i = 0; i < ::ControlInput::NumStrings; ++i) {
    const KeyCode key = StringKeys[static_cast<size_t>(i)];
    if (key == KeyCode::None) continue;
    if (Input::GetKeyDown(key)) ControlInput->OnStringChange(i, true);
    else if (Input::GetKeyUp(key)) ControlInput->OnStringChange(i, false);
    else if (Input::GetKey(key) && !ControlInput->IsButtonPressed(i)) ControlInput->OnStringChange(i, true);
  }
}
