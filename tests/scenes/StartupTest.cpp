// The start of a run on the real scenes: the splash and its permission question, the loading
// bar into the saved room, and the room controller (its start, the exit-time stamp, the back
// key and the interface test).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Ads/MobileAdsManager.h"
#include "GameController/PetStatusController.h"
#include "GameController/RoomSceneTable.h"
#include "GameController/SceneStatusController.h"
#include "GameData/GameData.h"
#include "GameData/PetData.h"
#include "GameManager/ExitTimeStamp.h"
#include "UI/UILoading.h"
#include "UIManager/UIController.h"
#include "Util/PlayerPrefsKey.h"
#include "content/Content.h"
#include "engine/ads/AdPlaceholder.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/device/DeviceSystem.h"
#include "engine/device/Permission.h"
#include "engine/device/ScriptedPermissions.h"
#include "engine/device/ScriptedScreen.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Time.h"
#include "engine/ui/widgets/UIButton.h"
#include "engine/ui/widgets/UIFactory.h"
#include "engine/ui/widgets/UIRoot.h"
#include "game/GameFixture.h"

using engine::DeviceSystem;
using engine::LogLevel;
using engine::Permission;
using engine::Prefs;
using engine::SceneManager;

namespace {

const char* const kExitKey = "GameData_ExitGameTime";

class StartupTest : public gametest::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    permissions_ = &DeviceSystem::Get().Install(std::make_unique<engine::ScriptedPermissions>());
    screen_ = &DeviceSystem::Get().Install(std::make_unique<engine::ScriptedScreen>());
  }
  void Fresh() {
    TearDown();
    SetUp();
  }
  engine::ScriptedPermissions& Permissions() { return *permissions_; }
  engine::ScriptedScreen& ScreenDevice() { return *screen_; }
  static std::string Active() { return SceneManager::ActiveSceneName(); }
  UILoading* Loading() {
    engine::GameObject* go = h().Find("UILoading");
    return go ? go->GetComponent<UILoading>() : nullptr;
  }

 private:
  engine::ScriptedPermissions* permissions_ = nullptr;
  engine::ScriptedScreen* screen_ = nullptr;
};

}  // namespace

// With the microphone already granted, the splash loads "Loading" in its first frame, without
// asking; it has stored the safe area and the banner estimate by then.
TEST_F(StartupTest, SplashWithPermissionLoadsAtOnce) {
  Permissions().SetGranted(Permission::Microphone, true);
  h().platform().SetScreen({1080, 1920});
  ScreenDevice().SetDpiReading(480);
  ScreenDevice().SetSafeArea({0, 0, 1080, 1800});
  h().Load("Splash");
  h().Step();
  EXPECT_EQ(Active(), "Loading");
  EXPECT_TRUE(Permissions().Requests().empty());
  EXPECT_NEAR(PlayerPrefsKey::BannerHeight, 66.667f, 1e-3);
  EXPECT_EQ(PlayerPrefsKey::SafeArea.get(), (engine::Rect{0, 0, 1080, 1800}));
}

// Asked and refused, the splash logs the warning and still loads "Loading"; asked and granted,
// it logs the grant. Either way only after the answer came.
TEST_F(StartupTest, SplashAsksAndGoesOnWhateverTheAnswer) {
  for (bool grant : {false, true}) {
    SCOPED_TRACE(grant ? "granted" : "refused");
    Fresh();
    Permissions().HoldAnswers(true);
    h().Load("Splash");
    h().Step(3);
    EXPECT_EQ(Active(), "Splash") << "waits for the answer";
    ASSERT_EQ(Permissions().Requests(), std::vector<std::string>{Permission::Microphone});
    Permissions().AnswerPending(Permission::Microphone, grant ? Permission::Answer::Granted : Permission::Answer::Denied);
    h().Step(2);
    EXPECT_EQ(Active(), "Loading");
    EXPECT_EQ(h().Log().Contains(LogLevel::Warning, "RECORD_AUDIO permission not granted."), !grant);
    EXPECT_EQ(h().Log().Contains(LogLevel::Info, "RECORD_AUDIO permission granted!"), grant);
  }
}

