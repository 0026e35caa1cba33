#pragma once
// A reaction: a small data object that a ReactionCollection runs. Init prepares it (at the
// collection's first frame); React runs its effect. The host component of React is not used by an
// immediate reaction.

namespace engine {
class Behaviour;
}

class Reaction {
 public:
  virtual ~Reaction() = default;

  void Init() { SpecificInit(); }
  void React(engine::Behaviour* /*host*/) { ImmediateReaction(); }

  virtual void SpecificInit() {}
  virtual void ImmediateReaction() = 0;
};
