// The room HUD as a player meets it: need bars that move to their values, room buttons, the
// sleep refill, the advertisement pacing, and the doors to the other screens.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "GameManager/ExitTimeStamp.h"
#include "GameManager/GameSaveManager.h"
#include "UIManager/UIController.h"
#include "Utilities/GamedataValue.h"
#include "Utilities/SceneLinks.h"
#include "engine/ads/AdPlaceholder.h"
#include "engine/core/Random.h"
#include "engine/device/DeviceSystem.h"
#include "engine/device/ScriptedOpener.h"
#include "engine/device/ScriptedPermissions.h"
#include "engine/tween/TweenAlpha.h"
#include "tests/scenes/HudFixture.h"

using engine::GameObject;
using engine::LogLevel;
using engine::Prefs;
using hudtest::HudTest;
using hudtest::S;

namespace {

// What the little-game menu found saved when it was built.
std::vector<std::string>& MenuSaw() {
  static std::vector<std::string> saw;
  return saw;
}

}  // namespace

// A need change moves its bar by steps of 0.015 from its fill to the new value, passing it by
// less than a step (40 to 45 ends near 0.46), shows "N%" in the room's label while it moves,
// and fades the label out afterwards.
TEST_F(HudTest, NeedChangeAnimatesItsBarByStepsAndShowsTheRoomLabel) {
  Prefs::SetFloat("PetData_pet_data_eat", 40);
  StartIn(2);
  EXPECT_NEAR(Fill("Eat"), 0.40f, 1e-5);
  EXPECT_EQ(Label("LabelKitchen")->text(), "40%");

  Needs().ChangeCurrentPetDataEat(5, false);
  std::vector<float> fills;
  for (int i = 0; i < 30; ++i) {
    h().Step();
    if (fills.empty() || std::fabs(fills.back() - Fill("Eat")) > 1e-6) fills.push_back(Fill("Eat"));
    if (i == 3) {
      EXPECT_TRUE(Shown("LabelKitchen")) << "the label shows while the bar moves";
    }
  }
  ASSERT_EQ(fills.size(), 5u);  // the start, then four steps
  for (int k = 1; k <= 4; ++k) EXPECT_NEAR(fills[k], 0.40f + 0.015f * k, 1e-4);
  EXPECT_NEAR(Fill("Eat"), 0.46f, 1e-4);
  EXPECT_EQ(Label("LabelKitchen")->text(), "46%");
  h().Advance(3);
  EXPECT_FALSE(Shown("LabelKitchen")) << "faded out and put away";
  EXPECT_NEAR(Fill("Eat"), 0.46f, 1e-4);
}

// The warning background shows exactly while a bar is at 0.3 or below, on a first load and at
// the end of a move.
TEST_F(HudTest, WarningBackgroundAtOrBelowThirtyPercent) {
  StartIn(1);
  struct Case {
    float value;
    bool first;
    bool warning;
  } cases[] = {{30, true, true}, {31, true, false}, {0, true, true}, {100, true, false},
               {50, true, false}, {30, false, true}, {31, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << (c.first ? " first" : " moved"));
    Hud().ChangeLabelPee(c.value, c.first);
    h().Advance(2);
    EXPECT_EQ(Warning("Pee"), c.warning) << Fill("Pee");
  }
}

// Two changes of one need in one frame end with the bar at the need's final value.
TEST_F(HudTest, TwoChangesInOneFrameEndAtTheFinalValue) {
  Prefs::SetFloat("PetData_pet_data_eat", 50);
  StartIn(2);
  Needs().ChangeCurrentPetDataEat(30, false);
  Needs().ChangeCurrentPetDataEat(-100, false);
  h().Advance(3);
  EXPECT_FLOAT_EQ(Fill("Eat"), 0.0f);
  EXPECT_TRUE(Warning("Eat"));
  // And a rise after a fall in the same frame stops at the rise's value.
  Needs().ChangeCurrentPetDataEat(-100, false);
  Needs().ChangeCurrentPetDataEat(60, false);
  h().Advance(3);
  EXPECT_NEAR(Fill("Eat"), 0.60f, 0.015f);
  EXPECT_GE(Fill("Eat"), 0.60f - 1e-5f);
}

