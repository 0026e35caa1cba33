#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "GameController/PetStatusController.h"
#include "GameController/SceneStatusController.h"
#include "GameManager/ExitTimeStamp.h"
#include "GameManager/GameSaveManager.h"
#include "Utilities/GamedataValue.h"
#include "Utilities/SceneLinks.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Resources.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "game/NeedsFixture.h"

using engine::Cat;
using engine::Prefs;
using gametest::Told;
using Room = SceneStatusController::EnumSceneStatus;
using NeedStatus = PetStatusController::EnumStatus;
using Strings = std::vector<std::string>;

namespace {

// Level 1 completes at 1000 and a need point there is worth 0.2 experience; level 2's points are
// worth twice that, so a test can tell which level's entry was read.
const char* const kSlowLevels = "MaxExp,Exp,reward\n0,0,0\n1000,20,11\n1000,40,12\n1000,60,13\n";
// The same worth per point, but level 1 completes at 10.
const char* const kQuickLevels = "MaxExp,Exp,reward\n0,0,0\n10,20,11\n1000,40,12\n1000,60,13\n";

struct When {
  int year, month, day, hour, minute, second;
};

class PetStatusControllerTest : public gametest::NeedsTest {
 protected:
  void SetUp() override {
    NeedsTest::SetUp();
    // Rooms for room changes: the keepers' copies (which remove themselves) and the room's own
    // HUD, pet, bubbles and room controller, as the real rooms hold them.
    for (const char* room : {"IndoorScene", "KitchenScene", "OutDoorScene", "BedRoomScene"})
      engine::SceneRegistry::Register(room, [] {
        MakeNeedsKeepers();
        MakeRoomContents();
      });
    engine::SceneRegistry::Register("BathRoomScene", [] {
      MakeNeedsKeepers();
      engine::GameObject::Create("Refill")->AddComponent<RefillProbe>();
      MakeRoomContents();
    });
  }

  // The bathroom's refill, as the bathroom does it: armed at its first frame when pee is at or
  // below alert_pee, then 25 points a second until 100.
  class RefillProbe : public engine::Behaviour {
   public:
    void Start() override {
      auto* needs = PetStatusController::GetSingleton();
      if (GameDataSpace::PetData::GetSingleton()->GetPetDataPee() <= needs->alert_pee) StartRoutine("Refill", Refill());
    }
    engine::Routine Refill() {
      for (;;) {
        co_await engine::WaitForSeconds{1};
        PetStatusController::GetSingleton()->ChangeCurrentDataPee(25, false);
        if (GameDataSpace::PetData::GetSingleton()->GetPetDataPee() >= 100) co_return;
      }
    }
  };

  void SetClock(const When& w) { h().Clock().SetLocal(w.year, w.month, w.day, w.hour, w.minute, w.second); }
  // Saves the stamp of the clock's present moment, with or without its epoch part.
  void SaveStampNow(bool with_epoch) {
    ExitTimeStamp stamp = ExitTimeStamp::Now();
    if (!with_epoch) stamp.unixSeconds.reset();
    GameSaveManager::Instance()->SaveExitTime(stamp.ToString());
  }
  // Starts the game in room `id` with all five needs saved at `needs`.
  void StartRoom(int id, float needs = 50, bool asleep = false) {
    Prefs::SetInt("GameData_current_scene_id", id);
    Prefs::SetInt("PetData_pet_is_sleep", asleep ? 1 : 0);
    SaveNeeds(needs);
    StartGame("NeedsRoom");
  }
  // A room change, through to the new room's first frame.
  void GoTo(Room room) {
    Status().ChangeScene(room);
    h().Step();  // the load
    h().Step();  // the first frame
  }
  float Rate(int need) const {
    const PetStatusController& n = *PetStatusController::GetSingleton();
    const float rates[] = {n.reduce_default_value, n.reduce_eat_value, n.reduce_sleep_value, n.reduce_happy_value,
                           n.reduce_pee_value};
    return rates[need];
  }
  float NeedNow(int need) {
    const float values[] = {Pet().GetPetDataDefault(), Pet().GetPetDataEat(), Pet().GetPetDataSleep(),
                            Pet().GetPetDataHappy(), Pet().GetPetDataPee()};
    return values[need];
  }
};

}  // namespace

