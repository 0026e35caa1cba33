// The car game on its real scene, played as a player would: the run waits paused on its start
// display, taps steer the car through the turns of the road, leaving the road ends the run once,
// the advertisement counter decides the continue offer, the continue puts the car back and lets
// the run end again, the speed-ups survive pauses, the keys, and the coins paid once on leaving.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "CarDriver.h"
#include "LittleGame/GameCar/QVRGameController.h"
#include "LittleGame/LittleGameData.h"
#include "LittleGameSceneFixture.h"
#include "engine/ads/AdPlaceholder.h"
#include "engine/ads/AdScript.h"
#include "engine/ads/StandInVideoAdService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Time.h"
#include "engine/ui/widgets/UILabel.h"

namespace {

using namespace engine;
using cartest::CarDriver;
using Game = Kelmot::QVRGameController;

constexpr Vector2 kRoadTap{240, 300};  // a tap on the road, away from the header and the buttons

bool Near(const Vector3& a, const Vector3& b) { return Distance(a, b) < 1e-3f; }

class GameCarTest : public littlegame::LittleGameSceneTest {
 protected:
  void Open() {
    h().Load("GameCar");
    h().Step();
    ASSERT_NE(game(), nullptr);
  }
  static Game* game() { return CarDriver::Game(); }
  static GameObject* car() { return CarDriver::Car(); }
  // A label's text under "UI Root", shown or not.
  static std::string Label(const std::string& path) {
    Transform* label = GameObject::Find("UI Root")->transform()->Find(path.substr(path.find('/') + 1));
    return label ? label->gameObject()->GetComponent<UILabel>()->text() : "(none)";
  }
  void Start() {
    ASSERT_TRUE(Shown("UI Root/Paused"));
    h().Tap(kRoadTap);
    ASSERT_FALSE(game()->isPaused);
  }
  // Drives straight on until the car has left the road.
  void Crash() {
    ASSERT_TRUE(h().RunUntil([] { return !car()->activeInHierarchy(); }, 10));
  }
  void AwaitGameOver() {
    ASSERT_TRUE(h().RunUntil([] { return game()->isGameOver; }, 5));
  }
  int DriveByTaps(int corners, double seconds = 60) {
    return driver.Drive(
        corners, seconds, [&] { h().Step(); }, [&] { h().Tap(kRoadTap); });
  }
  CarDriver driver;
};

}  // namespace

// A new run waits on the start display with the clock stopped, score 0, one coin and the saved
// best; the road is built ahead, corner first, one corner every other section.
TEST_F(GameCarTest, ANewRunWaitsPausedWithOneCoin) {
  Prefs::SetInt("GameCar_HighScore", 700);
  Open();
  EXPECT_TRUE(game()->isPaused);
  EXPECT_EQ(Time::timeScale(), 0.0f);
  EXPECT_EQ(Label("UI Root/Paused/Start"), "TAP TO START");
  EXPECT_FALSE(Shown("UI Root/GameMain"));
  EXPECT_FALSE(Shown("UI Root/GameOver"));
  EXPECT_EQ(Label("UI Root/GameMain/Score/Value"), "0");
  EXPECT_EQ(Label("UI Root/GameMain/Coins/Value"), "1");
  EXPECT_EQ(Label("UI Root/GameMain/Best/Value"), "700");
  const auto corners = CarDriver::Corners();
  EXPECT_EQ(corners.size(), 10u) << "20 sections: corners and straight runs in turn";
  bool firstIsCorner = false;
  for (Transform* c : corners) firstIsCorner |= Near(c->position(), {0, 0, 2});
  EXPECT_TRUE(firstIsCorner) << "the piece after the start road is a corner";
  const Vector3 at = car()->transform()->position();
  h().Advance(1);
  EXPECT_TRUE(Near(car()->transform()->position(), at)) << "the car waits for the start";
  Start();
  EXPECT_TRUE(Shown("UI Root/GameMain"));
  EXPECT_FALSE(Shown("UI Root/Paused"));
  EXPECT_EQ(Time::timeScale(), 1.0f);
}