// A room button changes the room; the current room's button changes nothing but flashes every
// room label, and both count as a pacing call.
TEST_F(HudTest, RoomButtonsChangeRoomOrFlashTheLabels) {
  StartIn(1);
  const int count = GamedataValue::ads_show_count;
  ASSERT_TRUE(Tap("DownButtons/1"));
  EXPECT_EQ(Active(), "IndoorScene");
  for (const char* label : {"LabelLiving", "LabelKitchen", "LabelGarden", "LabelBath", "LabelBed"})
    EXPECT_TRUE(Shown(label)) << label;
  EXPECT_EQ(GamedataValue::ads_show_count, count + 1);
  h().Advance(3);
  EXPECT_FALSE(Shown("LabelKitchen"));

  ASSERT_TRUE(Tap("DownButtons/2"));
  h().Step();
  EXPECT_EQ(Active(), "KitchenScene");
  EXPECT_EQ(Prefs::GetInt("GameData_current_scene_id", 0), 2);
}

// A room button's name is read as the room: 1 to 5 as such, anything else the living room.
TEST_F(HudTest, RoomButtonNameIsTheRoom) {
  struct Case {
    const char* name;
    const char* scene;
  } cases[] = {{"3", "OutDoorScene"}, {"5", "BedRoomScene"}, {"7", "IndoorScene"}, {"0", "IndoorScene"},
               {"x", "IndoorScene"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    StartIn(2);
    GameObject* button = GameObject::Create(c.name);
    Hud().OpenScene(button);
    h().Step();
    EXPECT_EQ(Active(), c.scene);
  }
}

// The coin refill takes 50 coins and fills sleep only when the balance allows; with fewer
// coins nothing changes.
TEST_F(HudTest, SleepRefillTakesFiftyCoinsOnlyWhenTheBalanceAllows) {
  struct Case {
    int coins;
    int after;
    float sleep;
  } cases[] = {{49, 49, 40}, {50, 0, 100}, {120, 70, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coins);
    Fresh();
    video().ScriptLoad("rewardedVideoZone", {engine::AdScript::Load::Nothing, 0.0});
    Prefs::SetInt("GameData_current_coin", c.coins);
    Prefs::SetFloat("PetData_pet_data_sleep", 40);
    StartIn(5);
    ASSERT_TRUE(Shown("DownButtons/BedroomButtons/FullSleepCoin"));
    EXPECT_FALSE(Shown("DownButtons/BedroomButtons/FullSleepAds"));
    ASSERT_TRUE(Tap("DownButtons/BedroomButtons/FullSleepCoin"));
    h().Advance(3);
    EXPECT_EQ(Prefs::GetInt("GameData_current_coin", -1), c.after);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("PetData_pet_data_sleep", -1), c.sleep);
    EXPECT_EQ(Label("Coins/LabelCoin")->text(), std::to_string(c.after));
    EXPECT_NEAR(Fill("Sleep"), c.sleep / 100, c.sleep > 99 ? 1e-5 : 1e-4);
  }
}

// The refill is offered up to a sleep of 70, as the video variant while a rewarded video is
// ready.
TEST_F(HudTest, RefillOfferUpToSeventy) {
  struct Case {
    float sleep;
    bool videoReady;
    bool coinOffer, adOffer;
  } cases[] = {{70, false, true, false}, {71, false, false, false}, {70, true, false, true}, {100, true, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sleep << " video " << c.videoReady);
    Fresh();
    if (!c.videoReady) video().ScriptLoad("rewardedVideoZone", {engine::AdScript::Load::Nothing, 0.0});
    Prefs::SetFloat("PetData_pet_data_sleep", c.sleep);
    StartIn(5);
    EXPECT_EQ(Shown("DownButtons/BedroomButtons/FullSleepCoin"), c.coinOffer);
    EXPECT_EQ(Shown("DownButtons/BedroomButtons/FullSleepAds"), c.adOffer);
  }
}

