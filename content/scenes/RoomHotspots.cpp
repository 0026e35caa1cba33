#include "content/scenes/RoomHotspots.h"

#include <memory>
#include <string>
#include <vector>

#include "GameController/RoomSceneTable.h"
#include "UIManager/CameraControl.h"
#include "UIManager/GLIptController.h"
#include "Util/DoorOpen.h"
#include "Util/LightControl.h"
#include "Util/TouchResSpot.h"
#include "Util/TouchSpot.h"
#include "content/scenes/DrawnBounds.h"
#include "engine/audio/ClipRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Bounds.h"
#include "engine/render/MeshRenderer.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vector3;
using Room = SceneStatusController::EnumSceneStatus;

// The room's objects of that name (a path "Group/Child" looks below each group of that name).
std::vector<GameObject*> Objects(const std::string& path) {
  const size_t slash = path.find('/');
  const std::string root = path.substr(0, slash);
  std::vector<GameObject*> found;
  for (GameObject* go : engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
    if (go->name != root) continue;
    if (slash == std::string::npos) {
      found.push_back(go);
    } else if (engine::Transform* child = go->transform()->Find(path.substr(slash + 1))) {
      found.push_back(child->gameObject());
    }
  }
  if (found.empty()) engine::Log::Warning("[RoomHotspots] the room has no '" + path + "'");
  return found;
}

// A trigger box around everything the object and its children draw.
void CatchTaps(GameObject* go) {
  engine::Bounds box;
  DrawnBounds(go, box);
  auto* collider = go->AddComponent<engine::BoxCollider>();
  collider->isTrigger = true;
  collider->center = box.center;
  collider->size = box.size();
}

std::shared_ptr<engine::AudioClip> Clip(const char* name) {
  return name ? engine::ClipRegistry::Load(std::string("Sounds/Room/") + name) : nullptr;
}

struct Spot {
  const char* path;
  const char* click;
  const char* touch = nullptr;  // replayed on every frame a finger moves over it
  bool quietOverInterface = false;  // a TouchResSpot rather than a TouchSpot
};

template <typename Kind>
void AddSounds(GameObject* go, const Spot& s) {
  auto* spot = go->AddComponent<Kind>();
  spot->clip_click = Clip(s.click);
  spot->clip_touch = Clip(s.touch);
}

void AddSpot(const Spot& s) {
  for (GameObject* go : Objects(s.path)) {
    CatchTaps(go);
    if (s.quietOverInterface) {
      AddSounds<TouchResSpot>(go, s);
    } else {
      AddSounds<TouchSpot>(go, s);
    }
  }
}

// Each door of the shell ("Door_<scene>") opens toward the room (its hinge turns +x toward -z)
// and sends the pet to a point `walk` units in front of it on the floor.
void AddDoors(float walk) {
  for (int id = 1; RoomSceneTable::IsRoom(id); ++id) {
    const std::string scene = RoomSceneTable::GetRoomScene(id);
    for (GameObject* door : engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
      if (door->name != "Door_" + scene) continue;
      auto* box = door->AddComponent<engine::BoxCollider>();
      box->isTrigger = true;
      box->center = {0, 2.25f, -0.2f};
      box->size = {2.5f, 4.5f, 0.3f};
      GameObject* point = GameObject::Create("WalkPoint", door->transform());
      point->transform()->SetLocalPosition({0, 0, -walk});
      auto* open = door->AddComponent<DoorOpen>();
      open->opendoor = Clip("DoorCreak");
      open->roation_angle = {0, 100, 0};
      open->scene = static_cast<Room>(id);
      open->end_obj = point;
    }
  }
}

void AddLamp(const std::string& path) {
  for (GameObject* lamp : Objects(path)) {
    CatchTaps(lamp);
    lamp->AddComponent<TouchSpot>()->clip_click = Clip("LampClick");
    lamp->AddComponent<LightControl>();
  }
}

void SetCameraLimits(float minX, float maxX) {
  // The room camera publishes itself only once the room stands; find it on the main camera.
  GameObject* main = GameObject::FindWithTag("MainCamera");
  if (CameraControl* cam = main ? main->GetComponent<CameraControl>() : nullptr) {
    cam->MinX = minX;
    cam->MaxX = maxX;
  } else {
    engine::Log::Warning("[RoomHotspots] the room has no room camera to limit");
  }
}

}  // namespace

void AddRoomInput(Room room) {
  GameObject::Create("GLIptController")->AddComponent<GLIptController>();
  // The indoor shells span x -18..8: from these limits the back wall fills the view.
  constexpr float kIndoorMinX = -11.8f, kIndoorMaxX = 2.0f;
  switch (room) {
    case Room::Scene_Indoor:
      AddDoors(1.6f);
      for (const Spot& s : {Spot{"Sofa", "Cushion"}, Spot{"Television", "TvBlip", nullptr, true},
                            Spot{"Lamp", "LampClick"}, Spot{"Plant", "Rustle", "Rustle"}, Spot{"Bookshelf", "Knock"}})
        AddSpot(s);
      SetCameraLimits(kIndoorMinX, kIndoorMaxX);
      break;
    case Room::Scene_Kitchen:
      AddDoors(1.6f);
      for (const Spot& s : {Spot{"IceBox", "Fridge"}, Spot{"Counter/Cupboards", "Knock"},
                            Spot{"Counter/Pot", "Bubbles", nullptr, true}, Spot{"Counter/Sink", "Splash"},
                            Spot{"Table", "Knock"}, Spot{"Plant", "Rustle", "Rustle"}})
        AddSpot(s);
      SetCameraLimits(kIndoorMinX, kIndoorMaxX);
      break;
    case Room::Scene_Bathroom:
      AddDoors(1.6f);
      for (const Spot& s : {Spot{"Bathtub", "Bubbles", "Splash"}, Spot{"Toilet", "Flush", nullptr, true},
                            Spot{"Basin", "Splash"}, Spot{"Towels", "Cushion"}})
        AddSpot(s);
      SetCameraLimits(kIndoorMinX, kIndoorMaxX);
      break;
    case Room::Scene_Bedroom:
      AddDoors(1.6f);
      AddLamp("Nightstand/Lamp");
      for (const Spot& s : {Spot{"Bed", "Cushion"}, Spot{"Nightstand/Box", "Knock"}, Spot{"Wardrobe", "Knock", nullptr, true},
                            Spot{"Plant", "Rustle", "Rustle"}})
        AddSpot(s);
      SetCameraLimits(kIndoorMinX, kIndoorMaxX);
      break;
    case Room::Scene_Outdoor:
      // The garden's door is in the house wall at its left end: the view reaches it.
      AddDoors(2.6f);
      for (const Spot& s : {Spot{"DogHouse", "Knock"}, Spot{"Tree", "Rustle", "Rustle"}, Spot{"Bush", "Rustle", "Rustle", true}})
        AddSpot(s);
      SetCameraLimits(-16.5f, 2.0f);
      break;
    default:
      engine::Log::Warning("[RoomHotspots] no hotspots for that room");
      break;
  }
}

}  // namespace content
