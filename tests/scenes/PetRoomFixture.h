#pragma once
// The pet's scene tests on the small rooms of PetRoom.h: loading a room, finding the pet on
// screen, pressing and reading what was saved and told.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameController/PetStatusController.h"
#include "GameController/RoomSceneTable.h"
#include "GameController/SceneStatusController.h"
#include "GameData/GameData.h"
#include "GameData/PetData.h"
#include "GameManager/AudioManager.h"
#include "Pet/PetControl.h"
#include "Pet/PlayerChangeSet.h"
#include "PetRoom.h"
#include "UI/UIHUD.h"
#include "UIManager/CameraControl.h"
#include "Utilities/SceneLinks.h"
#include "content/Content.h"
#include "content/prefabs/PetStatusPrefab.h"
#include "content/scenes/PetSpawn.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/Harness.h"
#include "engine/ui/widgets/UICamera.h"

namespace pettest {

class PetRoomTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Told().clear();
    Register("PetRoom", {});
    // The pet has been named: the living room's naming panel, which covers the room on a fresh
    // install, stays away.
    engine::Prefs::SetInt("GameData_Is_Load_Name", 1);
  }

  static void Register(const std::string& name, RoomOptions o) {
    engine::SceneRegistry::Register(name, [o] { BuildRoom(o); });
  }

  // Loads the room with every need at 50 and lets the pet's start run end.
  void Start(const std::string& scene = "PetRoom") {
    SaveEveryNeed(50);
    h.Load(scene);
    h.Step();
    ASSERT_NE(Pet(), nullptr);
    h.RunUntil(
        [&] { return Pet()->CurrentState == PetControl::PetState::Idle && !Pet()->IsRoutineRunning("WaitDogToRun"); },
        3);
    h.Advance(1.3);  // the turn to the camera
  }

  // Loads a real room with every need at 50 and lets the pet settle: the living room's and the
  // garden's pet ends its start run, the bedroom's has its close-up open.
  void StartRoom(const std::string& scene) {
    SaveEveryNeed(50);
    ASSERT_TRUE(content::StartAt(scene));
    h.Step(2);
    ASSERT_NE(Pet(), nullptr);
    h.Advance(3);
  }

  static void SaveEveryNeed(float value) {
    for (const char* key : {"PetData_pet_data_default", "PetData_pet_data_eat", "PetData_pet_data_sleep",
                            "PetData_pet_data_happy", "PetData_pet_data_pee"})
      engine::Prefs::SetFloat(key, value);
  }
  PetControl* Pet() { return PetControl::Instance.get(); }
  UIHUD* Hud() { return UIHUD::instance.get(); }
  engine::Animator* Ani() { return Pet()->PetAni.get(); }
  engine::Camera* Cam() { return engine::Camera::main(); }
  Vector2 ScreenOf(Vector3 world) {
    Vector3 s = Cam()->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  // A point on the pet's body, on screen.
  Vector2 PetPoint() {
    engine::Transform* belly = Pet()->transform()->FindDeep("Belly");
    return ScreenOf(belly->position());
  }
  // A screen point whose ray from the main camera meets the pet's collider of that name.
  Vector2 PointOn(const std::string& part) {
    const Vector2 c = ScreenOf(Pet()->transform()->FindDeep(part)->position());
    for (int r = 0; r < 60; r += 3)
      for (int dx = -r; dx <= r; dx += 3)
        for (int dy = -r; dy <= r; dy += 3) {
          const Vector2 p = c + Vector2(dx, dy);
          engine::RaycastHit hit;
          if (engine::Physics::Raycast(Cam()->ScreenPointToRay(p), hit) && hit.gameObject()->name == part) return p;
        }
    ADD_FAILURE() << "no point on " << part;
    return c;
  }
  // A screen point on the room's walls or sky: clear of the interface, and no collider under it.
  Vector2 OpenPoint() {
    for (float y = 600; y >= 250; y -= 10)
      for (float x = 120; x <= 360; x += 10) {
        const Vector2 p{x, y};
        if (!engine::UICamera::Raycast(p) && !engine::Physics::Raycast(Cam()->ScreenPointToRay(p))) return p;
      }
    ADD_FAILURE() << "no open point";
    return {240, 500};
  }
  float Saved(const char* key) { return engine::Prefs::GetFloat(key, -1); }
  void TapFor(Vector2 p, double seconds) {
    h.Press(p);
    h.Step();
    h.Advance(seconds);
    h.Release(p);
    h.Step();
  }
  bool Has(const std::string& text) {
    for (auto& t : Told())
      if (t == text) return true;
    return false;
  }

  engine::testing::Harness h;
};

}  // namespace pettest
