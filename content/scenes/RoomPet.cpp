#include "content/scenes/RoomPet.h"

#include "Pet/PlayerChangeSet.h"
#include "UIManager/CameraControl.h"
#include "content/scenes/DrawnBounds.h"
#include "content/scenes/PetSpawn.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"

namespace content {

PlayerChangeSet* AddRoomPet(PetControl::SceneType kind, const std::vector<engine::GameObject*>& obstacles) {
  using engine::GameObject;
  GameObject* cam = GameObject::FindWithTag("MainCamera");
  if (cam && !cam->GetComponent<CameraControl>()) cam->AddComponent<CameraControl>();
  if (!cam) engine::Log::Warning("[RoomPet] the room has no main camera");

  GameObject* floor = GameObject::FindWithTag("Floor");
  if (floor) {
    auto* surface = GameObject::Create("NavMesh")->AddComponent<engine::NavMeshSurface>();
    surface->walkableObjects.push_back(floor);
    // The furniture is drawn without colliders: each piece stands in the bake as the box round
    // what it draws, gone once the mesh is baked, so that taps, rays and toys meet it as before.
    std::vector<GameObject*> blocks;
    for (GameObject* go : obstacles) {
      engine::Bounds drawn;
      if (!go || !DrawnBounds(go, drawn)) continue;
      GameObject* block = GameObject::Create("NavBlock", go->transform());
      auto* box = block->AddComponent<engine::BoxCollider>();
      box->center = drawn.center;
      box->size = drawn.size();
      blocks.push_back(block);
      surface->obstacleObjects.push_back(go);
    }
    surface->settings.agentRadius = 0.3f;
    surface->settings.agentHeight = 1.0f;
    surface->BuildNavMesh();
    for (GameObject* block : blocks) engine::Object::DestroyImmediate(block);
  } else {
    engine::Log::Warning("[RoomPet] the room has no floor tagged Floor");
  }

  // The shell's placement and start target; without them, in front of the room camera.
  GameObject* pos = GameObject::Find("PlayerPos");
  GameObject* start = GameObject::Find("PlayerStartTarget");
  const engine::Vector3 view = cam ? cam->transform()->position() : engine::Vector3(-4.8f, 3.4f, -12);
  if (!start) {
    start = GameObject::Create("PlayerStartTarget");
    start->transform()->SetPosition({view.x, 0.1f, view.z + 9});
  }
  const engine::Vector3 spawn = pos ? pos->transform()->position() : start->transform()->position() + engine::Vector3(-2.5f, 0, 1.5f);
  const engine::Vector3 turn = pos ? pos->transform()->eulerAngles() : engine::Vector3(0, 180, 0);
  return AddPlayerChangeSet(kind, spawn, turn, start->transform(), floor ? floor->transform() : nullptr);
}

}  // namespace content
