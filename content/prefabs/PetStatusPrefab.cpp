#include "content/prefabs/PetStatusPrefab.h"

#include "GameController/PetStatusController.h"
#include "engine/core/GameObject.h"

namespace content {

PetStatusController* AddPetStatusController(engine::GameObject& keepers) {
  PetStatusController* needs = keepers.AddComponent<PetStatusController>();
  // The player we make these for looks in about twice a day (some 720 minutes apart) and may
  // miss a day (1440 minutes). Every need falls by 0.05 or 0.06 points a minute, so from full:
  //   after 12 hours   default, sleep, happy 64   eat, pee 56.8
  //   after a day      default, sleep, happy 28   eat, pee 13.6
  // With eat and pee asking at 60, a pet left full is hungry and wants the bathroom at the next
  // visit (about 11 hours on), so each visit has care to give; sleep asks at 50 (after some 17
  // awake hours, once a day) and play at 60 (after some 13 hours). A day away leaves every need
  // above 0 and every one of them asking, not ruined; the catch-up counts a week at most
  // (10000 minutes), after which everything is at 0 and wants care, which is all a long absence
  // does. Sleep refills at 0.5 a minute while the pet sleeps: empty to full in 200 minutes, a
  // short night in the bedroom or an evening with the game closed there. The bathroom's refill
  // starts at or below alert_pee too.
  needs->alert_eat = 60;
  needs->alert_sleep = 50;
  needs->alert_happy = 60;
  needs->alert_pee = 60;
  needs->reduce_default_value = 0.05f;
  needs->reduce_eat_value = 0.06f;
  needs->reduce_sleep_value = 0.05f;
  needs->reduce_happy_value = 0.05f;
  needs->reduce_pee_value = 0.06f;
  needs->add_sleep_value = 0.5f;
  return needs;
}

}  // namespace content