// The minutes away: 0 for a stamp that does not read; with the epoch part, the whole minutes
// between the two moments, across a month's end or a year; without it, the minutes within the
// same month (the year is not compared) and 10000 for another month; never below 0 (a clock set
// back), never above 10000.
TEST_F(PetStatusControllerTest, OfflineMinutesTable) {
  enum Form { TwoParts, ThreeParts, Text };
  struct Case {
    const char* what;
    Form form;
    const char* text;  // for Text: the saved text as it stands
    When then, now;
    int minutes;
  };
  const When t0{2026, 3, 3, 10, 0, 0};
  const Case cases[] = {
      {"blank stamp", Text, " ", t0, t0, 0},
      {"empty stamp", Text, "", t0, t0, 0},
      {"no dash", Text, "296130", t0, t0, 0},
      {"damaged count", Text, "3-x", t0, t0, 0},
      {"same month, 90 min", TwoParts, "", t0, {2026, 3, 3, 11, 30, 0}, 90},
      {"same month, 90 min 59 s", TwoParts, "", t0, {2026, 3, 3, 11, 30, 59}, 90},
      {"same month, 59 s", TwoParts, "", t0, {2026, 3, 3, 10, 0, 59}, 0},
      {"same month, two weeks, capped", TwoParts, "", {2026, 3, 1, 0, 0, 0}, {2026, 3, 15, 0, 0, 0}, 10000},
      {"epoch, 90 min", ThreeParts, "", t0, {2026, 3, 3, 11, 30, 0}, 90},
      {"epoch, 9999 min", ThreeParts, "", t0, {2026, 3, 10, 8, 39, 0}, 9999},
      {"epoch, 10001 min, capped", ThreeParts, "", t0, {2026, 3, 10, 8, 41, 0}, 10000},
      {"another month", TwoParts, "", {2026, 3, 31, 23, 50, 0}, {2026, 4, 1, 0, 20, 0}, 10000},
      {"epoch across a month's end", ThreeParts, "", {2026, 3, 31, 23, 50, 0}, {2026, 4, 1, 0, 20, 0}, 30},
      {"epoch across a year's end", ThreeParts, "", {2026, 12, 31, 23, 0, 0}, {2027, 1, 1, 1, 0, 0}, 120},
      {"a year later with the epoch, capped", ThreeParts, "", t0, {2027, 3, 3, 11, 30, 0}, 10000},
      {"a year later without it: same month", TwoParts, "", t0, {2027, 3, 3, 11, 30, 0}, 90},
      {"clock set back, epoch", ThreeParts, "", {2026, 3, 3, 11, 30, 0}, t0, 0},
      {"clock set back, same month", TwoParts, "", {2026, 3, 3, 11, 30, 0}, t0, 0},
      {"clock set back a year, epoch", ThreeParts, "", {2027, 3, 3, 10, 0, 0}, {2026, 3, 3, 11, 30, 0}, 0},
  };
  StartGame("NeedsKeepers");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetClock(c.then);
    if (c.form == Text) {
      GameSaveManager::Instance()->SaveExitTime(c.text);
    } else {
      SaveStampNow(c.form == ThreeParts);
    }
    SetClock(c.now);
    EXPECT_EQ(Needs().getSurplusTimeCount(), c.minutes) << GameSaveManager::Instance()->getExitTime();
  }
  // A third part that does not read leaves the first two to the month rule.
  SetClock(t0);
  GameSaveManager::Instance()->SaveExitTime(ExitTimeStamp::Now().ToString().substr(0, 8) + "-soon");
  SetClock({2026, 3, 3, 11, 30, 0});
  EXPECT_EQ(Needs().getSurplusTimeCount(), 90);
}