// The loading screen waits 2 s, then the bar climbs 1 % a frame, never ahead of the load below
// 90 %; the room comes only after the bar is full, about a hundred frames after the load began.
TEST_F(StartupTest, LoadingBarClimbsAFrameAtATimeIntoTheRoom) {
  Prefs::SetInt("GameData_current_scene_id", 2);
  h().Load("Loading");
  EXPECT_EQ(engine::Time::targetFrameRate(), -1);
  h().Step();
  EXPECT_EQ(engine::Time::targetFrameRate(), 60);
  EXPECT_TRUE(h().Log().Contains("=====Init Game Data====="));
  UILoading* loading = Loading();
  ASSERT_NE(loading, nullptr);
  h().Advance(1.9);
  EXPECT_EQ(loading->op, nullptr) << "the load waits 2 s";
  ASSERT_TRUE(h().RunUntil([&] { return loading->op != nullptr; }, 1));
  const long start = engine::Time::frameCount();
  auto op = loading->op;
  float last = 0;
  long frames = 0;
  while (Active() == "Loading" && frames < 200) {
    const float fill = loading->loadingSlider->fillAmount();
    EXPECT_GE(fill, last);
    EXPECT_LE(fill - last, 0.0101f) << "at most 1 % a frame";
    if (op->progress() < 0.9f) {
      EXPECT_LE(fill, op->progress() + 1e-6f) << "never ahead of the load";
    }
    last = fill;
    h().Step();
    ++frames;
    if (Active() == "Loading") {
      EXPECT_FALSE(op->isDone());
    }
  }
  EXPECT_EQ(Active(), "KitchenScene");
  EXPECT_TRUE(op->isDone());
  EXPECT_FLOAT_EQ(last, 1) << "the bar was full before the room came";
  // 101 climbs (0.01 added a hundred times stays just below 1), one frame for the load to
  // report, and the frame of the activation.
  EXPECT_NEAR(static_cast<double>(engine::Time::frameCount() - start), 103, 1);
}

// The percentage shows the whole part of the value times 100.
TEST_F(StartupTest, PercentageText) {
  Prefs::SetInt("GameData_current_scene_id", 1);
  h().Load("Loading");
  UILoading* loading = Loading();
  ASSERT_NE(loading, nullptr);
  for (auto [value, text] : {std::pair{0.57f, "57%"}, {0.0f, "0%"}, {0.999f, "99%"}, {1.0f, "100%"}}) {
    loading->SetLoadingPercentage(value);
    EXPECT_EQ(loading->loadingText->text(), text);
    EXPECT_FLOAT_EQ(loading->loadingSlider->fillAmount(), value);
  }
}

// The saved room id picks the room: 2 to 5 their rooms, anything else the living room.
TEST_F(StartupTest, SavedRoomIdPicksTheRoom) {
  const std::pair<int, const char*> cases[] = {
      {0, "IndoorScene"}, {7, "IndoorScene"}, {4, "BathRoomScene"}, {3, "OutDoorScene"}, {5, "BedRoomScene"}};
  for (auto [id, scene] : cases) {
    SCOPED_TRACE(id);
    Fresh();
    Prefs::SetInt("GameData_current_scene_id", id);
    h().Load("Loading");
    EXPECT_TRUE(h().RunUntil([] { return Active() != "Loading"; }, 5));
    EXPECT_EQ(Active(), scene);
  }
}