// Taps at the corners steer the car through turn after turn: the heading alternates, items pay
// 100 points and a coin each, the road keeps growing ahead while what lies behind goes, and the
// ground follows the camera with its pattern standing still.
TEST_F(GameCarTest, TapsSteerThroughTheTurns) {
  Random::InitState(38);
  Open();
  Start();
  float heading = CarDriver::Player()->turnDirection;
  for (int turn = 1; turn <= 10; ++turn) {
    SCOPED_TRACE("turn " + std::to_string(turn));
    ASSERT_EQ(DriveByTaps(1), 1);
    EXPECT_NE(CarDriver::Player()->turnDirection, heading);
    heading = CarDriver::Player()->turnDirection;
    ASSERT_TRUE(car()->activeInHierarchy());
  }
  h().Advance(0.5);
  EXPECT_TRUE(car()->activeInHierarchy());
  EXPECT_FALSE(game()->isGameOver);
  EXPECT_GT(game()->score, 0) << "items on the way";
  EXPECT_EQ(game()->coin, game()->score / 100 + 1);
  EXPECT_EQ(Label("UI Root/GameMain/Score/Value"), std::to_string(game()->score));
  EXPECT_EQ(Label("UI Root/GameMain/Coins/Value"), std::to_string(game()->coin));
  EXPECT_GE(CarDriver::Corners().size(), 4u) << "the road goes on ahead";
  EXPECT_LT(CarDriver::Corners().size(), 20u) << "the road behind is removed";
  const Vector3 cam = GameObject::Find("CameraRig")->transform()->position();
  const Vector3 carAt = car()->transform()->position();
  EXPECT_NEAR(cam.x, carAt.x, 1e-3);
  EXPECT_NEAR(cam.z, carAt.z, 1e-3);
  GameObject* ground = GameObject::Find("Ground");
  EXPECT_NEAR(ground->transform()->position().x, cam.x, 0.1);
  const Vector2 offset = ground->GetComponent<MeshRenderer>()->material()->mainTextureOffset();
  EXPECT_NEAR(offset.x, -0.4f * cam.x, 0.05);
  EXPECT_NEAR(offset.y, -0.4f * cam.z, 0.05);
}

// A car that does not turn leaves the road at the first corner: the run ends once, 2 s later,
// with the clock running all the while; the results show the run's score and coins. Another
// crash message or the game-over button changes nothing.
TEST_F(GameCarTest, LeavingTheRoadEndsTheRunOnce) {
  Open();
  Start();
  game()->ChangeScore(100);
  Crash();
  EXPECT_NE(GameObject::FindWithTag("PLayerCrash"), nullptr) << "the crash effect";
  h().Tap(kRoadTap);
  EXPECT_EQ(CarDriver::Player()->turnDirection, 0.0f) << "no car to turn";
  h().Advance(1.8);
  EXPECT_FALSE(game()->isGameOver);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  AwaitGameOver();
  EXPECT_TRUE(Shown("UI Root/GameOver"));
  EXPECT_FALSE(Shown("UI Root/GameMain"));
  EXPECT_FALSE(Shown("UI Root/GameAds"));
  EXPECT_EQ(Label("UI Root/GameOver/Score"), "100");
  EXPECT_EQ(Label("UI Root/GameOver/Coins"), "2");
  EXPECT_EQ(LittleGameData::Game_Car_Ads_Num, 1);
  EXPECT_EQ(Time::timeScale(), 1.0f) << "only the offer stops the clock";

  GameObject::Find("GameController")->SendMessage("GameOver", 2);
  game()->GameMainOver();
  h().Advance(3);
  EXPECT_EQ(LittleGameData::Game_Car_Ads_Num, 1) << "one game over a run";
  EXPECT_EQ(Purse(), kPurse) << "nothing paid before leaving";
}

