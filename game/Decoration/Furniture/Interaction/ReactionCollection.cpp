/*
 * Prepares and runs a list of reactions, skipping empty slots.
 */
#include "Decoration/Furniture/Interaction/ReactionCollection.h"

#include "Decoration/Furniture/Abstracts/DelayedReaction.h"

void ReactionCollection::Start() {
  for (const auto& reaction : reactions) {
    if (!reaction) continue;
    // Init and React are not virtual, so the cast is what reaches the delayed versions; through
    // the base Init, wait would stay 0.
    if (auto* delayed = dynamic_cast<DelayedReaction*>(reaction.get())) {
      delayed->Init();
    } else {
      reaction->Init();
    }
  }
}

void ReactionCollection::React() {
  for (const auto& reaction : reactions) {
    if (!reaction) continue;
    if (auto* delayed = dynamic_cast<DelayedReaction*>(reaction.get())) {
      delayed->React(this);
    } else {
      reaction->ImmediateReaction();
    }
  }
}