// A clock set back before the saved stamp raises no need and pays no experience at the room
// start, with or without the epoch part.
TEST_F(PetStatusControllerTest, ClockSetBackRaisesNothing) {
  for (bool with_epoch : {true, false}) {
    SCOPED_TRACE(with_epoch ? "epoch" : "two parts");
    Fresh();
    engine::Resources::RegisterText("table_level_exp", kSlowLevels);
    SetClock({2026, 3, 3, 12, 0, 0});
    SaveStampNow(with_epoch);
    SetClock({2026, 3, 3, 10, 0, 0});
    StartRoom(1, 50);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(SavedNeed(i), 50) << kNeedKeys[i];
    EXPECT_EQ(Data().GetCurrentExp(), 0);
    EXPECT_EQ(Prefs::GetFloat("GameData_current_exp", 0), 0);
  }
}

// A rise earns (rise let through by the clamp) / 100 x the level table's Exp of the current
// level; a rise at 100 and a fall earn nothing; every change is saved and moves the HUD's bar.
TEST_F(PetStatusControllerTest, RiseEarnsExperienceForWhatTheClampLetsThrough) {
  using Change = void (PetStatusController::*)(float, bool);
  struct NeedCase {
    const char* name;
    Change change;
    int index;
  };
  const NeedCase needs[] = {
      {"default", &PetStatusController::ChangeCurrentPetDataDefult, 0},
      {"eat", &PetStatusController::ChangeCurrentPetDataEat, 1},
      {"sleep", &PetStatusController::ChangeCurrentPetDataSleep, 2},
      {"happy", &PetStatusController::ChangeCurrentPetDataHappy, 3},
      {"pee", &PetStatusController::ChangeCurrentDataPee, 4},
  };
  struct Step {
    float start, change, result, exp;
  };
  const Step steps[] = {
      {98, 5, 100, 0.4f}, {100, 5, 100, 0}, {50, -10, 40, 0}, {0, 100, 100, 20}, {40, 25.5f, 65.5f, 5.1f}, {3, -10, 0, 0},
  };
  engine::Resources::RegisterText("table_level_exp", kSlowLevels);
  StartRoom(1, 50);
  for (const NeedCase& n : needs) {
    for (const Step& s : steps) {
      SCOPED_TRACE(Cat(n.name, " ", s.start, " + ", s.change));
      SaveNeeds(s.start);
      Pet().InitData();
      Told().clear();
      const float exp = Data().GetCurrentExp();
      (Needs().*n.change)(s.change, false);
      EXPECT_FLOAT_EQ(NeedNow(n.index), s.result);
      EXPECT_FLOAT_EQ(SavedNeed(n.index), s.result);
      EXPECT_NEAR(Data().GetCurrentExp() - exp, s.exp, 1e-4);
      EXPECT_NEAR(SavedExp(), Data().GetCurrentExp(), 1e-4) << "a gain is saved";
      EXPECT_EQ(Told(), Strings{Cat("HUD ", n.name, " ", s.result, " moves")});
    }
  }
}

// The experience of a rise is worth the level it was earned at, even when it completes that
// level.
TEST_F(PetStatusControllerTest, RiseIsPaidAtTheLevelBeforeItsLevelUp) {
  engine::Resources::RegisterText("table_level_exp", kQuickLevels);
  StartRoom(1, 0);
  Needs().ChangeCurrentPetDataEat(100, false);
  EXPECT_EQ(Data().GetCurrentLevel(), 2);
  EXPECT_FLOAT_EQ(Data().GetCurrentExp(), 10) << "20 earned at level 1, 10 of it spent on the level";
}

