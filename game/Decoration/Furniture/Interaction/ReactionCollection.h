#pragma once
// An ordered list of reactions. At its first frame each is prepared in order; React runs them in
// order, a delayed one on this collection's own routine.

#include <memory>
#include <vector>

#include "Decoration/Furniture/Abstracts/Reaction.h"
#include "engine/core/Behaviour.h"

class ReactionCollection : public engine::Behaviour {
 public:
  std::vector<std::shared_ptr<Reaction>> reactions;

  void Start() override;
  void React();
};
