/*
 * Passes scene loads to the manager's OnSceneActivated, or does nothing without a manager.
 */
#include "Ads/MobileAdsSceneWatch.h"

#include "Ads/MobileAdsManager.h"

void MobileAdsSceneWatch::SceneLoaded(engine::Scene&) {
  if (MobileAdsManager* manager = MobileAdsManager::Instance.get()) manager->OnSceneActivated();
}