// The first minute's change comes 60 s of game time after the controller's first frame, which
// under a time scale of 0.5 is 120 s of real time; each need falls by its rate, in the order
// default, eat, happy, pee, sleep; the next comes a minute of game time later.
TEST_F(PetStatusControllerTest, FirstMinuteFollowsTheGameClock) {
  engine::Time::SetTimeScale(0.5f);
  StartRoom(1, 50);
  const double start = engine::Time::realtimeSinceStartup();
  const double frame = 1.0 / 60;
  ASSERT_TRUE(h().RunUntil([] { return !Told().empty(); }, 200));
  EXPECT_NEAR(engine::Time::realtimeSinceStartup() - start, 120, 1.5 * frame);
  const float after[] = {50 - Rate(0), 50 - Rate(1), 50 - Rate(2), 50 - Rate(3), 50 - Rate(4)};
  EXPECT_EQ(Told(), (Strings{Cat("HUD default ", after[0], " moves"), Cat("HUD eat ", after[1], " moves"),
                             Cat("HUD happy ", after[3], " moves"), Cat("HUD pee ", after[4], " moves"),
                             Cat("HUD sleep ", after[2], " moves")}));
  for (int i = 0; i < 5; ++i) {
    EXPECT_FLOAT_EQ(NeedNow(i), after[i]) << kNeedKeys[i];
    EXPECT_FLOAT_EQ(SavedNeed(i), after[i]) << kNeedKeys[i];
  }
  Told().clear();
  h().Advance(119.9);
  EXPECT_TRUE(Told().empty());
  h().Advance(0.2);
  EXPECT_EQ(Told().size(), 5u);
}

// A sleeping pet's sleep need rises by add_sleep_value each minute and every rise earns
// experience; awake, it falls and earns nothing.
TEST_F(PetStatusControllerTest, SleepingPetSleepRisesAndEarns) {
  engine::Resources::RegisterText("table_level_exp", kSlowLevels);
  StartRoom(5, 50, true);
  ASSERT_TRUE(Needs().GetIsSleep());
  const float add = Needs().add_sleep_value;
  ASSERT_GT(add, 0);
  for (int minute = 1; minute <= 3; ++minute) {
    const float exp = Data().GetCurrentExp();
    h().Advance(60.5);
    EXPECT_NEAR(Pet().GetPetDataSleep(), 50 + minute * add, 1e-4);
    EXPECT_NEAR(Data().GetCurrentExp() - exp, add * 0.2f, 1e-4);
    EXPECT_NEAR(Pet().GetPetDataEat(), 50 - minute * Rate(1), 1e-4);
  }
  EXPECT_NEAR(SavedExp(), Data().GetCurrentExp(), 1e-4);

  Needs().ChangeSleepStatus(false);
  const float sleep = Pet().GetPetDataSleep();
  const float exp = Data().GetCurrentExp();
  h().Advance(60);
  EXPECT_FLOAT_EQ(Pet().GetPetDataSleep(), sleep - Rate(2));
  EXPECT_EQ(Data().GetCurrentExp(), exp);
}

