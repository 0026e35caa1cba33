/*
 * Sends every change of a need through ChangeNeed, which stores it, pays experience for a rise and
 * updates the HUD bar. The changes come from the minute routine, from the room start and from
 * outside callers such as the bathroom's refill. CheckPetStatus separately turns the stored needs,
 * the meal and sleep flags and the pee latches into one status. At a room start the latches are
 * reset first and the status is decided last, so it reflects the needs after the time away.
 */
#include "GameController/PetStatusController.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "GameController/SceneStatusController.h"
#include "GameData/GameData.h"
#include "GameData/PetData.h"
#include "GameManager/GameSaveManager.h"
#include "Utilities/GamedataValue.h"
#include "Utilities/SceneLinks.h"
#include "engine/core/Log.h"

using engine::Cat;
using engine::Log;
using GameDataSpace::GameData;
using GameDataSpace::PetData;
using Room = SceneStatusController::EnumSceneStatus;

namespace {

// Returns null after logging, so callers must test the result; `what` names the failed operation.
PetData* Needs(const char* what) {
  PetData* data = PetData::GetSingleton();
  if (!data) Log::Error(Cat("[PetStatusController] ", what, ": there is no PetData"));
  return data;
}

// The experience one point of a need is worth at the current level, read before any level-up
// that the gain causes.
float ExpPerPoint() {
  const GameData* data = GameData::GetSingleton();
  if (!data) return 0;
  const std::vector<int>& exp = GameSaveManager::Status_Exp.get();
  const int level = data->GetCurrentLevel();
  if (level < 0 || level >= static_cast<int>(exp.size())) {
    Log::Warning(Cat("[PetStatusController] the level table has no Exp for level ", level));
    return 0;
  }
  // With an Exp of 250 a point is worth 2.5, so a rise from 40 to 60 earns 50.
  return static_cast<float>(exp[static_cast<size_t>(level)]) / 100.0f;
}

int ClampMinutes(int64_t minutes) {
  // Clamping in 64 bits before the cast keeps a huge gap from overflowing int: -5 becomes 0 and
  // 12000 becomes 10000.
  return static_cast<int>(std::clamp<int64_t>(minutes, 0, PetStatusController::MaxSurplusMinutes));
}

}  // namespace

void PetStatusController::Awake() {
  // Returning here keeps a component that did not take the singleton from replacing the sleep
  // link.
  if (!TakeSingleton()) return;
  SceneLinks::needsSleep.Set(this);
}

void PetStatusController::OnDestroy() {
  KeptComponent::OnDestroy();
  SceneLinks::needsSleep.Clear(this);
}

void PetStatusController::Start() { StartRoutine("CheckValueReduce", CheckValueReduce()); }

void PetStatusController::Update() { CheckPetStatus(); }

// ---- the needs ----

void PetStatusController::ChangeNeed(Need need, float num, bool is_firstload) {
  PetData* data = Needs("need change");
  if (!data) return;
  using Get = float (PetData::*)() const;
  using Change = void (PetData::*)(float);
  using Bar = void (SceneLinks::NeedBars::*)(float, bool);
  struct Route {
    Get get;
    Change change;
    Bar bar;
  };
  // Rows are indexed by the value of Need, so their order must match the enum's.
  static const Route kRoutes[] = {
      {&PetData::GetPetDataDefault, &PetData::ChangeDataDefault, &SceneLinks::NeedBars::ChangeLabeldefault},
      {&PetData::GetPetDataEat, &PetData::ChangeDataEat, &SceneLinks::NeedBars::ChangeLabelEat},
      {&PetData::GetPetDataSleep, &PetData::ChangeDataSleep, &SceneLinks::NeedBars::ChangeLabelSleep},
      {&PetData::GetPetDataHappy, &PetData::ChangeDataHappy, &SceneLinks::NeedBars::ChangeLabelHappy},
      {&PetData::GetPetDataPee, &PetData::ChangeDataPee, &SceneLinks::NeedBars::ChangeLabelPee},
  };
  const Route& route = kRoutes[static_cast<int>(need)];

  // Read before and after because the store clamps: adding 30 to 80 gives 100, a gain of 20 and
  // not 30.
  const float old_value = (data->*route.get)();
  (data->*route.change)(num);
  const float new_value = (data->*route.get)();
  // Only what the clamp let through counts, and only rises: the progress controller ignores the
  // negative amount of a fall.
  const float gain = new_value - old_value;
  if (SceneStatusController* status = SceneStatusController::GetSingleton()) {
    status->ChangeCurrentExp(gain * ExpPerPoint());
  } else if (gain > 0) {
    Log::Warning("[PetStatusController] a need rose but there is no SceneStatusController to pay its experience");
  }
  if (auto* hud = SceneLinks::hudNeedBars.get()) (hud->*route.bar)(new_value, is_firstload);
}

