#pragma once
// The pet's five needs (0 to 100 each) and whether it sleeps. Scenes hold it; the first one
// lives for the whole run (see KeptComponent). Every change is kept within 0 and 100 and saved
// at once. The needs change only through the needs' controller.

#include "Utilities/KeptComponent.h"

class GameSaveManager;

namespace GameDataSpace {

class PetData : public KeptComponent<PetData> {
 public:
  float pet_data_default = 0;
  float pet_data_eat = 0;
  float pet_data_sleep = 0;
  float pet_data_happy = 0;
  float pet_data_pee = 0;
  bool pet_is_sleep = false;

  // Takes the singleton and reads the saved needs.
  void Awake() override;

  // Reads every need and the sleeping flag from the store and writes each back.
  void InitData();

  // Set a need (kept within 0 and 100) and save it.
  void SetPetDataDefault(float num);
  void SetPetDataEat(float num);
  void SetPetDataSleep(float num);
  void SetPetDataHappy(float num);
  void SetPetDataPee(float num);
  void SetPetSleep(bool num);

  // Add to a need, keep it within 0 and 100, save it.
  void ChangeDataDefault(float num);
  void ChangeDataEat(float num);
  void ChangeDataSleep(float num);
  void ChangeDataHappy(float num);
  void ChangeDataPee(float num);

  float GetPetDataDefault() const { return pet_data_default; }
  float GetPetDataEat() const { return pet_data_eat; }
  float GetPetDataSleep() const { return pet_data_sleep; }
  float GetPetDataHappy() const { return pet_data_happy; }
  float GetPetDataPee() const { return pet_data_pee; }
  bool GetPetIsSleep() const { return pet_is_sleep; }

 private:
  using SaveFn = void (GameSaveManager::*)(float);
  // A value that is not a number changes nothing (warned).
  void SetNeed(float& need, float value, SaveFn save, const char* what);
};

}  // namespace GameDataSpace
