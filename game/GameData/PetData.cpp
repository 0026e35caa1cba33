/*
 * Keeps the pet's needs in memory and in the store in step. Each change to a need, whether loaded,
 * set or added, ends in SetNeed, which refuses non-finite values, limits the rest and saves the
 * result through the member function it is handed. The sleeping flag has its own setter, as it
 * needs no limits.
 */
#include "GameData/PetData.h"

#include <cmath>

#include "GameManager/GameSaveManager.h"
#include "engine/core/Log.h"

using engine::Cat;
using engine::Log;

namespace GameDataSpace {

void PetData::Awake() {
  if (!TakeSingleton()) return;
  InitData();
}

void PetData::InitData() {
  GameSaveManager* save = GameSaveManager::Instance();
  if (!save) return;
  // Loading through the setters also repairs the store: a saved 130 is written back as 100.
  SetPetDataDefault(save->getPetDataDefult());
  SetPetDataEat(save->getPetDataEat());
  SetPetDataHappy(save->getPetDataHappy());
  SetPetDataSleep(save->getPetDataSleep());
  SetPetDataPee(save->getPetDataPee());
  SetPetSleep(save->getPetIsSleep());
}

void PetData::SetNeed(float& need, float value, SaveFn save, const char* what) {
  // NaN would fail both comparisons below and be stored as it is.
  if (!std::isfinite(value)) {
    Log::Warning(Cat("[PetData] the ", what, " need cannot become ", value, "; it stays ", need));
    return;
  }
  need = value <= 0 ? 0.0f : value >= 100 ? 100.0f : value;
  if (GameSaveManager* manager = GameSaveManager::Instance()) (manager->*save)(need);
}

void PetData::SetPetDataDefault(float num) {
  SetNeed(pet_data_default, num, &GameSaveManager::SavePetDataDefult, "default");
}
void PetData::SetPetDataEat(float num) { SetNeed(pet_data_eat, num, &GameSaveManager::SavePetDataEat, "eat"); }
void PetData::SetPetDataSleep(float num) {
  SetNeed(pet_data_sleep, num, &GameSaveManager::SavePetDataSleep, "sleep");
}
void PetData::SetPetDataHappy(float num) {
  SetNeed(pet_data_happy, num, &GameSaveManager::SavePetDataHappy, "happy");
}
void PetData::SetPetDataPee(float num) { SetNeed(pet_data_pee, num, &GameSaveManager::SavePetDataPee, "pee"); }

void PetData::SetPetSleep(bool num) {
  pet_is_sleep = num;
  if (GameSaveManager* manager = GameSaveManager::Instance()) manager->SavePetIsSleep(num);
}

// The sum starts from the limited value, so any excess is lost: 95 + 10 becomes 100, and taking 10
// off then gives 90.
void PetData::ChangeDataDefault(float num) { SetPetDataDefault(pet_data_default + num); }
void PetData::ChangeDataEat(float num) { SetPetDataEat(pet_data_eat + num); }
void PetData::ChangeDataSleep(float num) { SetPetDataSleep(pet_data_sleep + num); }
void PetData::ChangeDataHappy(float num) { SetPetDataHappy(pet_data_happy + num); }
void PetData::ChangeDataPee(float num) { SetPetDataPee(pet_data_pee + num); }

}  // namespace GameDataSpace
