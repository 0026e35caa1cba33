#pragma once
// A room that holds the advertising manager, on the scripted stand-ins, with every service
// answer coming at the first chance unless a test scripts otherwise.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ads/MobileAdsManager.h"
#include "content/scenes/MobileAdsObject.h"
#include "engine/ads/AdPlaceholder.h"
#include "engine/ads/AdScript.h"
#include "engine/ads/StandInAdService.h"
#include "engine/ads/StandInVideoAdService.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/time/Time.h"
#include "game/GameFixture.h"

namespace adsgame {

// The ad unit ids of content/settings.json.
inline const std::string kBanner = "standin-banner";
inline const std::string kInterstitial = "standin-interstitial";
inline const std::string kRewarded = "standin-rewarded";

// Writes down which closed events reached it, and in which frame.
class EventProbe : public engine::Behaviour {
 public:
  std::vector<std::string> calls;
  std::vector<long> frames;
  void OnInterstitialClosed() { Note("interstitial"); }
  void OnRewardAdClosed() { Note("reward"); }
  // Removes itself from the rewarded event while it runs.
  void OnceRewardAdClosed() {
    Note("once");
    MobileAdsManager::Instance->RewardAdClosed.Remove(this, &EventProbe::OnceRewardAdClosed);
  }

 private:
  void Note(const char* what) {
    calls.push_back(what);
    frames.push_back(engine::Time::frameCount());
  }
};

class AdsManagerTest : public gametest::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    using engine::GameObject;
    engine::SceneRegistry::Register("AdsRoom", [] {
      content::MakeMobileAdsManager();
      GameObject::Create("Floor");
    });
    engine::SceneRegistry::Register("AdsNext", [] { GameObject::Create("Next"); });
    Quick();
  }
  // A fresh process, for a table of cases that each need one.
  void Fresh() {
    TearDown();
    SetUp();
  }
  // Every service answer comes at the first chance.
  void Quick() {
    ads().ScriptInit({engine::AdScript::Init::Complete, 0.0});
    ads().SetDefaultLoad({engine::AdScript::Load::Ad, 0.0});
    video().ScriptInit({engine::AdScript::Init::Complete, 0.0});
    video().SetDefaultLoad({engine::AdScript::Load::Ad, 0.0});
  }

  engine::StandInAdService& ads() { return engine::StandInAdService::Get(); }
  engine::StandInVideoAdService& video() { return engine::StandInVideoAdService::Get(); }
  MobileAdsManager* M() { return MobileAdsManager::Instance.get(); }
  static std::string Active() { return engine::SceneManager::ActiveSceneName(); }

  // Loads the room and lets the services settle.
  void StartRoom() {
    h().Load("AdsRoom");
    h().Step(20);
    ASSERT_NE(M(), nullptr);
  }
  int Requests(const std::string& kind) {
    int n = 0;
    for (auto& r : ads().Requests()) n += r.kind == kind ? 1 : 0;
    return n;
  }
  int Loads(const std::string& placement) {
    int n = 0;
    for (auto& p : video().Loads()) n += p == placement ? 1 : 0;
    return n;
  }
  // Steps one frame at a time until the log holds the text; false after `frames` frames.
  bool StepUntilLogged(const std::string& text, int frames = 30) {
    for (int i = 0; i < frames; ++i) {
      if (h().Log().Contains(text)) return true;
      h().Step();
    }
    return h().Log().Contains(text);
  }
};

}  // namespace adsgame
