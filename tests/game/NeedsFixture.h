#pragma once
// A game with its progress keepers and the needs' controller (with the content's scene values),
// stand-ins for the HUD's need bars, the pet and the need-bubble panel that record what they are
// told into Told(), and a stand-in for the room controller that makes the room-start calls the
// real one makes at its first frame.

#include <string>

#include "GameController/PetStatusController.h"
#include "GameController/SceneStatusController.h"
#include "GameData/GameData.h"
#include "GameData/PetData.h"
#include "Utilities/GamedataValue.h"
#include "Utilities/SceneLinks.h"
#include "content/prefabs/PetStatusPrefab.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "game/ProgressFixture.h"

namespace gametest {

// Records "HUD eat 50 first" (or "... moves"), "HUD sleep button 1", "pet zzz 1",
// "pet enter sleep", "pet exit eat", "bubbles check sleep hide 1" (the hide flag as the bubbles
// find it).
class NeedsProbe : public engine::Behaviour,
                   public SceneLinks::NeedBars,
                   public SceneLinks::Pet,
                   public SceneLinks::NeedBubbles {
 public:
  enum Role { Hud, Pet, Bubbles };
  NeedsProbe() = default;
  explicit NeedsProbe(Role role) : role(role) {}
  Role role = Hud;

  void Awake() override {
    switch (role) {
      case Hud: SceneLinks::hudNeedBars.Set(this); break;
      case Pet: SceneLinks::pet.Set(this); break;
      case Bubbles: SceneLinks::needBubbles.Set(this); break;
    }
  }
  void ChangeLabeldefault(float v, bool first) override { Bar("default", v, first); }
  void ChangeLabelEat(float v, bool first) override { Bar("eat", v, first); }
  void ChangeLabelSleep(float v, bool first) override { Bar("sleep", v, first); }
  void ChangeLabelHappy(float v, bool first) override { Bar("happy", v, first); }
  void ChangeLabelPee(float v, bool first) override { Bar("pee", v, first); }
  void ChangeSleepButtonStatus(bool is_sleep) override { Told().push_back(engine::Cat("HUD sleep button ", is_sleep)); }
  void ChangeZZZVisible(bool visible) override { Told().push_back(engine::Cat("pet zzz ", visible)); }
  void Enter_Sleep() override { Told().push_back("pet enter sleep"); }
  void Exit_Sleep() override { Told().push_back("pet exit sleep"); }
  void Enter_Eat() override { Told().push_back("pet enter eat"); }
  void Exit_Eat() override { Told().push_back("pet exit eat"); }
  void _CheckShow() override {
    Told().push_back(engine::Cat("bubbles check sleep hide ", GamedataValue::sleep_alerm_can_hide.get()));
  }
  void SetHeadPosition(engine::Transform*) override {}
  void Exit_Interactive() override { Told().push_back("pet exit close-up"); }

 private:
  static void Bar(const char* need, float v, bool first) {
    Told().push_back(engine::Cat("HUD ", need, " ", v, first ? " first" : " moves"));
  }
};

// The room controller's first frame, as far as the needs go.
class RoomStartProbe : public engine::Behaviour {
 public:
  void Start() override {
    if (auto* status = SceneStatusController::GetSingleton()) status->ChangeAllData();
    if (auto* needs = PetStatusController::GetSingleton()) needs->ChangeAllData();
  }
};

class NeedsTest : public ProgressTest {
 protected:
  void SetUp() override {
    ProgressTest::SetUp();
    engine::SceneRegistry::Register("NeedsKeepers", [] { MakeNeedsKeepers(); });
    engine::SceneRegistry::Register("NeedsRoom", [] {
      MakeNeedsKeepers();
      MakeRoomContents();
    });
    // A scene that is not a room: no keepers of its own, no HUD, no pet.
    engine::SceneRegistry::Register("NotARoom", [] { engine::GameObject::Create("Board"); });
  }

  // The keepers on one object, the needs' controller as the content makes it.
  static void MakeNeedsKeepers() {
    engine::GameObject* keepers = engine::GameObject::Create("Progress");
    keepers->AddComponent<GameDataSpace::GameData>();
    keepers->AddComponent<GameDataSpace::PetData>();
    keepers->AddComponent<SceneStatusController>();
    content::AddPetStatusController(*keepers);
  }
  // What a room holds for the needs: the HUD, the pet, the bubbles, and the room controller last.
  static void MakeRoomContents() {
    engine::GameObject::Create("HUD")->AddComponent<NeedsProbe>(NeedsProbe::Hud);
    engine::GameObject::Create("Pet")->AddComponent<NeedsProbe>(NeedsProbe::Pet);
    engine::GameObject::Create("Bubbles")->AddComponent<NeedsProbe>(NeedsProbe::Bubbles);
    engine::GameObject::Create("UIController")->AddComponent<RoomStartProbe>();
  }

  // Saves all five needs.
  static void SaveNeeds(float value) {
    for (const char* key : kNeedKeys) engine::Prefs::SetFloat(key, value);
  }
  // The saved need i (in the order of kNeedKeys).
  static float SavedNeed(int i) { return engine::Prefs::GetFloat(kNeedKeys[i], -1); }

  PetStatusController& Needs() { return *PetStatusController::GetSingleton(); }

  // default, eat, sleep, happy, pee
  static constexpr const char* kNeedKeys[] = {"PetData_pet_data_default", "PetData_pet_data_eat",
                                              "PetData_pet_data_sleep", "PetData_pet_data_happy",
                                              "PetData_pet_data_pee"};
};

}  // namespace gametest
