#include "AdsFixture.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/core/SceneManager.h"
#include "engine/time/Time.h"

using namespace engine;
using adstest::AdsTest;
using adstest::CentreOf;

// The card names the advertisement, counts down, and has its Close and Watch buttons.
TEST_F(AdsTest, PlaceholderCarriesItsParts) {
  h.platform().SetScreen({480, 800});
  auto ad = LoadNow<InterstitialAd>("inter-unit");
  ads.SetWatchSeconds(5, 10);
  ad->Show();
  h.Step();
  auto text = [](const char* path) { return GameObject::Find(path)->GetComponent<AdPart>()->text; };
  EXPECT_EQ(text("Advertisement/Card/Title"), "Advertisement");
  EXPECT_EQ(text("Advertisement/Card/Name"), "inter-unit");
  EXPECT_EQ(text("Advertisement/Card/Countdown"), "5");
  EXPECT_EQ(text("Advertisement/Card/Close"), "Close");
  EXPECT_EQ(text("Advertisement/Card/Watch"), "Watch");
  AdPart* backdrop = GameObject::Find("Advertisement")->GetComponent<AdPart>();
  EXPECT_EQ(backdrop->rect, (Rect{0, 0, 480, 800}));
  h.Advance(2.0);
  EXPECT_EQ(text("Advertisement/Card/Countdown"), "3");
  EXPECT_TRUE(AdPlaceholder::BlocksInput());
}

// Tapping Close ends the show early: a rewarded advertisement then grants nothing.
TEST_F(AdsTest, TapCloseEndsEarly) {
  auto ad = LoadNow<RewardedAd>("reward");
  std::vector<std::string> events;
  adstest::Record(*ad, events);
  ad->Show([&](const AdReward&) { events.push_back("reward"); });
  h.Step();
  h.Tap(CentreOf("Close"));
  h.Step();
  EXPECT_EQ(events, (std::vector<std::string>{"opened", "impression", "paid USD", "closed"}));
  EXPECT_FALSE(AdPlaceholder::Showing());
}

// Tapping Watch counts as watched to the end; a tap on the card is a click.
TEST_F(AdsTest, TapWatchAndClick) {
  auto ad = LoadNow<RewardedAd>("reward");
  std::vector<std::string> events;
  adstest::Record(*ad, events);
  ad->Show([&](const AdReward&) { events.push_back("reward"); });
  h.Step();
  h.Tap(CentreOf("Title"));
  h.Tap(CentreOf("Watch"));
  h.Step();
  EXPECT_EQ(events, (std::vector<std::string>{"opened", "impression", "paid USD", "clicked", "reward", "closed"}));
}

// Left alone, the countdown runs on real time, also with the game paused, and the show ends
// as watched; the card survives a scene load on the way.
TEST_F(AdsTest, CountdownEndsTheShowThroughASceneLoad) {
  SceneRegistry::Register("Room", [] { GameObject::Create("Floor"); });
  SceneRegistry::Register("Next", [] { GameObject::Create("Wall"); });
  h.Load("Room");
  ads.SetWatchSeconds(3, 3);
  auto ad = LoadNow<RewardedAd>("reward");
  std::vector<std::string> events;
  adstest::Record(*ad, events);
  ad->Show([&](const AdReward&) { events.push_back("reward"); });
  Time::SetTimeScale(0);
  h.Load("Next");
  EXPECT_TRUE(AdPlaceholder::Showing());
  h.Advance(2.5);
  EXPECT_TRUE(AdPlaceholder::Showing());
  h.Advance(1.0);
  EXPECT_FALSE(AdPlaceholder::Showing());
  EXPECT_EQ(events.back(), "closed");
  EXPECT_EQ(events[events.size() - 2], "reward");
  Time::SetTimeScale(1);
}

// Only one card at a time: a second show meanwhile fails to show and leaves the first alone.
TEST_F(AdsTest, SecondShowWhileOneIsUpFails) {
  auto first = LoadNow<InterstitialAd>("a");
  auto second = LoadNow<InterstitialAd>("b");
  std::vector<std::string> one, two;
  adstest::Record(*first, one);
  adstest::Record(*second, two);
  first->Show();
  second->Show();
  h.Step();
  EXPECT_EQ(two, std::vector<std::string>{"failed: Another advertisement is showing."});
  EXPECT_EQ(AdPlaceholder::Showing()->adName(), "a");
}
