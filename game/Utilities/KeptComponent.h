#pragma once
// The base of the progress components that scenes hold and that live for the whole run
// (GameData, PetData, SceneStatusController, PetStatusController, and later the ads' controller).
//
// The first one created publishes itself through GetSingleton, is enabled and is kept across
// scene loads. A copy that a later scene brings along removes its own component at creation
// (its object stays) and changes nothing, so the first one's values stay the truth.

#include "Utilities/SceneLinks.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

template <class T>
class KeptComponent : public engine::Behaviour {
 public:
  // The one instance, or nullptr before it exists.
  static T* GetSingleton() { return s_singleton.get(); }

 protected:
  // Call first in Awake. False when this is a later copy: it has removed itself and must do
  // nothing more.
  bool TakeSingleton() {
    if (s_singleton && s_singleton.get() != this) {
      // Removed at the end of the frame; from now on it gets no further call. (Removing it at
      // once would make the object skip the Awake of the component after it.)
      engine::Object::Destroy(this);
      return false;
    }
    engine::Object::DontDestroyOnLoad(gameObject());
    s_singleton.Set(static_cast<T*>(this));
    SetEnabled(true);
    return true;
  }
  // A component that overrides OnDestroy calls this one too.
  void OnDestroy() override { s_singleton.Clear(this); }

 private:
  // A link reads empty once the instance has gone, so a restart needs no reset here.
  static inline Link<T> s_singleton;
};
