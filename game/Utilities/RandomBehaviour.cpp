/*
 * Remembers each choice in PreviousInteger to decide whether 0 is allowed next; with ClipsNumber
 * at 0 or 1 the choice is always 0.
 */
#include "Utilities/RandomBehaviour.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"

void RandomBehaviour::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
  int chosen = 0;
  if (PreviousInteger == 0 && !CanRepeat && ClipsNumber >= 2) {
    chosen = engine::Random::Range(1, ClipsNumber);
  } else if (ClipsNumber > 1) {
    chosen = engine::Random::Range(0, ClipsNumber);
  }
  PreviousInteger = chosen;
  animator.SetInteger(IntegerName, chosen);
}
