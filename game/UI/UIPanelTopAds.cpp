/*
 * Passes the room's requests for a top banner on to the advertising manager, and opens the
 * little-game menu. A request made while no manager exists is dropped, not remembered for later.
 */
#include "UI/UIPanelTopAds.h"

#include "Ads/MobileAdsManager.h"
#include "GameManager/AudioManager.h"
#include "UIManager/UIController.h"
#include "engine/core/SceneManager.h"

void UIPanelTopAds::Awake() { instance.Set(this); }

void UIPanelTopAds::Start() {
  if (_ads_top) _ads_top->SetActive(false);
  SmartBanner();
}

void UIPanelTopAds::OnDestroy() {
  HideBanner();
  instance.Clear(this);
}

void UIPanelTopAds::SmartBanner() { ShowBanner(); }

void UIPanelTopAds::ShowBanner() {
  if (MobileAdsManager* ads = MobileAdsManager::Instance.get()) ads->ShowBannerAds(MobileAdsManager::UpperCenter);
}

void UIPanelTopAds::HideBanner() {
  if (MobileAdsManager* ads = MobileAdsManager::Instance.get()) ads->HideBannerAds();
}

void UIPanelTopAds::OpenGameScene() {
  AudioManager::Click();
  // Stamped before the load is requested, while the room's controller can still be reached.
  if (UIController* room = UIController::instance.get()) room->SaveCurrentTime();
  engine::SceneManager::LoadScene("SelectLittleGameScene");
}
