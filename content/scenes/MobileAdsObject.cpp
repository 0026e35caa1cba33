/*
 * Creates a parentless object, puts the advertising manager's component on it and returns the
 * object.
 */
#include "content/scenes/MobileAdsObject.h"

#include "Ads/MobileAdsManager.h"
#include "engine/core/GameObject.h"

namespace content {

engine::GameObject* MakeMobileAdsManager() {
  engine::GameObject* go = engine::GameObject::Create("MobileAdsManager");
  go->AddComponent<MobileAdsManager>();
  return go;
}

}  // namespace content