// The status of each room: its own first test, then eat, sleep and the room's mood need (happy
// in the garden, default elsewhere) against their thresholds, equality included; a value that
// is no room leaves the status as it was.
TEST_F(PetStatusControllerTest, CheckPetStatusTable) {
  const float lo = 10, hi = 80, edge = 30;
  struct Case {
    const char* what;
    int room;
    float dflt, eat, sleep, happy, pee;
    bool asleep, to_eat;
    NeedStatus status;
  };
  const Case cases[] = {
      {"living, all fine", 1, hi, hi, hi, hi, hi, false, false, NeedStatus::DEFAULT},
      {"living, hungry", 1, hi, lo, hi, hi, hi, false, false, NeedStatus::WANTEAT},
      {"living, hungry at the threshold", 1, hi, edge, hi, hi, hi, false, false, NeedStatus::WANTEAT},
      {"living, hungry and sleepy", 1, lo, lo, lo, lo, lo, false, false, NeedStatus::WANTEAT},
      {"living, sleepy", 1, lo, hi, lo, hi, hi, false, false, NeedStatus::WANTSLEEP},
      {"living, sleepy at the threshold", 1, hi, hi, edge, hi, hi, false, false, NeedStatus::WANTSLEEP},
      {"living, default low", 1, lo, hi, hi, hi, hi, false, false, NeedStatus::WANTHAPPY},
      {"living, default at the threshold", 1, edge, hi, hi, hi, hi, false, false, NeedStatus::WANTHAPPY},
      {"living, happy low only", 1, hi, hi, hi, lo, hi, false, false, NeedStatus::DEFAULT},
      {"living, pee low only", 1, hi, hi, hi, hi, lo, false, false, NeedStatus::DEFAULT},
      {"living, meal flag, hungry", 1, hi, lo, hi, hi, hi, false, true, NeedStatus::WANTEAT},
      {"living, asleep", 1, hi, hi, hi, hi, hi, true, false, NeedStatus::DEFAULT},
      {"kitchen, meal, hungry", 2, lo, lo, lo, lo, lo, false, true, NeedStatus::EAT},
      {"kitchen, hungry", 2, hi, lo, hi, hi, hi, false, false, NeedStatus::WANTEAT},
      {"kitchen, default low", 2, lo, hi, hi, hi, hi, false, false, NeedStatus::WANTHAPPY},
      {"garden, default low, happy high", 3, lo, hi, hi, hi, hi, false, false, NeedStatus::DEFAULT},
      {"garden, happy low", 3, hi, hi, hi, lo, hi, false, false, NeedStatus::WANTHAPPY},
      {"garden, happy at the threshold", 3, hi, hi, hi, edge, hi, false, false, NeedStatus::WANTHAPPY},
      {"garden, sleepy", 3, hi, hi, lo, lo, hi, false, false, NeedStatus::WANTSLEEP},
      {"bathroom, pee low, hungry", 4, lo, lo, lo, lo, lo, false, false, NeedStatus::PEE},
      {"bathroom, pee at the threshold", 4, hi, hi, hi, hi, edge, false, false, NeedStatus::PEE},
      {"bathroom, pee high, hungry", 4, hi, lo, hi, hi, hi, false, false, NeedStatus::WANTEAT},
      {"bathroom, pee high, default low", 4, lo, hi, hi, hi, hi, false, false, NeedStatus::WANTHAPPY},
      {"bathroom, pee full", 4, hi, hi, hi, hi, 100, false, false, NeedStatus::DEFAULT},
      {"bathroom, meal flag", 4, hi, lo, hi, hi, hi, false, true, NeedStatus::WANTEAT},
      {"bedroom, asleep, hungry", 5, lo, lo, lo, lo, lo, true, false, NeedStatus::SLEEP},
      {"bedroom, awake, sleepy", 5, hi, hi, lo, hi, hi, false, false, NeedStatus::WANTSLEEP},
      {"bedroom, awake, fine", 5, hi, hi, hi, hi, hi, false, false, NeedStatus::DEFAULT},
      {"dressing room id: unchanged", 6, lo, lo, lo, lo, lo, false, false, NeedStatus::WANTPEE},
      {"id 0: unchanged", 0, lo, lo, lo, lo, lo, false, false, NeedStatus::WANTPEE},
  };
  StartGame("NeedsKeepers");
  PetStatusController& n = Needs();
  n.alert_eat = n.alert_sleep = n.alert_happy = n.alert_pee = edge;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Status()._CurrentScene = static_cast<Room>(c.room);
    Pet().SetPetDataDefault(c.dflt);
    Pet().SetPetDataEat(c.eat);
    Pet().SetPetDataSleep(c.sleep);
    Pet().SetPetDataHappy(c.happy);
    Pet().SetPetDataPee(c.pee);
    Pet().SetPetSleep(c.asleep);
    n.pet_to_eat = c.to_eat;
    n.pet_is_to_pee = n.pet_is_to_end_pee = n.pet_trigger_to_pee = false;
    n._CurrentStatus = NeedStatus::WANTPEE;  // never set by the controller, so a stale value shows
    n.CheckPetStatus();
    EXPECT_EQ(n._CurrentStatus, c.status);
  }
  // It is also decided every frame.
  Status()._CurrentScene = Room::Scene_Indoor;
  Pet().SetPetDataEat(lo);
  n._CurrentStatus = NeedStatus::DEFAULT;
  h().Step();
  EXPECT_EQ(n._CurrentStatus, NeedStatus::WANTEAT);
}

