#pragma once
// Runs its collection when interacted with; a scene may bind Interact to an input.

#include "Decoration/Furniture/Interaction/ReactionCollection.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class Interactable : public engine::Behaviour {
 public:
  engine::Ref<ReactionCollection> defaultReactionCollection;

  void Interact() {
    if (ReactionCollection* collection = defaultReactionCollection.get()) collection->React();
  }
};