// A room writes the exit-time stamp 2 s after it starts and then every 30 s of game time, each
// time with the clock of that moment, in all three parts.
TEST_F(StartupTest, StampTwoSecondsInThenEveryThirty) {
  h().Clock().SetLocal(2026, 12, 3, 10, 15, 30);
  h().Load("IndoorScene");
  h().Step();
  h().Advance(1.9);
  EXPECT_FALSE(Prefs::HasKey(kExitKey));
  h().Advance(0.15);
  const std::string first = Prefs::GetString(kExitKey);
  EXPECT_EQ(first.substr(0, 10), "12-296130-") << first;
  EXPECT_EQ(first, ExitTimeStamp::Now().ToString());

  h().Clock().Advance(600);
  h().Advance(29.8);
  EXPECT_EQ(Prefs::GetString(kExitKey), first);
  h().Advance(0.3);
  const std::string second = Prefs::GetString(kExitKey);
  EXPECT_EQ(second, ExitTimeStamp::Now().ToString());
  EXPECT_EQ(second.substr(0, 10), "12-296730-");
  // The waits run on the game clock: at half speed the next one takes 60 s.
  engine::Time::SetTimeScale(0.5f);
  h().Clock().Advance(600);
  h().Advance(59.5);
  EXPECT_EQ(Prefs::GetString(kExitKey), second);
  h().Advance(0.6);
  EXPECT_NE(Prefs::GetString(kExitKey), second);
}

// Pressing the back key in a room quits at once, and nothing further is saved: the stamp keeps
// the last save's time.
TEST_F(StartupTest, BackKeyQuits) {
  h().Load("IndoorScene");
  h().Advance(3);
  const std::string saved = Prefs::GetString(kExitKey);
  ASSERT_FALSE(saved.empty());
  EXPECT_EQ(ScreenDevice().quits(), 0);
  h().Clock().Advance(20);
  h().KeyDown(engine::KeyCode::Escape);
  h().Step();
  EXPECT_GE(ScreenDevice().quits(), 1);
  EXPECT_EQ(Prefs::GetString(kExitKey), saved);
}

// The room start refreshes the progress displays first and then has the needs catch up: the
// needs' controller has run its room start before the room's first frame ends.
TEST_F(StartupTest, RoomStartRunsTheNeedsCatchUp) {
  Prefs::SetString(kExitKey, ExitTimeStamp::Now().ToString());
  Prefs::SetFloat("PetData_pet_data_eat", 80);
  h().Clock().Advance(10 * 60);
  h().Load("KitchenScene");
  h().Step();
  EXPECT_LT(Prefs::GetFloat("PetData_pet_data_eat", -1), 80) << "ten minutes away have been caught up";
  EXPECT_EQ(UIController::instance.get(), h().Find("UIController")->GetComponent<UIController>());
}

// The interface test: false when the pointer is on no widget, true on a button, and true on
// the whole screen while an advertisement placeholder covers it.
TEST_F(StartupTest, IsMouseOverUI) {
  engine::SceneRegistry::Register("Buttons", [] {
    engine::GameObject* root = engine::UIFactory::Root();
    engine::UIFactory::Button(root, "Button", {0, 0}, {200, 100}, "Tap");
  });
  h().Load("Buttons");
  h().Step();
  const engine::Vector2 centre{h().platform().Screen().width / 2.0f, h().platform().Screen().height / 2.0f};
  h().Move({5, 5});
  h().Step();
  EXPECT_FALSE(UIController::IsMouseOverUI());
  h().Move(centre);
  h().Step();
  EXPECT_TRUE(UIController::IsMouseOverUI());
  h().Move({5, 5});
  h().Step();
  engine::AdPlaceholder::Open("test", 5, [](bool) {});
  h().Step();
  EXPECT_TRUE(UIController::IsMouseOverUI());
  engine::AdPlaceholder::Showing()->Close();
  h().Step();
  EXPECT_FALSE(UIController::IsMouseOverUI());
}

