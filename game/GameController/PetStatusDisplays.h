#pragma once
// Where the needs' controller finds the HUD, the pet and the need-bubble panel of the current
// scene. Each publishes itself in its slot when it is created (in its Awake), e.g. the pet:
//
//   PetStatusDisplays::pet.Set(this);
//
// A slot holds a weak handle (see ProgressDisplays::Slot): once its object has gone with its
// scene it reads empty and the controller skips it. Scenes without a HUD or a pet (the little
// games, the dressing room) still have their needs changed and saved.

#include "GameController/ProgressDisplays.h"

class PetStatusDisplays {
 public:
  // The room HUD's five need bars and its sleep button. `is_firstload` true sets a bar at once;
  // false moves it from its present fill.
  class NeedBars {
   public:
    virtual void ChangeLabeldefault(float value, bool is_firstload) = 0;
    virtual void ChangeLabelEat(float value, bool is_firstload) = 0;
    virtual void ChangeLabelSleep(float value, bool is_firstload) = 0;
    virtual void ChangeLabelHappy(float value, bool is_firstload) = 0;
    virtual void ChangeLabelPee(float value, bool is_firstload) = 0;
    virtual void ChangeSleepButtonStatus(bool is_sleep) = 0;

   protected:
    ~NeedBars() = default;
  };
  // The pet of the current scene: its sleep mark (showing it also puts the pet to sleep), and
  // the entries and exits of its sleep and meal states.
  class Pet {
   public:
    virtual void ChangeZZZVisible(bool visible) = 0;
    virtual void Enter_Sleep() = 0;
    virtual void Exit_Sleep() = 0;
    virtual void Enter_Eat() = 0;
    virtual void Exit_Eat() = 0;

   protected:
    ~Pet() = default;
  };
  // The need-bubble panel: looks again at which bubbles to show (after the sleepy bubble's
  // hide flag has been set).
  class NeedBubbles {
   public:
    virtual void _CheckShow() = 0;

   protected:
    ~NeedBubbles() = default;
  };

  static inline ProgressDisplays::Slot<NeedBars> hud;
  static inline ProgressDisplays::Slot<Pet> pet;
  static inline ProgressDisplays::Slot<NeedBubbles> needBubbles;
};
