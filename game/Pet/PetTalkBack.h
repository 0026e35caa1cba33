#pragma once
// What the pet asks of the talk-back on its model (the microphone echo): its state, and the
// requests of the close-up, sleep, meals, and the pet's own sounds. The talk-back component
// implements it; the pet finds it on its own object at creation.

class PetTalkBack {
 public:
  // The talk-back's states; Restart is a request that becomes Idle.
  enum class RepeatStates : int { Idle = 0, Listen = 1, Speak = 2, PlayAction = 3, Pause = 4, Stop = 5, Restart = 6 };

  virtual RepeatStates GetRepeatState() const = 0;
  virtual void SetRepeatState(RepeatStates state) = 0;

 protected:
  ~PetTalkBack() = default;
};
