// The little-game menu and the frame on the real scenes: the menu opens each game by its icon and
// returns to the saved room without an advertisement; the stand-in games leave for the menu; the
// back key of a little game pays 50 coins once and lands in the saved room, which does not quit.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Ads/MobileAdsManager.h"
#include "LittleGame/GameDrawLine/GameDrawLineData.h"
#include "LittleGame/GameDrawLine/LevelsManager.h"
#include "LittleGame/LittleGameControl.h"
#include "UI/UIPanelPlayGame.h"
#include "Utilities/GamedataValue.h"
#include "engine/ads/AdPlaceholder.h"
#include "engine/ads/AdScript.h"
#include "engine/ads/StandInAdService.h"
#include "engine/ads/StandInVideoAdService.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/device/DeviceSystem.h"
#include "engine/device/ScriptedScreen.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/HarnessUi.h"
#include "engine/time/Time.h"
#include "game/GameFixture.h"

namespace {

using engine::AdPlaceholder;
using engine::AdScript;
using engine::Prefs;

constexpr const char* kMenu = "SelectLittleGameScene";
constexpr const char* kIcons = "UI Root/PlayGame/Root/Games/";
constexpr const char* kCoinKey = "GameData_current_coin";
constexpr const char* kRoomKey = "GameData_current_scene_id";

class LittleGameMenuTest : public gametest::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    screen_ = &engine::DeviceSystem::Get().Install(std::make_unique<engine::ScriptedScreen>());
    // Every advertisement is ready at once and waits for the player.
    ads().ScriptInit({AdScript::Init::Complete, 0.0});
    ads().SetDefaultLoad({AdScript::Load::Ad, 0.0});
    video().ScriptInit({AdScript::Init::Complete, 0.0});
    video().SetDefaultLoad({AdScript::Load::Ad, 0.0});
    // The pet has been named: the living room's naming panel stays away.
    engine::Prefs::SetInt("GameData_Is_Load_Name", 1);
  }
  engine::StandInAdService& ads() { return engine::StandInAdService::Get(); }
  engine::StandInVideoAdService& video() { return engine::StandInVideoAdService::Get(); }
  static std::string Active() { return engine::SceneManager::ActiveSceneName(); }
  static MobileAdsManager& Ads() { return *MobileAdsManager::Instance; }
  static int Coins() { return Prefs::GetInt(kCoinKey, -1); }

  // The menu, with the services settled, coming from room `room`.
  void OpenMenu(int room = 1) {
    Prefs::SetInt(kRoomKey, room);
    h().Load(kMenu);
    h().Step(30);
    ASSERT_EQ(Active(), kMenu);
  }
  bool Tap(const std::string& path) { return engine::testing::TapWidget(h(), path); }
  bool TapIcon(int n) { return Tap(kIcons + std::to_string(n)); }
  // Steps until the scene is active, closing any advertisement on the way.
  bool Reaches(const std::string& scene, double seconds = 2) {
    return h().RunUntil(
        [&] {
          if (AdPlaceholder* card = AdPlaceholder::Showing()) card->Close();
          return Active() == scene;
        },
        seconds);
  }
  // A scene's back key: down for the rest of the test unless released.
  void HoldBack() { h().KeyDown(engine::KeyCode::Escape); }
  int Quits() { return screen_->quits(); }

 private:
  engine::ScriptedScreen* screen_ = nullptr;
};

}  // namespace

// Icon n opens the n-th little game, with the banners hidden first; the menu's first frame shows
// the bottom banner.
TEST_F(LittleGameMenuTest, EachIconOpensItsGame) {
  const std::string scenes[9] = {"MusicGame",  "Game2048",   "PianoScene", "GameDrawLine", "GameMath",
                                 "GameMemory", "GameBreakout", "GameCar",  "GameJump"};
  EXPECT_EQ(GamedataValue::little_game_1, scenes[0]);
  EXPECT_EQ(GamedataValue::little_game_9, scenes[8]);
  for (int n = 1; n <= 9; ++n) {
    SCOPED_TRACE(scenes[n - 1]);
    OpenMenu();
    ASSERT_TRUE(Ads().IsLowerBanner) << "the menu shows the bottom banner";
    UIPanelPlayGame::is_on = true;
    ASSERT_TRUE(TapIcon(n));
    EXPECT_FALSE(UIPanelPlayGame::is_on);
    EXPECT_FALSE(Ads().IsLowerBanner);
    EXPECT_FALSE(Ads().IsUpperBanner);
    EXPECT_EQ(Active(), scenes[n - 1]);
  }
}

// An icon whose name is no game's number opens the first game.
TEST_F(LittleGameMenuTest, OtherNumbersOpenTheFirstGame) {
  for (const char* name : {"0", "10", "-4", "Icon", ""}) {
    SCOPED_TRACE(name);
    OpenMenu();
    engine::GameObject* stray = engine::GameObject::Create(name);
    UIPanelPlayGame::instance->OpenLittleGame(stray);
    h().Step();
    EXPECT_EQ(Active(), "MusicGame");
  }
}

