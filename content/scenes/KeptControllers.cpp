/*
 * Builds one object carrying the components that hold a run's progress, has the advertising
 * manager made beside it, and returns only the progress object.
 */
#include "content/scenes/KeptControllers.h"

#include "GameController/SceneStatusController.h"
#include "GameData/GameData.h"
#include "GameData/PetData.h"
#include "content/prefabs/PetStatusPrefab.h"
#include "content/scenes/MobileAdsObject.h"
#include "engine/core/GameObject.h"

namespace content {

engine::GameObject* MakeKeptControllers() {
  engine::GameObject* keepers = engine::GameObject::Create("Progress");
  keepers->AddComponent<GameDataSpace::GameData>();
  keepers->AddComponent<GameDataSpace::PetData>();
  keepers->AddComponent<SceneStatusController>();
  AddPetStatusController(*keepers);
  // The result is dropped: that object is parentless, not a child of "Progress".
  MakeMobileAdsManager();
  return keepers;
}

}  // namespace content