// The advertisement counter at a game over: at 2 the continue offer shows with the clock
// stopped; otherwise the results show and the counter counts on.
TEST_F(GameCarTest, TheCounterDecidesTheOffer) {
  const std::map<int, int> cases = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {7, 8}};
  for (auto [before, after] : cases) {
    SCOPED_TRACE("counter " + std::to_string(before));
    LittleGameData::Game_Car_Ads_Num = before;
    Open();
    Start();
    game()->GameMainOver();
    EXPECT_TRUE(game()->isGameOver);
    EXPECT_EQ(LittleGameData::Game_Car_Ads_Num, after);
    const bool offer = before == 2;
    EXPECT_EQ(Shown("UI Root/GameAds"), offer);
    EXPECT_EQ(Shown("UI Root/GameOver"), !offer);
    EXPECT_FALSE(Shown("UI Root/GameMain"));
    EXPECT_EQ(Time::timeScale(), offer ? 0.0f : 1.0f);
    if (offer) {
      ASSERT_TRUE(Tap("UI Root/GameAds/NoThanks"));
      EXPECT_TRUE(Shown("UI Root/GameOver"));
      EXPECT_FALSE(Shown("UI Root/GameAds"));
    }
  }
}

// The continue: after the video the car is back a unit behind the crash, turned, on the paused
// display, with the crash effect gone; a tap drives on, and a second crash ends the run again.
TEST_F(GameCarTest, TheContinueResumesAndTheRunCanEndAgain) {
  LittleGameData::Game_Car_Ads_Num = 2;
  Open();
  Start();
  Crash();
  const Vector3 crashedAt = car()->transform()->position();
  AwaitGameOver();
  ASSERT_TRUE(Shown("UI Root/GameAds"));
  EXPECT_EQ(Time::timeScale(), 0.0f);

  StandInVideoAdService::Get().ScriptShow("rewardedVideoZone", AdScript::Show::Complete);
  ASSERT_TRUE(Tap("UI Root/GameAds/Continue"));
  ASSERT_TRUE(h().RunUntil(
      [&] {
        if (AdPlaceholder* card = AdPlaceholder::Showing()) card->Close();
        return !game()->isGameOver;
      },
      5));
  h().Step();
  EXPECT_TRUE(car()->activeInHierarchy());
  EXPECT_TRUE(Near(car()->transform()->position(), crashedAt - Vector3(0, 0, 1)))
      << "a unit back along the way it came";
  EXPECT_EQ(CarDriver::Player()->turnDirection, 90.0f);
  EXPECT_EQ(GameObject::FindWithTag("PLayerCrash"), nullptr);
  EXPECT_TRUE(Shown("UI Root/Paused"));
  EXPECT_FALSE(Shown("UI Root/GameAds"));
  EXPECT_EQ(Time::timeScale(), 0.0f);

  Start();
  h().Advance(0.5);
  EXPECT_TRUE(car()->activeInHierarchy()) << "back on the road";
  EXPECT_GT(car()->transform()->position().x, crashedAt.x + 1);
  Crash();
  AwaitGameOver();
  EXPECT_TRUE(Shown("UI Root/GameOver"));
  EXPECT_EQ(LittleGameData::Game_Car_Ads_Num, 4);
}

// Five items raise the clock to 1.1 and ten to 1.2; a pause stops it and the unpause brings back
// the speed reached. The best score is saved as it is beaten.
TEST_F(GameCarTest, SpeedUpsAreKeptThroughPauses) {
  Open();
  Start();
  GameObject* controller = GameObject::Find("GameController");
  for (int i = 0; i < 5; ++i) controller->SendMessage("ChangeScore", 100.0f);
  EXPECT_EQ(game()->score, 500);
  EXPECT_EQ(game()->coin, 6);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.1f);
  EXPECT_EQ(Prefs::GetInt("GameCar_HighScore", 0), 500);
  ASSERT_TRUE(Tap("UI Root/GameMain/Pause"));
  EXPECT_EQ(Time::timeScale(), 0.0f);
  EXPECT_TRUE(Shown("UI Root/Paused"));
  h().Tap(kRoadTap);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.1f);
  for (int i = 0; i < 5; ++i) controller->SendMessage("ChangeScore", 100.0f);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.2f);
  EXPECT_EQ(Label("UI Root/GameMain/Best/Value"), "1000");
}