// Entering the draw-lines game starts its visit afresh; entering another game leaves the visit
// as it was.
TEST_F(LittleGameMenuTest, DrawLinesVisitStartsAfresh) {
  auto setVisit = [] {
    GameDrawLineData::Current_Big_Level = 3;
    GameDrawLineData::Current_Big_Level_Count = 2;
    GameDrawLineData::Wantlevel_id = 7;
    GameDrawLineData::Current_Cup = 4;
    GameDrawLineData::Current_Coin = 90;
  };
  OpenMenu();
  setVisit();
  ASSERT_TRUE(TapIcon(5));
  EXPECT_EQ(GameDrawLineData::Wantlevel_id, 7);
  EXPECT_EQ(GameDrawLineData::Current_Coin, 90);

  OpenMenu();
  ASSERT_TRUE(TapIcon(4));
  EXPECT_EQ(Active(), "GameDrawLine");
  EXPECT_EQ(GameDrawLineData::Current_Big_Level, 0);
  // The game's scene start counts the first mission's levels again.
  const auto* firstMission = engine::GameObject::Find("Missions/Mission-1")->GetComponent<LevelsManager>();
  EXPECT_EQ(GameDrawLineData::Current_Big_Level_Count, static_cast<int>(firstMission->levels.size()));
  EXPECT_EQ(GameDrawLineData::Wantlevel_id, 1);
  EXPECT_EQ(GameDrawLineData::Current_Cup, 0);
  EXPECT_EQ(GameDrawLineData::Current_Coin, 0);
}

// The menu's first frame sets the game clock back to normal speed, even from a stopped clock.
TEST_F(LittleGameMenuTest, MenuRestoresTheClock) {
  engine::Time::SetTimeScale(0);
  OpenMenu();
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

// The back button returns to the saved room without an advertisement, even with both ready; an
// id that names no room opens the living room.
TEST_F(LittleGameMenuTest, BackReturnsToTheSavedRoom) {
  struct Case {
    int id;
    const char* scene;
  } cases[] = {{3, "OutDoorScene"}, {2, "KitchenScene"}, {5, "BedRoomScene"}, {0, "IndoorScene"}, {6, "IndoorScene"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    OpenMenu(c.id);
    ASSERT_TRUE(Ads().IsInterstitialReady());
    ASSERT_TRUE(Ads().IsVideoReady());
    const size_t videos = video().Shows().size();
    ASSERT_TRUE(Tap("UI Root/PlayGame/Root/Back"));
    EXPECT_EQ(Active(), c.scene);
    EXPECT_EQ(AdPlaceholder::Showing(), nullptr);
    EXPECT_EQ(video().Shows().size(), videos);
  }
}

// A stand-in game's "Back" leaves for the menu through the advertisement path (an advertisement
// is ready, so one shows first); the way from a room to a game and back runs end to end.
TEST_F(LittleGameMenuTest, FromTheRoomToAGameAndBack) {
  Prefs::SetInt(kRoomKey, 2);
  h().Load("KitchenScene");
  h().Advance(0.7);
  ASSERT_TRUE(Tap("UI Root/HUD/Root/DownButtons/ButtonGames"));
  ASSERT_EQ(Active(), kMenu);
  h().Step(3);
  ASSERT_TRUE(TapIcon(2));
  ASSERT_EQ(Active(), "Game2048");
  h().Step(3);
  ASSERT_TRUE(Tap("UI Root/Game/Back"));
  h().Step();
  EXPECT_TRUE(AdPlaceholder::Showing() != nullptr || Active() == kMenu) << "an advertisement or the menu";
  ASSERT_TRUE(Reaches(kMenu));
  h().Step(3);
  ASSERT_TRUE(Tap("UI Root/PlayGame/Root/Back"));
  EXPECT_EQ(Active(), "KitchenScene");
}

// In the six games that hold a LittleGameControl, holding the back key pays 50 coins once and
// lands in the saved room with the clock at normal speed; the room does not quit on the key
// still held. In the guitar and draw-lines games the key leaves for the menu and pays nothing.
// (The car game reads the key itself, to pause and, after a game over, to leave: its own tests.)
TEST_F(LittleGameMenuTest, BackKeyInAGame) {
  struct Case {
    const char* game;
    bool control;
  } cases[] = {{"Game2048", true},   {"PianoScene", true},  {"GameMath", true},   {"GameMemory", true},
               {"GameBreakout", true}, {"GameJump", true},   {"MusicGame", false},
               {"GameDrawLine", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.game);
    Prefs::SetInt(kRoomKey, 3);
    h().Load(c.game);
    h().Step(5);
    EXPECT_EQ(LittleGameControl::instance.get() != nullptr, c.control);
    const int before = Coins();
    engine::Time::SetTimeScale(0);
    const int quits = Quits();
    HoldBack();
    h().Step(3);
    EXPECT_EQ(Active(), c.control ? "OutDoorScene" : kMenu);
    h().Advance(1);
    EXPECT_EQ(Coins() - before, c.control ? 50 : 0) << "paid once however long the key is held";
    EXPECT_EQ(Quits(), quits) << "the room ignores a key held from the game";
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    h().KeyUp(engine::KeyCode::Escape);
    h().Step(2);
    if (c.control) {
      // A press made in the room itself still quits.
      h().PressKey(engine::KeyCode::Escape);
      EXPECT_EQ(Quits(), quits + 1);
    }
  }
}

// A saved room id that names no room: the back key leaves to the living room, so the 50 coins
// are not paid for nothing.
TEST_F(LittleGameMenuTest, BackKeyWithNoSavedRoom) {
  Prefs::SetInt(kRoomKey, 0);
  h().Load("GameMath");
  h().Step(5);
  const int before = Coins();
  h().PressKey(engine::KeyCode::Escape);
  h().Step();
  EXPECT_EQ(Active(), "IndoorScene");
  EXPECT_EQ(Coins() - before, 50);
}

// The top bar's door leads to the menu too, saving the exit-time stamp first.
TEST_F(LittleGameMenuTest, TopBarDoorOpensTheMenu) {
  Prefs::SetInt(kRoomKey, 1);
  h().Load("IndoorScene");
  h().Advance(0.7);
  Prefs::SetString("GameData_ExitGameTime", "");
  ASSERT_TRUE(Tap("UI Root/TopAds/ButtonGames"));
  EXPECT_FALSE(Prefs::GetString("GameData_ExitGameTime").empty());
  EXPECT_EQ(Active(), kMenu);
}