// Every room shell holds what later parts of the game read from it: the floor by its name, tag
// and layer with an unscaled box, the main camera fitted to the screen, the interface root with
// its containers, the music, the room controller and the kept controllers.
TEST_F(StartupTest, RoomShellsHoldTheirParts) {
  const std::pair<const char*, const char*> rooms[] = {{"IndoorScene", "Floor_Wood"},
                                                        {"KitchenScene", "Floor_Carpet_Grey"},
                                                        {"OutDoorScene", "floorbox"},
                                                        {"BathRoomScene", "Floor_Carpet_Blue"},
                                                        {"BedRoomScene", "Floor_Carpet_Grey"}};
  for (auto [scene, floor] : rooms) {
    SCOPED_TRACE(scene);
    Fresh();
    h().Load(scene);
    h().Step();
    EXPECT_EQ(h().Log().Count("[scene] "), 1);
    engine::GameObject* f = h().Find(floor);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->tag, "Floor");
    EXPECT_EQ(f->layer, 8);
    EXPECT_EQ(f->transform()->localScale(), engine::Vector3(1, 1, 1));
    EXPECT_NE(h().Find("Main Camera"), nullptr);
    EXPECT_NE(h().Find("UI Root/Top"), nullptr);
    EXPECT_NE(h().Find("UI Root/TopSafe"), nullptr);
    EXPECT_NE(h().Find("PlayerPos"), nullptr);
    EXPECT_NE(UIController::instance.get(), nullptr);
    EXPECT_FALSE(h().Log().Contains(LogLevel::Error, ""));
  }
}

// The loading screen's kept controllers are the ones the run keeps: the room's own copies
// remove themselves, so a room entered through the loading screen holds one of each.
TEST_F(StartupTest, RoomCopiesOfTheKeptControllersRemoveThemselves) {
  Prefs::SetInt("GameData_current_scene_id", 5);
  h().Load("Loading");
  GameDataSpace::GameData* kept = GameDataSpace::GameData::GetSingleton();
  ASSERT_NE(kept, nullptr);
  ASSERT_TRUE(h().RunUntil([] { return Active() == "BedRoomScene"; }, 5));
  h().Step();
  EXPECT_EQ(GameDataSpace::GameData::GetSingleton(), kept);
  EXPECT_EQ(engine::Object::FindObjectsOfType<GameDataSpace::GameData>().size(), 1u);
  EXPECT_EQ(engine::Object::FindObjectsOfType<GameDataSpace::PetData>().size(), 1u);
  EXPECT_EQ(engine::Object::FindObjectsOfType<SceneStatusController>().size(), 1u);
  EXPECT_EQ(engine::Object::FindObjectsOfType<PetStatusController>().size(), 1u);
  EXPECT_EQ(engine::Object::FindObjectsOfType<MobileAdsManager>().size(), 1u);
}

// A start in a room's scene (the command line's --scene) is a visit to it: the room is saved as
// current before it starts, so it is the room's current room, the kitchen bar stays only in the
// kitchen, no door leads to the current room, and a pet saved asleep stays asleep only in the
// bedroom. Another scene saves nothing; a name without a scene is refused and saves nothing.
TEST_F(StartupTest, AStartInARoomIsAVisitToIt) {
  for (int id = 1; RoomSceneTable::IsRoom(id); ++id) {
    const std::string scene = RoomSceneTable::GetRoomScene(id);
    SCOPED_TRACE(scene);
    Fresh();
    Prefs::SetInt("GameData_current_scene_id", id == 3 ? 1 : 3);
    Prefs::SetInt("PetData_pet_is_sleep", 1);
    ASSERT_TRUE(content::StartAt(scene));
    h().Step();
    EXPECT_EQ(Active(), scene);
    h().Advance(1);
    EXPECT_EQ(Prefs::GetInt("GameData_current_scene_id", 0), id);
    EXPECT_EQ(static_cast<int>(SceneStatusController::GetSingleton()->_CurrentScene), id);
    EXPECT_EQ(h().Find("UI Root/KitchenBar")->activeSelf(), id == 2);
    EXPECT_FALSE(h().Log().Contains("leads to the current room"));
    EXPECT_EQ(Prefs::GetInt("PetData_pet_is_sleep", -1), id == 5 ? 1 : 0);
  }
  for (const char* scene : {"Splash", "RenderDemo", "Nowhere", ""}) {
    SCOPED_TRACE(scene);
    Fresh();
    Prefs::SetInt("GameData_current_scene_id", 4);
    EXPECT_EQ(content::StartAt(scene), engine::SceneRegistry::Has(scene));
    h().Step(3);
    EXPECT_EQ(Prefs::GetInt("GameData_current_scene_id", 0), 4);
  }
}