void PetStatusController::ChangeCurrentPetDataDefult(float num, bool is_firstload) {
  ChangeNeed(Need::Default, num, is_firstload);
}
void PetStatusController::ChangeCurrentPetDataEat(float num, bool is_firstload) {
  ChangeNeed(Need::Eat, num, is_firstload);
}
void PetStatusController::ChangeCurrentPetDataSleep(float num, bool is_firstload) {
  ChangeNeed(Need::Sleep, num, is_firstload);
}
void PetStatusController::ChangeCurrentPetDataHappy(float num, bool is_firstload) {
  ChangeNeed(Need::Happy, num, is_firstload);
}
void PetStatusController::ChangeCurrentDataPee(float num, bool is_firstload) {
  ChangeNeed(Need::Pee, num, is_firstload);
}

void PetStatusController::ChangeAllNeeds(float minutes, bool is_firstload) {
  // The fall rates are given as positive numbers and negated here: 3 minutes at a rate of 2 change
  // the need by -6.
  ChangeCurrentPetDataDefult(minutes * -reduce_default_value, is_firstload);
  ChangeCurrentPetDataEat(minutes * -reduce_eat_value, is_firstload);
  ChangeCurrentPetDataHappy(minutes * -reduce_happy_value, is_firstload);
  ChangeCurrentDataPee(minutes * -reduce_pee_value, is_firstload);
  // The sleep flag as it stands now decides for the whole span, so time away counts entirely as
  // asleep or entirely as awake.
  ChangeCurrentPetDataSleep(GetIsSleep() ? minutes * add_sleep_value : minutes * -reduce_sleep_value, is_firstload);
}

engine::Routine PetStatusController::CheckValueReduce() {
  for (;;) {
    // Waiting first means a full minute passes before the first change.
    co_await engine::WaitForSeconds{60};
    ChangeAllNeeds(1, false);
  }
}

// ---- the room start and the time away ----

void PetStatusController::ChangeAllData() {
  const SceneStatusController* status = SceneStatusController::GetSingleton();
  // Every bathroom visit may begin and end its pee status afresh, as the bathroom's refill is
  // armed afresh at every entry.
  if (status && status->_CurrentScene == Room::Scene_Bathroom) {
    pet_is_to_pee = false;
    pet_is_to_end_pee = false;
    pet_trigger_to_pee = false;
  }

  int minutes = 0;
  GameSaveManager* save = GameSaveManager::Instance();
  if (save && save->is_first_loading) {
    // Cleared so that later rooms in this process apply 0 minutes and the absence is not charged
    // twice.
    save->is_first_loading = false;
    minutes = getSurplusTimeCount();
  }
  // Even 0 minutes is worth passing on, because each call also sends the HUD bar its stored value.
  ChangeAllNeeds(static_cast<float>(minutes), true);
  // Passing the saved flag back leaves it unchanged; the call brings the pet's mark and the HUD
  // button in line with it.
  ChangeSleepStatus(GetIsSleep());
  CheckPetStatus();
}

int PetStatusController::getSurplusTimeCount() const {
  GameSaveManager* save = GameSaveManager::Instance();
  if (!save) return 0;
  return SurplusMinutes(save->getExitTime(), ExitTimeStamp::Now());
}

int PetStatusController::SurplusMinutes(std::string_view saved, const ExitTimeStamp& now) {
  const std::optional<ExitTimeStamp> then = ExitTimeStamp::Parse(saved);
  if (!then) return 0;
  // Used only when both stamps carry the epoch. Whole-number division drops part minutes: 150
  // seconds count as 2.
  if (then->unixSeconds && now.unixSeconds) return ClampMinutes((*now.unixSeconds - *then->unixSeconds) / 60);
  // Without the epoch only the month and the count within it are known: the year is not
  // compared, and another month counts as the longest time away.
  if (then->month != now.month) return MaxSurplusMinutes;
  // An earlier count within the same month gives a negative difference, which the clamp turns into
  // 0.
  return ClampMinutes((int64_t{now.seconds} - then->seconds) / 60);
}