// A refill video that is skipped still fills the sleep need; a pacing video fills nothing.
TEST_F(HudTest, RewardedRefillVideoFillsOnEveryEndingPacingVideoNever) {
  video().ScriptShow("rewardedVideoZone", engine::AdScript::Show::CloseEarly);
  ads().ScriptLoad("standin-rewarded", {engine::AdScript::Load::Nothing, 0.0});
  Prefs::SetFloat("PetData_pet_data_sleep", 30);
  StartIn(5);
  ASSERT_TRUE(Shown("DownButtons/BedroomButtons/FullSleepAds"));
  ASSERT_TRUE(Tap("DownButtons/BedroomButtons/FullSleepAds"));
  EXPECT_TRUE(Hud().showRewardAdsPending());
  ASSERT_TRUE(h().RunUntil([&] { return !Hud().showRewardAdsPending(); }, 5));
  h().Advance(2);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("PetData_pet_data_sleep", -1), 100);

  Fresh();
  video().ScriptShow("defaultZone", engine::AdScript::Show::Complete);
  ads().ScriptLoad("standin-interstitial", {engine::AdScript::Load::Nothing, 0.0});
  Prefs::SetFloat("PetData_pet_data_sleep", 30);
  StartIn(5);
  GamedataValue::ads_show_count = 2;
  Hud().ShowAds();
  EXPECT_EQ(video().Shows(), std::vector<std::string>{"defaultZone"});
  h().Advance(3);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("PetData_pet_data_sleep", -1), 30);
}

// The pacing tries from its third call on; an advertisement shown starts the count again, so
// the next try is the second call after it; while nothing is ready every call tries.
TEST_F(HudTest, ShowAdsPacing) {
  ads().ScriptLoad("standin-interstitial", {engine::AdScript::Load::Nothing, 0.0});
  video().ScriptLoad("defaultZone", {engine::AdScript::Load::Nothing, 0.0});
  StartIn(1);
  ASSERT_FALSE(Ads().IsInterstitialReady());
  for (int call = 1; call <= 5; ++call) Hud().ShowAds();
  EXPECT_EQ(GamedataValue::ads_show_count, 5) << "nothing ready: nothing resets the count";

  Fresh();
  video().ScriptLoad("defaultZone", {engine::AdScript::Load::Nothing, 0.0});
  StartIn(1);
  ASSERT_TRUE(Ads().IsInterstitialReady());
  std::vector<int> counts;
  for (int call = 1; call <= 3; ++call) {
    Hud().ShowAds();
    counts.push_back(GamedataValue::ads_show_count);
  }
  EXPECT_EQ(counts, (std::vector<int>{1, 2, 1})) << "the third call showed the interstitial";
  EXPECT_FALSE(Ads().IsInterstitialReady());
  Hud().ShowAds();
  EXPECT_EQ(GamedataValue::ads_show_count, 2) << "the call right after shows nothing";
}

// With both ready the coin flip picks: 1 the video first, 0 the interstitial first.
TEST_F(HudTest, ShowAdsCoinFlipPicks) {
  for (double flip : {0.25, 0.75}) {
    SCOPED_TRACE(flip);
    Fresh();
    StartIn(1);
    ASSERT_TRUE(Ads().IsInterstitialReady() && Ads().IsVideoReady());
    GamedataValue::ads_show_count = 2;
    engine::Random::Script({flip});
    Hud().ShowAds();
    const bool video_shown = !video().Shows().empty();
    EXPECT_EQ(video_shown, flip > 0.5);
    EXPECT_EQ(Ads().IsInterstitialReady(), flip > 0.5);
    EXPECT_EQ(GamedataValue::ads_show_count, 1);
  }
}

