#pragma once
// An animator state behaviour that picks one of ClipsNumber variants when its state is entered
// and writes it to the int parameter IntegerName. Variant 0 never comes twice in a row unless
// CanRepeat is set; the others may.

#include <string>

#include "engine/anim/StateMachineBehaviour.h"

class RandomBehaviour : public engine::StateMachineBehaviour {
 public:
  int ClipsNumber = 0;
  std::string IntegerName;
  bool CanRepeat = false;
  int PreviousInteger = 100;  // the last variant chosen

  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};
