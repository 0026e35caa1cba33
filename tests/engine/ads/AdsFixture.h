#pragma once
// A headless engine with the stand-ins, and recorders for the callbacks of an advertisement.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ads/AdPart.h"
#include "engine/ads/AdPlaceholder.h"
#include "engine/ads/StandInAdService.h"
#include "engine/ads/StandInVideoAdService.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"

namespace adstest {

// Attaches every callback of a full-screen advertisement, writing the event names in order.
inline void Record(engine::FullScreenAd& ad, std::vector<std::string>& events) {
  ad.onOpened = [&events] { events.push_back("opened"); };
  ad.onClosed = [&events] { events.push_back("closed"); };
  ad.onImpression = [&events] { events.push_back("impression"); };
  ad.onClicked = [&events] { events.push_back("clicked"); };
  ad.onFailedToShow = [&events](const engine::AdError& e) { events.push_back("failed: " + e.GetMessage()); };
  ad.onPaid = [&events](const engine::AdValue& v) { events.push_back("paid " + v.currencyCode); };
}

// The centre of a named part of the placeholder, in screen pixels.
inline engine::Vector2 CentreOf(const std::string& part) {
  engine::GameObject* go = engine::GameObject::Find("Advertisement/Card/" + part);
  EXPECT_NE(go, nullptr) << part;
  return go ? go->GetComponent<engine::AdPart>()->rect.center() : engine::Vector2{0, 0};
}

class AdsTest : public ::testing::Test {
 protected:
  engine::testing::Harness h;
  engine::StandInAdService& ads = engine::StandInAdService::Get();
  engine::StandInVideoAdService& video = engine::StandInVideoAdService::Get();

  template <class Ad>
  std::shared_ptr<Ad> LoadNow(const std::string& unit);
};

template <class Ad>
std::shared_ptr<Ad> AdsTest::LoadNow(const std::string& unit) {
  ads.ScriptLoad(unit, {engine::AdScript::Load::Ad, 0.0});
  std::shared_ptr<Ad> got;
  auto cb = [&got](std::shared_ptr<Ad> ad, std::optional<engine::AdError>) { got = ad; };
  if constexpr (std::is_same_v<Ad, engine::InterstitialAd>) ads.LoadInterstitial(unit, {}, cb);
  else ads.LoadRewarded(unit, {}, cb);
  h.Step(2);
  EXPECT_TRUE(got);
  return got;
}

}  // namespace adstest
