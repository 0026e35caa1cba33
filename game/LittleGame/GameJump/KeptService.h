#pragma once
// How the jump game's services keep one copy for the whole run: the first copy publishes itself
// and moves into the kept scene; a later copy (each load of the game brings one) destroys its own
// object at once, inside its Awake, before any other call reaches it.

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Trovan {

// True when `self` is now the kept copy; false when it has removed itself.
template <class T>
bool KeepFirstCopy(T* self, engine::Ref<T>& instance) {
  if (T* kept = instance.get(); kept && kept != self) {
    engine::Object::DestroyImmediate(self->gameObject());
    return false;
  }
  instance = self;
  engine::Object::DontDestroyOnLoad(self->gameObject());
  return true;
}

}  // namespace Trovan
