#include <gtest/gtest.h>

#include <limits>

#include "GameData/PetData.h"
#include "engine/storage/Prefs.h"
#include "game/ProgressFixture.h"

using engine::LogLevel;
using engine::Prefs;
using GameDataSpace::PetData;

namespace {

using PetDataTest = gametest::ProgressTest;

struct Need {
  const char* key;
  void (PetData::*set)(float);
  void (PetData::*change)(float);
  float (PetData::*get)() const;
};

const Need kNeeds[] = {
    {"PetData_pet_data_default", &PetData::SetPetDataDefault, &PetData::ChangeDataDefault, &PetData::GetPetDataDefault},
    {"PetData_pet_data_eat", &PetData::SetPetDataEat, &PetData::ChangeDataEat, &PetData::GetPetDataEat},
    {"PetData_pet_data_sleep", &PetData::SetPetDataSleep, &PetData::ChangeDataSleep, &PetData::GetPetDataSleep},
    {"PetData_pet_data_happy", &PetData::SetPetDataHappy, &PetData::ChangeDataHappy, &PetData::GetPetDataHappy},
    {"PetData_pet_data_pee", &PetData::SetPetDataPee, &PetData::ChangeDataPee, &PetData::GetPetDataPee},
};

}  // namespace

// The saved needs and sleeping flag are read at start, kept within 0 and 100, and written back.
TEST_F(PetDataTest, StartReadsTheSavedNeedsWithinRange) {
  const float saved[] = {12.5f, 150, -20, 42, 100};
  const float kept[] = {12.5f, 100, 0, 42, 100};
  for (int i = 0; i < 5; ++i) Prefs::SetFloat(kNeeds[i].key, saved[i]);
  Prefs::SetInt("PetData_pet_is_sleep", 1);
  StartGame("Keepers");
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ((Pet().*kNeeds[i].get)(), kept[i]) << kNeeds[i].key;
    EXPECT_EQ(Prefs::GetFloat(kNeeds[i].key, -1), kept[i]) << kNeeds[i].key;
  }
  EXPECT_TRUE(Pet().GetPetIsSleep());
}

// Every change of every need is kept within 0 and 100 and saved at once.
TEST_F(PetDataTest, ChangesStayWithinRangeAndAreSaved) {
  struct Step {
    float start, change, result;
  };
  const Step steps[] = {{98, 5, 100}, {3, -10, 0}, {50, 0, 50}, {50, 25.5f, 75.5f}, {0, -1, 0}, {100, 1, 100},
                        {60, -60, 0}, {40, 60, 100}};
  StartGame("Keepers");
  for (const Need& need : kNeeds) {
    for (const Step& s : steps) {
      (Pet().*need.set)(s.start);
      (Pet().*need.change)(s.change);
      EXPECT_EQ((Pet().*need.get)(), s.result) << need.key << " " << s.start << "+" << s.change;
      EXPECT_EQ(Prefs::GetFloat(need.key, -1), s.result) << need.key;
    }
  }
}

// A value that is not a number leaves the need as it was, with a warning.
TEST_F(PetDataTest, NotANumberChangesNothing) {
  StartGame("Keepers");
  Pet().SetPetDataHappy(30);
  Pet().ChangeDataHappy(std::numeric_limits<float>::quiet_NaN());
  Pet().SetPetDataHappy(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(Pet().GetPetDataHappy(), 30);
  EXPECT_EQ(Prefs::GetFloat("PetData_pet_data_happy", -1), 30);
  EXPECT_TRUE(h().Log().Contains(LogLevel::Warning, "happy"));
}

// The sleeping flag is saved at once and read back by the next run.
TEST_F(PetDataTest, SleepingFlagSurvivesARestart) {
  StartGame("Keepers");
  Pet().SetPetSleep(true);
  EXPECT_EQ(Prefs::GetInt("PetData_pet_is_sleep", -1), 1);
  h().Restart();
  StartGame("Keepers");
  EXPECT_TRUE(Pet().GetPetIsSleep());
  Pet().SetPetSleep(false);
  EXPECT_EQ(Prefs::GetInt("PetData_pet_is_sleep", -1), 0);
}