// The keys: while running "Cancel" pauses and either key drives on; "Submit" turns. After a game
// over "Submit" pays the run's coins and starts again, "Cancel" pays them and leaves for the menu.
TEST_F(GameCarTest, TheKeys) {
  Open();
  h().PressKey(KeyCode::Return);
  EXPECT_FALSE(game()->isPaused);
  h().PressKey(KeyCode::Escape);
  EXPECT_TRUE(game()->isPaused);
  h().PressKey(KeyCode::Escape);
  EXPECT_FALSE(game()->isPaused);
  EXPECT_EQ(driver.Drive(
                2, 30, [&] { h().Step(); }, [&] { h().PressKey(KeyCode::Space); }),
            2);
  EXPECT_TRUE(car()->activeInHierarchy());

  struct Case {
    KeyCode key;
    const char* lands;
  } cases[] = {{KeyCode::Return, "GameCar"}, {KeyCode::Escape, "SelectLittleGameScene"}};
  int purse = Purse();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lands);
    if (SceneManager::ActiveSceneName() != "GameCar") Open();
    if (game()->isPaused) Start();
    for (int i = 0; i < 3; ++i) game()->ChangeScore(100);
    const int coins = game()->coin;
    game()->GameMainOver();
    h().PressKey(c.key);
    if (c.key == KeyCode::Escape) {
      ASSERT_TRUE(ReachesMenu());
    }
    EXPECT_EQ(SceneManager::ActiveSceneName(), c.lands);
    EXPECT_EQ(Purse(), purse + coins);
    if (c.key == KeyCode::Return) {
      ASSERT_NE(game(), nullptr);
      EXPECT_EQ(game()->coin, 1) << "a fresh run";
      EXPECT_TRUE(game()->isPaused);
    } else {
      EXPECT_EQ(Time::timeScale(), 1.0f);
    }
    purse = Purse();
  }
}

// However often the ways out are pressed, the run's coins are paid once, the advertisement
// counter counts the exit once, and the clock is back at normal speed.
TEST_F(GameCarTest, CoinsArePaidOnceOnLeaving) {
  Open();
  Start();
  for (int i = 0; i < 3; ++i) game()->ChangeScore(100);
  ASSERT_TRUE(Tap("UI Root/GameMain/Pause"));
  ASSERT_TRUE(Tap("UI Root/Paused/Back"));
  EXPECT_EQ(Time::timeScale(), 1.0f);
  game()->BackTOSelectGameScene();
  game()->ExitLittleGame();
  game()->GameMainRestart();
  bool advertised = false;
  ASSERT_TRUE(ReachesMenu(&advertised));
  EXPECT_EQ(Purse(), kPurse + 4);
  EXPECT_EQ(LittleGameData::Game_Car_Ads_Num, 1);
  EXPECT_EQ(Time::timeScale(), 1.0f);
}

// The run lengths between corners: a draw between 0 and 5 rounded halves to even, so about 10 %
// have 0 pieces, 20 % each 1 to 4 and 10 % 5.
TEST_F(GameCarTest, StraightRunLengths) {
  Random::InitState(7);
  Open();
  std::map<int, int> lengths;
  const int runs = 600;
  for (int i = 0; i < runs; ++i) {
    game()->createSection(1);  // a corner
    const Vector3 from = game()->nextRoadSection->position();
    game()->createSection(1);  // a straight run
    const Vector3 to = game()->nextRoadSection->position();
    ++lengths[static_cast<int>(std::lround(glm::distance(from, to) / 2))];
  }
  const double expected[6] = {0.1, 0.2, 0.2, 0.2, 0.2, 0.1};
  for (int n = 0; n <= 5; ++n) EXPECT_NEAR(lengths[n] / static_cast<double>(runs), expected[n], 0.045) << n;
  EXPECT_EQ(lengths.size(), 6u);
}