// The camera view asks for the camera permission first and opens only on a grant.
TEST_F(HudTest, CameraViewAsksForThePermissionFirst) {
  struct Case {
    bool granted_before;
    engine::Permission::Answer answer;
    const char* scene;
    const char* log;
  } cases[] = {{true, engine::Permission::Answer::Granted, "ArgumentedReality", nullptr},
               {false, engine::Permission::Answer::Granted, "ArgumentedReality", "Camera permission granted!"},
               {false, engine::Permission::Answer::Denied, "IndoorScene", "Camera permission not granted."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    Fresh();
    auto& permissions = engine::DeviceSystem::Get().Install(std::make_unique<engine::ScriptedPermissions>());
    permissions.SetGranted(engine::Permission::Camera, c.granted_before);
    permissions.SetAnswer(engine::Permission::Camera, c.answer);
    permissions.HoldAnswers(true);
    StartIn(1);
    ASSERT_TRUE(Tap("DownButtons/IndoorButtons/ButtonCamera"));
    if (!c.granted_before) {
      EXPECT_EQ(permissions.Requests(), std::vector<std::string>{"android.permission.CAMERA"});
      EXPECT_EQ(Active(), "IndoorScene") << "nothing opens before the answer";
      ASSERT_TRUE(permissions.AnswerPending(engine::Permission::Camera, c.answer));
    } else {
      EXPECT_TRUE(permissions.Requests().empty());
    }
    h().Step(3);
    EXPECT_EQ(Active(), c.scene);
    if (c.log) {
      EXPECT_TRUE(h().Log().Contains(c.log));
    }
  }
}

// The little-game door saves the exit-time stamp of now before it asks for the little-game menu.
TEST_F(HudTest, LittleGameDoorSavesTheStampFirst) {
  MenuSaw().clear();
  engine::SceneRegistry::Register("SelectLittleGameScene",
                                  [] { MenuSaw().push_back(GameSaveManager::Instance()->getExitTime()); });
  engine::SceneRegistry::Register("StampRoom", [] {
    MakeNeedsKeepers();
    content::BuildHud(engine::UIFactory::Root(), S::Scene_Kitchen);
    GameObject::Create("UIController")->AddComponent<UIController>();
  });
  Prefs::SetInt("GameData_current_scene_id", 2);
  h().Load("StampRoom");
  h().Step(5);  // before the room controller's own first save
  ASSERT_EQ(GameSaveManager::Instance()->getExitTime(), " ");
  h().Clock().Advance(3600);
  const std::string now = ExitTimeStamp::Now().ToString();
  ASSERT_TRUE(Tap("DownButtons/ButtonGames"));
  h().Step();
  EXPECT_EQ(Active(), "SelectLittleGameScene");
  EXPECT_EQ(MenuSaw(), std::vector<std::string>{now});
}

// The store page goes to the settings' address; a failure prints the error line.
TEST_F(HudTest, StorePageOpensTheSettingsAddress) {
  for (bool fail : {false, true}) {
    SCOPED_TRACE(fail);
    Fresh();
    auto& opener = engine::DeviceSystem::Get().Install(std::make_unique<engine::ScriptedOpener>());
    opener.SetFail(fail);
    StartIn(1);
    ASSERT_TRUE(Tap("ButtonMore"));
    EXPECT_EQ(opener.Opened(), std::vector<std::string>{"https://pethome.example/apps"});
    EXPECT_EQ(h().Log().Contains(LogLevel::Error, "==========Error============"), fail);
  }
}

// The close-up hint shows the first time the bottom buttons hide, never again once a body
// touch has dismissed it.
TEST_F(HudTest, CloseUpHintShowsUntilDismissed) {
  StartIn(1);
  Hud().SetDownButtonState(false);
  EXPECT_FALSE(Shown("DownButtons"));
  EXPECT_TRUE(Shown("ButtonExitInteract"));
  EXPECT_TRUE(Shown("InteractGuide"));
  Hud().HideInteractGuide();
  EXPECT_FALSE(Shown("InteractGuide"));
  EXPECT_EQ(Prefs::GetInt("GameData_Interact_Guide", 0), 1);
  Hud().SetDownButtonState(true);
  EXPECT_TRUE(Shown("DownButtons"));
  EXPECT_FALSE(Shown("ButtonExitInteract"));
  Hud().SetDownButtonState(false);
  EXPECT_FALSE(Shown("InteractGuide"));
  h().Restart();
  StartIn(1);
  Hud().SetDownButtonState(false);
  EXPECT_FALSE(Shown("InteractGuide")) << "the flag is saved";
}

// The microphone icon shows while recording is off; the switch saves the flag.
TEST_F(HudTest, MicrophoneSwitch) {
  StartIn(1);
  const bool recording = GameSaveManager::Instance()->GetIsRecording();
  EXPECT_EQ(Shown("ButtonMic/IsRecording"), !recording);
  ASSERT_TRUE(Tap("ButtonMic"));
  EXPECT_EQ(GameSaveManager::Instance()->GetIsRecording(), !recording);
  EXPECT_EQ(Shown("ButtonMic/IsRecording"), recording);
}

// The sleep button shows sleep while awake and wake while asleep, and the night veil with it.
TEST_F(HudTest, SleepButtonFollowsTheSleepState) {
  StartIn(5);
  ASSERT_TRUE(Shown("DownButtons/BedroomButtons/ButtonSleep/Sleep"));
  ASSERT_TRUE(Tap("DownButtons/BedroomButtons/ButtonSleep"));
  EXPECT_TRUE(GameDataSpace::PetData::GetSingleton()->GetPetIsSleep());
  EXPECT_TRUE(Shown("DownButtons/BedroomButtons/ButtonSleep/Wake"));
  EXPECT_FALSE(Shown("DownButtons/BedroomButtons/ButtonSleep/Sleep"));
  EXPECT_TRUE(Shown("NightVeil"));
  ASSERT_TRUE(Tap("DownButtons/BedroomButtons/ButtonSleep"));
  EXPECT_FALSE(Shown("NightVeil"));
}

// Coins, level and experience reach their widgets; an empty maximum shows an empty bar.
TEST_F(HudTest, ProgressDisplays) {
  Prefs::SetInt("GameData_current_coin", 321);
  StartIn(3);
  EXPECT_EQ(Label("Coins/LabelCoin")->text(), "321");
  EXPECT_EQ(Label("Status/LabelLevel")->text(), "1");
  Hud().ChangeCurrentProExp(5, 10);
  EXPECT_FLOAT_EQ(Widget("Status/ExpFill")->GetComponent<engine::UISprite>()->fillAmount(), 0.5f);
  Hud().ChangeCurrentProExp(5, 0);
  EXPECT_FLOAT_EQ(Widget("Status/ExpFill")->GetComponent<engine::UISprite>()->fillAmount(), 0.0f);
}

// The top bar hides its placeholder and shows the top banner at its first frame, and hides the
// banners when its room goes.
TEST_F(HudTest, TopBarShowsTheTopBanner) {
  StartIn(1);
  EXPECT_FALSE(h().Find("UI Root/TopAds/AdsTop")->activeSelf());
  EXPECT_TRUE(Ads().IsUpperBanner);
  engine::SceneManager::LoadScene("DressScene");
  h().Step(2);
  EXPECT_TRUE(ads().VisibleBanners().empty());
}

namespace {

// The shop menu, as far as the HUD reads it.
class ShopMenuProbe : public engine::Behaviour, public SceneLinks::HudDoor {
 public:
  bool on = false;
  void Awake() override { SceneLinks::shopMenu.Set(this); }
  void ShowPanel() override { on = true; }
  bool IsPanelOn() const override { return on; }
};

}  // namespace

// While the shop menu is open the room's own buttons hide; they come back when it closes. The
// shop door opens the menu only while it exists.
TEST_F(HudTest, RoomButtonsHideWhileTheShopMenuIsOpen) {
  StartIn(1);
  ASSERT_TRUE(Shown("DownButtons/IndoorButtons"));
  ASSERT_TRUE(Tap("DownButtons/ButtonShop")) << "no menu in the scene: nothing happens";
  auto* menu = GameObject::Create("ShopMenu")->AddComponent<ShopMenuProbe>();
  h().Step();
  ASSERT_TRUE(Tap("DownButtons/ButtonShop"));
  EXPECT_TRUE(menu->on);
  Hud().CheckButtonVisible();
  EXPECT_FALSE(Shown("DownButtons/IndoorButtons"));
  menu->on = false;
  Hud().CheckButtonVisible();
  EXPECT_TRUE(Shown("DownButtons/IndoorButtons"));
}

// The first service's rewarded refill fills sleep only when the reward was earned.
TEST_F(HudTest, RewardedAdRefillGrantsOnlyWithTheReward) {
  for (engine::AdScript::Show show : {engine::AdScript::Show::Complete, engine::AdScript::Show::CloseEarly}) {
    SCOPED_TRACE(static_cast<int>(show));
    Fresh();
    ads().ScriptShow("standin-rewarded", show);
    video().ScriptLoad("rewardedVideoZone", {engine::AdScript::Load::Nothing, 0.0});
    Prefs::SetFloat("PetData_pet_data_sleep", 30);
    StartIn(5);
    ASSERT_TRUE(Ads().IsRewardedAdReady());
    Hud().ShowRewardedAd();
    ASSERT_TRUE(h().RunUntil([&] { return Ads().RewardAdClosed.Count() == 0; }, 40));
    h().Advance(2);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("PetData_pet_data_sleep", -1), show == engine::AdScript::Show::Complete ? 100 : 30);
  }
}
