#pragma once
// The single place that changes the pet's five needs (held and saved by PetData). Every rise of
// a need becomes experience through SceneStatusController; the needs fall once a minute of game
// time in every scene (sleep rises instead while the pet sleeps); the time the game was closed
// is caught up once per process at the first room; every frame the need status of the current
// room is decided. The HUD, the pet and the need bubbles are told only while they exist (see
// SceneLinks).
//
// Scenes hold it with the other progress keepers; the first one lives for the whole run (see
// KeptComponent). Its thresholds and rates are scene values (see the content's builder); the
// class itself gives them none.
//
// The room controller, at the first frame of every room, after SceneStatusController's:
//
//   SceneStatusController::GetSingleton()->ChangeAllData();
//   PetStatusController::GetSingleton()->ChangeAllData();

#include <string_view>

#include "GameManager/ExitTimeStamp.h"
#include "Utilities/KeptComponent.h"
#include "Utilities/SceneLinks.h"
#include "engine/time/Routine.h"

class PetStatusController : public KeptComponent<PetStatusController>, public SceneLinks::SleepSwitch {
 public:
  // The need status of the current room. WANTPEE is never set.
  enum class EnumStatus : int {
    DEFAULT = 0,
    WANTEAT = 1,
    EAT = 2,        // kitchen, during a meal
    SLEEP = 3,      // bedroom, asleep
    WANTSLEEP = 4,
    WANTHAPPY = 5,
    WANTPEE = 6,
    PEE = 7,        // bathroom, while the pee status is on
  };

  // The most minutes the time away can count for (a week, near enough).
  static constexpr int MaxSurplusMinutes = 10000;

  // Recomputed every frame; read by the need bubbles.
  EnumStatus _CurrentStatus = EnumStatus::DEFAULT;
  // At or below: wants to eat, to sleep, to play (the room's mood need), to pee (the bathroom,
  // whose refill reads it too).
  float alert_eat = 0;
  float alert_sleep = 0;
  float alert_happy = 0;
  float alert_pee = 0;
  // Points per minute: the falls, sleep's only while awake, and sleep's rise while asleep.
  float reduce_default_value = 0;
  float reduce_eat_value = 0;
  float reduce_sleep_value = 0;
  float reduce_happy_value = 0;
  float reduce_pee_value = 0;
  float add_sleep_value = 0;
  // A meal is under way: set by the kitchen bar when it starts, cleared by ChangePetToEndEat.
  bool pet_to_eat = false;
  // The bathroom's pee status has begun, and pee has since reached 100, in this visit.
  bool pet_is_to_pee = false;
  bool pet_is_to_end_pee = false;
  // The bathroom's pee status is on.
  bool pet_trigger_to_pee = false;

  // Takes the singleton and answers the progress controller's wake calls.
  void Awake() override;
  void OnDestroy() override;
  // The kept controller's first frame: starts the minute routine.
  void Start() override;
  // CheckPetStatus.
  void Update() override;

  // Change one need by `num` (kept within 0 and 100, saved); a rise earns
  // rise / 100 * the level table's Exp of the current level; the HUD bar follows. Callers pass
  // is_firstload false; only the room start passes true.
  void ChangeCurrentPetDataDefult(float num, bool is_firstload);
  void ChangeCurrentPetDataEat(float num, bool is_firstload);
  void ChangeCurrentPetDataSleep(float num, bool is_firstload);
  void ChangeCurrentPetDataHappy(float num, bool is_firstload);
  void ChangeCurrentDataPee(float num, bool is_firstload);

  // The room start: re-arms the bathroom's pee status when the room is the bathroom; once per
  // process the decay of the time away; every bar set at once; the saved sleep state applied;
  // the status decided.
  void ChangeAllData();
  // Sleeping or awake: the pet's sleep mark, the saved flag, the HUD's sleep button.
  void ChangeSleepStatus(bool is_sleep) override;
  // The lamp's and the HUD's toggle: the sleepy bubble goes for the run; the pet wakes into the
  // close-up, or goes to sleep.
  void ChangeSleepStatus();
  // The saved sleep flag.
  bool GetIsSleep() const;
  // The meal hooks of the kitchen bar: the pet starts its meal; the pet ends it and the meal is
  // over.
  void ChangePetToEat();
  void ChangePetToEndEat();

  // The minute routine: every 60 s of game time, for ever.
  engine::Routine CheckValueReduce();
  // Decides _CurrentStatus for the current room.
  void CheckPetStatus();

  // The whole minutes the game was closed, from the saved stamp and the clock now.
  int getSurplusTimeCount() const;
  // The same from given texts and times. With the epoch part, the minutes between the two
  // epochs; without it, the minutes between the two counts of the same month, or
  // MaxSurplusMinutes for another month. Never below 0 (a clock set back counts no time away),
  // never above MaxSurplusMinutes; 0 for a stamp that does not read.
  static int SurplusMinutes(std::string_view saved, const ExitTimeStamp& now);

 private:
  enum class Need { Default, Eat, Sleep, Happy, Pee };
  void ChangeNeed(Need need, float num, bool is_firstload);
  // The five changes of a minute (or of `minutes` at the room start), in the game's order.
  void ChangeAllNeeds(float minutes, bool is_firstload);
  // The bathroom's latches, before its status is chosen.
  void CheckPeeLatches(float pee);
};
