#pragma once
// Small rooms for the pet: the progress keepers with the needs' controller, a stand-in for the
// room controller's first frame, the shared sound source, a light, the room camera, a floor
// tagged "Floor" on layer "Floor" with its navigation mesh, the start target, the room's real HUD
// and kitchen bar, and the spawner last (it spawns the saved breed while the scene is created).
// A stand-in for the parts no room holds yet (ball toy, drag hint, frisbee, need bubbles)
// records what it is told.

#include <string>
#include <vector>

#include "GameController/PetStatusController.h"
#include "GameController/SceneStatusController.h"
#include "GameData/GameData.h"
#include "GameData/PetData.h"
#include "GameManager/AudioManager.h"
#include "Pet/PetControl.h"
#include "UIManager/CameraControl.h"
#include "Utilities/SceneLinks.h"
#include "content/prefabs/PetStatusPrefab.h"
#include "content/scenes/PetSpawn.h"
#include "content/ui/HudBuilder.h"
#include "content/ui/KitchenBarBuilder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/ui/widgets/UIFactory.h"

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

// Every part the pet and its spawner talk to that no room holds yet, recording what it is told.
class LinkProbe : public engine::Behaviour,
                  public SceneLinks::BallToy,
                  public SceneLinks::DragGuide,
                  public SceneLinks::FrisbeeToy,
                  public SceneLinks::NeedBubbles {
 public:
  void Awake() override {
    SceneLinks::ballToy.Set(this);
    SceneLinks::dragGuide.Set(this);
    SceneLinks::frisbeeToy.Set(this);
    SceneLinks::needBubbles.Set(this);
  }
  bool Ball_is_Double() const override { return ball_double; }
  bool is_move_ball() const override { return false; }
  void SetHead(engine::Transform* heard, engine::Transform* begin) override {
    Told().push_back(engine::Cat("ball head ", heard ? heard->gameObject()->name : "none", " ",
                                 begin ? begin->gameObject()->name : "none"));
  }
  void StopPlay() override { Told().push_back("toy stop"); }
  void SetPlayer(GameObject* player) override { Told().push_back("guide player " + player->name); }
  void Hide() override { Told().push_back("guide hide"); }
  void SetDogFrisbee(GameObject* frisbee) override { Told().push_back("frisbee " + (frisbee ? frisbee->name : "none")); }
  void SetHeadPosition(engine::Transform* head) override { Told().push_back("bubbles head " + head->gameObject()->name); }
  void _CheckShow() override {}
  bool ball_double = false;
};

struct RoomOptions {
  PetControl::SceneType kind = PetControl::SceneType::InDoor;
  bool links = true;        // the HUD, the kitchen bar and the stand-ins of the parts to come
  bool roomCamera = true;   // CameraControl on the main camera
};

// The room whose HUD and kitchen bar a kind of pet scene holds.
inline SceneStatusController::EnumSceneStatus RoomOf(PetControl::SceneType kind) {
  using R = SceneStatusController::EnumSceneStatus;
  switch (kind) {
    case PetControl::SceneType::OutDoor: return R::Scene_Outdoor;
    case PetControl::SceneType::Kitchen: return R::Scene_Kitchen;
    case PetControl::SceneType::BedRoom: return R::Scene_Bedroom;
    default: return R::Scene_Indoor;
  }
}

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

  if (o.links) {
    const auto room = RoomOf(o.kind);
    GameObject* ui = engine::UIFactory::Root("UI Root");
    content::BuildHud(ui, room);
    content::BuildKitchenBar(ui, room);
    GameObject::Create("Links")->AddComponent<LinkProbe>();
  }
  content::AddPlayerChangeSet(o.kind, kPetStart, {0, 180, 0}, target->transform(), floor->transform());
}

}  // namespace pettest