// A bathroom visit with low pee gives PEE until the refill has brought pee to 100; after leaving,
// a second visit with low pee gives PEE again.
TEST_F(PetStatusControllerTest, EveryBathroomVisitMayPeeAgain) {
  StartRoom(1, 80);
  const float low = Needs().alert_pee - 40;
  for (int visit = 1; visit <= 2; ++visit) {
    SCOPED_TRACE(Cat("visit ", visit));
    Pet().SetPetDataPee(low);
    GoTo(Room::Scene_Bathroom);
    EXPECT_EQ(Needs()._CurrentStatus, NeedStatus::PEE);
    ASSERT_TRUE(h().RunUntil([this] { return Pet().GetPetDataPee() >= 100; }, 10));
    h().Step();
    EXPECT_EQ(Needs()._CurrentStatus, NeedStatus::DEFAULT) << "the pee status ends at 100";
    h().Advance(2);
    EXPECT_EQ(Needs()._CurrentStatus, NeedStatus::DEFAULT);
    GoTo(Room::Scene_Indoor);
  }
}

// Whatever the last visit left behind (ended at 100, left half-way, entered full), a visit
// entered with low pee gives PEE; one entered with pee above alert_pee does not.
TEST_F(PetStatusControllerTest, BathroomLatchesAreArmedAtEveryEntry) {
  struct Case {
    const char* what;
    float first_pee;  // pee on the first visit's entry
    double stay;      // seconds of the first visit
    float second_pee;
    NeedStatus second;
  };
  const Case cases[] = {
      {"after a finished visit", 20, 5, 20, NeedStatus::PEE},
      {"after a visit left half-way", 20, 1.5, 20, NeedStatus::PEE},
      {"after a visit entered full", 100, 1, 20, NeedStatus::PEE},
      {"entered above the threshold", 20, 5, 90, NeedStatus::DEFAULT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    StartRoom(1, 80);
    Needs().alert_pee = 30;
    Pet().SetPetDataPee(c.first_pee);
    GoTo(Room::Scene_Bathroom);
    h().Advance(c.stay);
    GoTo(Room::Scene_Indoor);
    Pet().SetPetDataPee(c.second_pee);
    GoTo(Room::Scene_Bathroom);
    EXPECT_EQ(Needs()._CurrentStatus, c.second);
  }
}

// The decay of the time away comes at the first room of a process only: a 90-minute-old stamp
// lowers each need by 90 x its rate (to no less than 0) with every bar set at once; the next
// room changes nothing; a new process catches up again.
TEST_F(PetStatusControllerTest, CatchUpOncePerProcess) {
  SetClock({2026, 5, 10, 8, 0, 0});
  SaveStampNow(true);
  SetClock({2026, 5, 10, 9, 30, 0});
  Prefs::SetInt("GameData_current_scene_id", 1);
  SaveNeeds(50);
  Prefs::SetFloat("PetData_pet_data_pee", 3);  // falls below 0: kept at 0
  h().Load("NeedsRoom");
  h().Step();
  const float after[] = {50 - 90 * Rate(0), 50 - 90 * Rate(1), 50 - 90 * Rate(2), 50 - 90 * Rate(3), 0};
  for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(SavedNeed(i), after[i]) << kNeedKeys[i];
  EXPECT_FALSE(GameSaveManager::Instance()->is_first_loading);
  const Strings bars{Cat("HUD default ", after[0], " first"), Cat("HUD eat ", after[1], " first"),
                     Cat("HUD happy ", after[3], " first"), Cat("HUD pee 0 first"),
                     Cat("HUD sleep ", after[2], " first")};
  // The first room's wake (from the progress controller), the bars, then the saved sleep state.
  EXPECT_EQ(Told(), (Strings{"pet zzz 0", "HUD sleep button 0", bars[0], bars[1], bars[2], bars[3], bars[4],
                             "pet zzz 0", "HUD sleep button 0"}));

  // Another room of the same process, even with a stamp written since: bars at once, no decay.
  SaveStampNow(true);
  SetClock({2026, 5, 10, 12, 0, 0});
  Told().clear();
  GoTo(Room::Scene_Kitchen);
  for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(SavedNeed(i), after[i]) << kNeedKeys[i];
  EXPECT_EQ(std::count(Told().begin(), Told().end(), bars[0]), 1);

  // A new process on the same store: the 150 minutes since the stamp are caught up.
  h().Restart();
  Prefs::SetInt("GameData_current_scene_id", 1);
  StartGame("NeedsRoom");
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(SavedNeed(i), after[i] - 150 * Rate(i)) << kNeedKeys[i];
}

// A first run without a stamp decays nothing and sets every bar at once to the saved value.
TEST_F(PetStatusControllerTest, FirstRunSetsTheBarsAtOnce) {
  h().Load("NeedsRoom");
  h().Step();
  EXPECT_EQ(Told(), (Strings{"pet zzz 0", "HUD sleep button 0", "HUD default 0 first", "HUD eat 0 first",
                             "HUD happy 0 first", "HUD pee 0 first", "HUD sleep 0 first", "pet zzz 0",
                             "HUD sleep button 0"}));
  EXPECT_EQ(Data().GetCurrentExp(), 0);
}

// A pet saved asleep in the bedroom is put to sleep at the room start and sleeps through the time
// away, which raises its sleep need and pays for the rise.
TEST_F(PetStatusControllerTest, BedroomStartKeepsThePetAsleep) {
  engine::Resources::RegisterText("table_level_exp", kSlowLevels);
  SetClock({2026, 5, 10, 8, 0, 0});
  SaveStampNow(true);
  SetClock({2026, 5, 10, 9, 0, 0});
  Prefs::SetInt("GameData_current_scene_id", 5);
  Prefs::SetInt("PetData_pet_is_sleep", 1);
  SaveNeeds(50);
  h().Load("NeedsRoom");
  h().Step();
  const float add = 60 * Needs().add_sleep_value;
  EXPECT_FLOAT_EQ(SavedNeed(2), 50 + add);
  EXPECT_NEAR(Data().GetCurrentExp(), add * 0.2f, 1e-4);
  EXPECT_EQ(Told().back(), "HUD sleep button 1");
  EXPECT_EQ(Told()[Told().size() - 2], "pet zzz 1");
  EXPECT_EQ(std::count(Told().begin(), Told().end(), "pet zzz 0"), 0);
  EXPECT_EQ(Needs()._CurrentStatus, NeedStatus::SLEEP);
}

// Sleeping or awake: the pet's mark, then the saved flag, then the HUD's button with the saved
// flag; without pet or HUD the flag is still saved. A room change away from the bedroom wakes
// the pet through the needs' controller.
TEST_F(PetStatusControllerTest, SleepStatusReachesPetStoreAndHud) {
  StartRoom(5);
  Needs().ChangeSleepStatus(true);
  EXPECT_EQ(Told(), (Strings{"pet zzz 1", "HUD sleep button 1"}));
  EXPECT_EQ(Prefs::GetInt("PetData_pet_is_sleep", -1), 1);
  EXPECT_TRUE(Needs().GetIsSleep());
  EXPECT_EQ(SceneLinks::needsSleep.get(), static_cast<SceneLinks::SleepSwitch*>(&Needs()));

  Told().clear();
  engine::SceneManager::LoadScene("NotARoom");
  h().Step();
  Needs().ChangeSleepStatus(false);
  EXPECT_TRUE(Told().empty());
  EXPECT_EQ(Prefs::GetInt("PetData_pet_is_sleep", -1), 0);

  Fresh();
  StartRoom(5, 50, true);
  GoTo(Room::Scene_Kitchen);
  EXPECT_EQ(Prefs::GetInt("PetData_pet_is_sleep", -1), 0);
  EXPECT_FALSE(Needs().GetIsSleep());
}

// The lamp's toggle: the sleepy bubble goes first, then the pet sleeps (mark and sleep entry)
// or wakes into the close-up; the bubble stays off for the run also without a bubble panel.
TEST_F(PetStatusControllerTest, ToggleSleepsAndWakes) {
  StartRoom(5);
  Needs().ChangeSleepStatus();
  EXPECT_EQ(Told(), (Strings{"bubbles check sleep hide 1", "pet zzz 1", "HUD sleep button 1", "pet enter sleep"}));
  EXPECT_TRUE(Needs().GetIsSleep());
  Told().clear();
  Needs().ChangeSleepStatus();
  EXPECT_EQ(Told(), (Strings{"bubbles check sleep hide 1", "pet zzz 0", "HUD sleep button 0", "pet exit sleep"}));
  EXPECT_FALSE(Needs().GetIsSleep());

  Fresh();
  StartGame("NeedsKeepers");
  EXPECT_FALSE(GamedataValue::sleep_alerm_can_hide.get());
  Needs().ChangeSleepStatus();
  EXPECT_TRUE(GamedataValue::sleep_alerm_can_hide.get());
  EXPECT_TRUE(Needs().GetIsSleep());
  EXPECT_TRUE(Told().empty());
}

// The meal hooks: the start goes to the pet; the end goes to the pet and then ends the meal, so
// the kitchen's status leaves EAT; without a pet the meal still ends.
TEST_F(PetStatusControllerTest, MealHooks) {
  StartRoom(2, 80);
  Needs().pet_to_eat = true;
  Needs().ChangePetToEat();
  h().Step();
  EXPECT_EQ(Needs()._CurrentStatus, NeedStatus::EAT);
  Needs().ChangePetToEndEat();
  EXPECT_FALSE(Needs().pet_to_eat);
  h().Step();
  EXPECT_EQ(Needs()._CurrentStatus, NeedStatus::DEFAULT);
  EXPECT_EQ(Told(), (Strings{"pet enter eat", "pet exit eat"}));

  Told().clear();
  engine::SceneManager::LoadScene("NotARoom");
  h().Step();
  Needs().pet_to_eat = true;
  Needs().ChangePetToEat();
  Needs().ChangePetToEndEat();
  EXPECT_FALSE(Needs().pet_to_eat);
  EXPECT_TRUE(Told().empty());
}

// The first controller is kept for the run: a later scene's copy removes itself and changes
// nothing, and the minute routine goes on in a scene without keepers, HUD or pet.
TEST_F(PetStatusControllerTest, KeptAndRunningInEveryScene) {
  StartRoom(1, 50);
  PetStatusController* first = &Needs();
  first->alert_eat = 7;
  GoTo(Room::Scene_Kitchen);
  EXPECT_EQ(&Needs(), first);
  EXPECT_EQ(Needs().alert_eat, 7);
  EXPECT_EQ(engine::Object::FindObjectsOfType<PetStatusController>().size(), 1u);

  engine::SceneManager::LoadScene("NotARoom");
  h().Step();
  Told().clear();
  const float eat = Pet().GetPetDataEat();
  h().Advance(60);
  EXPECT_FLOAT_EQ(Pet().GetPetDataEat(), eat - Rate(1));
  EXPECT_FLOAT_EQ(SavedNeed(1), eat - Rate(1));
  EXPECT_TRUE(Told().empty());
}
