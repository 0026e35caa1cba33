/*
 * Builds one game object that carries the spawner and a child that marks the pet's place and turn,
 * fills in the spawner's fields and returns it to the caller.
 */
#include "content/scenes/PetSpawn.h"

#include "Pet/PlayerChangeSet.h"
#include "content/prefabs/PetPrefabs.h"
#include "engine/core/GameObject.h"
#include "engine/core/PrefabRegistry.h"

namespace content {

PlayerChangeSet* AddPlayerChangeSet(PetControl::SceneType kind, engine::Vector3 position, engine::Vector3 euler,
                                    engine::Transform* startTarget, engine::Transform* floor) {
  engine::GameObject* go = engine::GameObject::Create("PlayerChangeSet");
  engine::GameObject* pos = engine::GameObject::Create("PlayerPos", go->transform());
  pos->transform()->SetPosition(position);
  pos->transform()->SetEulerAngles(euler);
  auto* spawner = go->AddComponent<PlayerChangeSet>();
  spawner->PlayerPos = pos->transform();
  spawner->PlayerStartTarget = startTarget;
  spawner->Floor = floor;
  spawner->SceneType = kind;
  // The list follows the order of BreedPaths(), so a breed's index there is its index here too.
  for (const std::string& path : PetPrefabs::BreedPaths()) spawner->PlayerPrefabs.push_back(engine::PrefabRegistry::Load(path));
  return spawner;
}

}  // namespace content