// ---- sleep ----

void PetStatusController::ChangeSleepStatus(bool is_sleep) {
  if (auto* pet = SceneLinks::pet.get()) pet->ChangeZZZVisible(is_sleep);
  PetData* data = Needs("sleep");
  if (data) data->SetPetSleep(is_sleep);
  // Reads the flag back instead of using the argument, so without pet data the button shows awake.
  if (auto* hud = SceneLinks::hudNeedBars.get()) hud->ChangeSleepButtonStatus(GetIsSleep());
}

void PetStatusController::ChangeSleepStatus() {
  // The sleepy bubble stays off for the run once the player has used the toggle, also in a
  // scene without a bubble panel; the scene's panel, when it has one, hides it at once.
  GamedataValue::sleep_alerm_can_hide = true;
  if (auto* bubbles = SceneLinks::needBubbles.get()) bubbles->_CheckShow();
  if (GetIsSleep()) {
    ChangeSleepStatus(false);
    if (auto* pet = SceneLinks::pet.get()) pet->Exit_Sleep();
  } else {
    // The flag is stored before the pet is told, so a read through GetIsSleep during Enter_Sleep
    // already sees the new state; waking keeps the same order.
    ChangeSleepStatus(true);
    if (auto* pet = SceneLinks::pet.get()) pet->Enter_Sleep();
  }
}

bool PetStatusController::GetIsSleep() const {
  const PetData* data = PetData::GetSingleton();
  return data && data->GetPetIsSleep();
}

// ---- the meal ----

void PetStatusController::ChangePetToEat() {
  if (auto* pet = SceneLinks::pet.get()) pet->Enter_Eat();
}

void PetStatusController::ChangePetToEndEat() {
  if (auto* pet = SceneLinks::pet.get()) pet->Exit_Eat();
  // While this is set, CheckPetStatus answers EAT in the kitchen whatever the needs are.
  pet_to_eat = false;
}

// ---- the status ----

void PetStatusController::CheckPeeLatches(float pee) {
  // pet_is_to_pee stays set until the next bathroom start, so the status begins once a visit. With
  // an alert of 30, a need of 25 turns the trigger on, 100 turns it off, and a later 29 does not
  // restart it.
  if (pee <= alert_pee && !pet_trigger_to_pee && !pet_is_to_pee) {
    pet_trigger_to_pee = true;
    pet_is_to_pee = true;
  }
  if (pee >= 100 && !pet_is_to_end_pee) {
    pet_is_to_end_pee = true;
    pet_trigger_to_pee = false;
  }
}

void PetStatusController::CheckPetStatus() {
  const SceneStatusController* status = SceneStatusController::GetSingleton();
  const PetData* data = PetData::GetSingleton();
  if (!status || !data) return;
  const Room room = status->_CurrentScene;
  // A scene outside this range of enum values keeps the last status instead of resetting it.
  if (room < Room::Scene_Indoor || room > Room::Scene_Bedroom) return;

  // What the pet is doing is tested before what it wants, so a hungry pet asleep in the bedroom
  // reads SLEEP, not WANTEAT.
  if (room == Room::Scene_Kitchen && pet_to_eat) {
    _CurrentStatus = EnumStatus::EAT;
    return;
  }
  if (room == Room::Scene_Bathroom) {
    CheckPeeLatches(data->GetPetDataPee());
    if (pet_trigger_to_pee) {
      _CurrentStatus = EnumStatus::PEE;
      return;
    }
  }
  if (room == Room::Scene_Bedroom && data->GetPetIsSleep()) {
    _CurrentStatus = EnumStatus::SLEEP;
    return;
  }
  // The garden judges mood by the happy need and the other rooms by the default need, both against
  // alert_happy.
  const float mood = room == Room::Scene_Outdoor ? data->GetPetDataHappy() : data->GetPetDataDefault();
  // The first match wins: with both alerts at 30, eat at 30 and sleep at 10 give WANTEAT, although
  // sleep is lower.
  if (data->GetPetDataEat() <= alert_eat) {
    _CurrentStatus = EnumStatus::WANTEAT;
  } else if (data->GetPetDataSleep() <= alert_sleep) {
    _CurrentStatus = EnumStatus::WANTSLEEP;
  } else if (mood <= alert_happy) {
    _CurrentStatus = EnumStatus::WANTHAPPY;
  } else {
    _CurrentStatus = EnumStatus::DEFAULT;
  }
}
