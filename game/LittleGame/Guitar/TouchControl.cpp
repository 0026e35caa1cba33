/*
 * Rebuilds the set of touched strings from scratch in Update, then compares it with the previous
 * frame's set to send presses and releases.
 */
#include "LittleGame/Guitar/TouchControl.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"

using namespace engine;

void TouchControl::Start() {
  if (!ControlInput) ControlInput = Ref<::ControlInput>(GetComponent<::ControlInput>());
}

void TouchControl::Update() {
  if (!ControlInput) return;
  StringChanges.fill(false);
  Camera* camera = Camera::main();
  // Without a main camera the set stays empty, so strings held by touch are released.
  if (camera) {
    for (const Touch& touch : Input::touches()) {
      if (touch.phase != TouchPhase::Moved && touch.phase != TouchPhase::Stationary) continue;
      const Ray ray = camera->ScreenPointToRay(touch.position);
      for (int i = 0; i < ::ControlInput::NumStrings; ++i) {
        GameObject* string = ControlInput->GetStringButton(i);
        Collider* collider = string ? string->GetComponent<Collider>() : nullptr;
        RaycastHit hit;
        if (collider && collider->Raycast(ray, hit)) StringChanges[static_cast<size_t>(i)] = true;
      }
    }
  }
  for (int i = 0; i < ::ControlInput::NumStrings; ++i) {
    const auto s = static_cast<size_t>(i);
    // A held string is reported again on every frame the finger stays, not just at first contact.
    if (StringChanges[s]) ControlInput->OnStringChange(i, true);
    else if (touchedLastFrame_[s]) ControlInput->OnStringChange(i, false);
    // Stored after the comparison, or a release would go unseen.
    touchedLastFrame_[s] = StringChanges[s];
  }
}
