#pragma once
// Small rooms for the pet: the progress keepers with the needs' controller, a stand-in for the
// room controller's first frame, the shared sound source, a light, the room camera, a floor
// tagged "Floor" on layer "Floor" with its navigation mesh, the start target, and the spawner
// last (it spawns the saved breed while the scene is created). Stand-ins for the HUD, the ball
// toy, the drag hint, the kitchen bar, the frisbee and the need bubbles record what they are
// told, when a test asks for them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameController/PetStatusController.h"
#include "GameController/SceneStatusController.h"
#include "GameData/GameData.h"
#include "GameData/PetData.h"
#include "GameManager/AudioManager.h"
#include "Pet/PetControl.h"
#include "Pet/PetSceneLinks.h"
#include "Pet/PlayerChangeSet.h"
#include "UIManager/CameraControl.h"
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

namespace pettest {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

inline std::vector<std::string>& Told() {
  static std::vector<std::string> told;
  return told;
}

// The room controller's first frame, as far as the pet goes.
class RoomStart : public engine::Behaviour {
 public:
  void Start() override {
    if (auto* status = SceneStatusController::GetSingleton()) status->ChangeAllData();
    if (auto* needs = PetStatusController::GetSingleton()) needs->ChangeAllData();
  }
};

// Every later part the pet and its spawner talk to, recording what it is told.
class LinkProbe : public engine::Behaviour,
                  public PetSceneLinks::Hud,
                  public PetSceneLinks::BallToy,
                  public PetSceneLinks::DragGuide,
                  public PetSceneLinks::KitchenBar,
                  public PetSceneLinks::FrisbeeToy,
                  public PetSceneLinks::NeedBubbles {
 public:
  void Awake() override {
    PetSceneLinks::hud.Set(this);
    PetSceneLinks::ballToy.Set(this);
    PetSceneLinks::dragGuide.Set(this);
    PetSceneLinks::kitchenBar.Set(this);
    PetSceneLinks::frisbeeToy.Set(this);
    PetSceneLinks::needBubbles.Set(this);
  }
  void SetDownButtonState(bool state) override { Told().push_back(engine::Cat("hud buttons ", state)); }
  void HideInteractGuide() override { Told().push_back("hud hide interact guide"); }
  bool Ball_is_Double() const override { return ball_double; }
  bool is_move_ball() const override { return false; }
  void SetHead(engine::Transform* heard, engine::Transform* begin) override {
    Told().push_back(engine::Cat("ball head ", heard ? heard->gameObject()->name : "none", " ",
                                 begin ? begin->gameObject()->name : "none"));
  }
  void SetPlayer(GameObject* player) override { Told().push_back("guide player " + player->name); }
  void Hide() override { Told().push_back("guide hide"); }
  void PetCanEat() override { Told().push_back("kitchen pet can eat"); }
  void SetDogFrisbee(GameObject* frisbee) override { Told().push_back("frisbee " + (frisbee ? frisbee->name : "none")); }
  void SetHeadPosition(engine::Transform* head) override { Told().push_back("bubbles head " + head->gameObject()->name); }
  bool ball_double = false;
};

struct RoomOptions {
  PetControl::SceneType kind = PetControl::SceneType::InDoor;
  bool links = true;        // the stand-ins of the later parts
  bool roomCamera = true;   // CameraControl on the main camera
};

// The pet stands at (-4, 0.1, -2) facing the camera, which looks at it from 6 units.
inline const Vector3 kPetStart{-4, 0.1f, -2};

inline void BuildRoom(const RoomOptions& o) {
  GameObject* keepers = GameObject::Create("Progress");
  keepers->AddComponent<GameDataSpace::GameData>();
  keepers->AddComponent<GameDataSpace::PetData>();
  keepers->AddComponent<SceneStatusController>();
  content::AddPetStatusController(*keepers);
  GameObject::Create("UIController")->AddComponent<RoomStart>();

  GameObject* audio = GameObject::Create("AudioManager");
  auto* source = audio->AddComponent<engine::AudioSource>();
  audio->AddComponent<AudioManager>()->soundSource = source;

  GameObject* sun = GameObject::Create("Sun");
  auto* light = sun->AddComponent<engine::Light>();
  light->color = engine::Color::Hex(0xFFF1DC);
  sun->transform()->SetEulerAngles({50, -30, 0});

  GameObject* cam = GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  auto* c = cam->AddComponent<engine::Camera>();
  c->clearFlags = engine::CameraClearFlags::SolidColor;
  c->backgroundColor = engine::Color::Hex(0xF3E3C8);
  cam->transform()->SetPosition({-4, 2.4f, -8});
  cam->transform()->SetEulerAngles({12, 0, 0});
  if (o.roomCamera) cam->AddComponent<CameraControl>();

  GameObject* floor = GameObject::Create("Floor_Wood");
  floor->tag = "Floor";
  floor->layer = engine::LayerMask::NameToLayer("Floor");
  floor->transform()->SetPosition({-5, 0, -2});
  auto* box = floor->AddComponent<engine::BoxCollider>();
  box->size = {22, 0.1f, 12};
  box->center = {0, -0.05f, 0};
  GameObject* boards = engine::Primitives::CreateObject(engine::PrimitiveType::Cube, "Boards");
  boards->transform()->SetParent(floor->transform(), false);
  boards->transform()->SetLocalPosition({0, -0.05f, 0});
  boards->transform()->SetLocalScale({22, 0.1f, 12});
  boards->GetComponent<engine::MeshRenderer>()->material()->SetColor(engine::Color::Hex(0xD9B38C));
  GameObject* wall = engine::Primitives::CreateObject(engine::PrimitiveType::Cube, "Wall");
  wall->transform()->SetPosition({-5, 3, 4.1f});
  wall->transform()->SetLocalScale({22, 6, 0.2f});
  wall->GetComponent<engine::MeshRenderer>()->material()->SetColor(engine::Color::Hex(0xF5E6CC));

  GameObject* nav = GameObject::Create("NavMesh");
  auto* surface = nav->AddComponent<engine::NavMeshSurface>();
  surface->walkableObjects.push_back(floor);
  surface->settings.agentRadius = 0.3f;
  surface->settings.agentHeight = 1.0f;
  surface->BuildNavMesh();

  GameObject* target = GameObject::Create("PlayerStartTarget");
  target->transform()->SetPosition(kPetStart);

  if (o.links) GameObject::Create("Links")->AddComponent<LinkProbe>();
  content::AddPlayerChangeSet(o.kind, kPetStart, {0, 180, 0}, target->transform(), floor->transform());
}

class PetRoomTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Told().clear();
    Register("PetRoom", {});
  }

  static void Register(const std::string& name, RoomOptions o) {
    engine::SceneRegistry::Register(name, [o] { BuildRoom(o); });
  }

  // Loads the room with every need at 50 and lets the pet's start run end.
  void Start(const std::string& scene = "PetRoom") {
    for (const char* key : {"PetData_pet_data_default", "PetData_pet_data_eat", "PetData_pet_data_sleep",
                            "PetData_pet_data_happy", "PetData_pet_data_pee"})
      engine::Prefs::SetFloat(key, 50);
    h.Load(scene);
    h.Step();
    ASSERT_NE(Pet(), nullptr);
    h.RunUntil([&] { return Pet()->CurrentState == PetControl::PetState::Idle && !Pet()->IsRoutineRunning("WaitDogToRun"); }, 3);
    h.Advance(1.3);  // the turn to the camera
  }

  PetControl* Pet() { return PetControl::Instance.get(); }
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
