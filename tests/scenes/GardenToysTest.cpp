// The garden's toys on the real garden: the frisbee thrown, fetched and put back at the bottom of
// the screen, and the heading-ball rally with its payment, its doubling by an advertisement and
// its taps, each as a player plays them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ads/MobileAdsManager.h"
#include "PetRoomFixture.h"
#include "UI/UIpanelAlerm.h"
#include "Util/MoveItemBall.h"
#include "Util/ToyFrisbee.h"
#include "engine/ads/AdScript.h"
#include "engine/ads/StandInAdService.h"
#include "engine/ads/StandInVideoAdService.h"
#include "engine/device/Screen.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/HarnessUi.h"
#include "engine/ui/widgets/UILabel.h"

namespace pettest {
namespace {

using engine::AdScript;
using State = PetControl::PetState;

constexpr const char* kVideo = "rewardedVideoZone";
constexpr const char* kRewarded = "standin-rewarded";
constexpr const char* kCoins = "GameData_current_coin";

class GardenToysTest : public PetRoomTest {
 protected:
  void SetUp() override {
    PetRoomTest::SetUp();
    engine::Prefs::SetInt("GuideDrag", 1);
    ads().ScriptInit({AdScript::Init::Complete, 0.0});
    ads().SetDefaultLoad({AdScript::Load::Ad, 0.0});
    video().ScriptInit({AdScript::Init::Complete, 0.0});
    video().SetDefaultLoad({AdScript::Load::Ad, 0.0});
  }
  engine::StandInAdService& ads() { return engine::StandInAdService::Get(); }
  engine::StandInVideoAdService& video() { return engine::StandInVideoAdService::Get(); }

  ToyFrisbee* Frisbee() { return ToyFrisbee::instance.get(); }
  MoveItemBall* Game() { return MoveItemBall::Instance.get(); }
  Vector3 Ball() { return Game()->transform()->position(); }
  int Coins() { return engine::Prefs::GetInt(kCoins, -1); }
  bool Shown(const char* path) {
    GameObject* go = h.Find(path);
    return go && go->activeInHierarchy();
  }

  // The ball's collider is the first thing on its layer under the screen point.
  bool OnBall(Vector2 p) {
    engine::RaycastHit hit;
    return engine::Physics::Raycast(Cam()->ScreenPointToRay(p), hit, 800, engine::LayerMask::GetMask({"Item"})) &&
           hit.gameObject()->name == "Ball";
  }
  // Drags the frisbee up the screen by `lift` pixels and lets go.
  void Throw(float lift) {
    const Vector2 at = ScreenOf(Frisbee()->transform()->position());
    h.Drag(at, at + Vector2(0, lift), 12);
  }

  // The rally's flights run shorter than the garden's own, so that long rallies stay quick; the
  // rules do not depend on the length of a leg.
  void QuickLegs() {
    Game()->time = 0.5f;
    Game()->g = -10;
  }
  // Taps the resting ball, waits for the pet to stand ready and launches the first ball.
  void StartRally() {
    h.Tap(ScreenOf(Ball()));
    ASSERT_TRUE(Game()->IsReady);
    ASSERT_TRUE(h.RunUntil([&] { return Pet()->CanTopBall; }, 10));
    h.Tap(ScreenOf(Ball()));
    ASSERT_TRUE(Game()->IsMove);
  }
  // Waits for the headed ball to come back into the tap window.
  bool BallInWindow() {
    return h.RunUntil([&] { return Game()->IsBack && Ball().z <= 95.8f; }, 10);
  }
  // A rally of `returns` returns, then the miss that ends it.
  void PlayRally(int returns) {
    StartRally();
    for (int i = 0; i < returns; ++i) {
      ASSERT_TRUE(BallInWindow()) << "return " << i;
      h.Tap(ScreenOf(Ball()));
      ASSERT_EQ(Game()->CurrenTime, i + 1);
    }
    ASSERT_TRUE(h.RunUntil([&] { return !Game()->IsReady; }, 10));
  }
  // One rally of `returns` returns on the garden, from the start tap to the coins taken.
  void CheckRallyPays(int returns, int coins) {
    SCOPED_TRACE(returns);
    h.Restart();
    StartGarden();
    QuickLegs();
    UIpanelAlerm* bubbles = UIpanelAlerm::instance.get();
    h.Tap(ScreenOf(Ball()));
    EXPECT_FALSE(Hud()->_game_obj->activeSelf());
    EXPECT_TRUE(bubbles->RewardProgress->activeSelf());
    EXPECT_FLOAT_EQ(bubbles->Progress->fillAmount(), 0);
    EXPECT_EQ(Pet()->CurrentState, State::ToyTopBall);
    EXPECT_FALSE(CameraControl::Instance->CanMoveCamera());
    ASSERT_TRUE(h.RunUntil([&] { return Pet()->CanTopBall; }, 10));
    h.Tap(ScreenOf(Ball()));
    for (int i = 0; i < returns; ++i) {
      ASSERT_TRUE(BallInWindow()) << "return " << i;
      h.Tap(ScreenOf(Ball()));
      ASSERT_EQ(Game()->CurrenTime, i + 1);
    }
    EXPECT_FLOAT_EQ(bubbles->Progress->fillAmount(), std::min(returns / 20.0f, 1.0f));
    ASSERT_TRUE(h.RunUntil([&] { return !Game()->IsReady; }, 10));
    EXPECT_TRUE(Hud()->_game_obj->activeSelf());
    EXPECT_FALSE(bubbles->RewardProgress->activeSelf());
    EXPECT_EQ(Pet()->CurrentState, State::Idle);
    EXPECT_TRUE(CameraControl::Instance->CanMoveCamera());
    EXPECT_EQ(Shown("UI Root/RallyEffect"), coins > 0);
    if (coins > 0) {
      EXPECT_EQ(Game()->CoinNumber->text(), "+ " + std::to_string(coins));
    }
    h.Advance(4.9);
    EXPECT_FALSE(Shown("UI Root/RallyEnd"));
    h.Advance(0.2);
    EXPECT_EQ(Shown("UI Root/RallyEnd"), coins > 0);
    EXPECT_FALSE(Shown("UI Root/RallyEffect"));
    EXPECT_EQ(Coins(), 0) << "nothing is paid before the player chooses";
    if (coins > 0) {
      ASSERT_TRUE(engine::testing::TapWidget(h, "UI Root/RallyEnd/Take"));
      EXPECT_FALSE(Shown("UI Root/RallyEnd"));
    }
    h.Advance(1);
    EXPECT_EQ(Coins(), coins);
    // The ball lies at rest again, ready for the next rally.
    EXPECT_LT(engine::Distance(Ball(), Game()->BallIdle->position()), 0.5f);
  }

  enum class Ready { Video, Ad, Neither };
  // A rally of 8 returns doubled from the end panel with `ready` loaded and every show ending
  // as `show`; `coins` are what the player holds after.
  void CheckDoubling(Ready ready, AdScript::Show show, int coins) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(ready) << " " << static_cast<int>(show));
    h.Restart();
    if (ready != Ready::Video) video().ScriptLoad(kVideo, {AdScript::Load::Nothing, 0.0});
    if (ready != Ready::Ad) ads().ScriptLoad(kRewarded, {AdScript::Load::Nothing, 0.0});
    video().ScriptShow(kVideo, show);
    ads().ScriptShow(kRewarded, show);
    StartGarden();
    QuickLegs();
    PlayRally(8);
    h.Advance(5.1);
    ASSERT_TRUE(Shown("UI Root/RallyEnd"));
    ASSERT_TRUE(engine::testing::TapWidget(h, "UI Root/RallyEnd/Double"));
    h.Advance(3);
    if (ready == Ready::Ad) {
      ASSERT_TRUE(h.RunUntil([&] { return MobileAdsManager::Instance->RewardAdClosed.Count() == 0; }, 10));
      h.Advance(1);
    }
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Shown("UI Root/RallyEnd"), coins == 0);
    EXPECT_EQ(video().Shows().empty(), ready != Ready::Video);
  }

  // The garden with the advertisements loaded, every need at 50 and no coins.
  void StartGarden() {
    engine::Prefs::SetInt(kCoins, 0);
    StartRoom("OutDoorScene");
    ASSERT_NE(Frisbee(), nullptr);
    ASSERT_NE(Game(), nullptr);
  }
};

// A throw flies away from the camera; once it has flown 2 units the pet runs after it (happier by
// 5), picks it up, carries it in its mouth to the bottom of the screen and drops it there, resting
// on the grass, and goes back to idling. The throw gives the room camera its panning back.
TEST_F(GardenToysTest, AThrownFrisbeeIsFetchedBackToTheBottomOfTheScreen) {
  StartGarden();
  ASSERT_EQ(Pet()->CurrentState, State::Idle);
  const Vector3 rest = Frisbee()->transform()->position();
  const float happy = Saved("PetData_pet_data_happy");
  Throw(220);
  EXPECT_TRUE(Frisbee()->is_flay);
  EXPECT_TRUE(CameraControl::Instance->CanMoveCamera());
  ASSERT_TRUE(h.RunUntil([&] { return Pet()->CurrentState == State::ToyFrisbee; }, 3));
  EXPECT_TRUE(Frisbee()->is_flay) << "the pet is sent before the frisbee lands";
  EXPECT_GE(engine::Distance(Frisbee()->transform()->position(), Frisbee()->begin_flay_pos), 2);
  EXPECT_NEAR(Saved("PetData_pet_data_happy"), happy + 5, 0.01f);
  ASSERT_TRUE(h.RunUntil([&] { return !Frisbee()->is_flay; }, 6));
  EXPECT_GT(Frisbee()->transform()->position().z, rest.z + 4) << "it flew away from the camera";
  ASSERT_TRUE(h.RunUntil([&] { return Pet()->Frisbee->activeSelf(); }, 20)) << "picked up";
  EXPECT_LT(Frisbee()->transform()->position().y, -5) << "out of sight while carried";
  ASSERT_TRUE(h.RunUntil([&] { return Pet()->CurrentState == State::Idle; }, 20));
  EXPECT_FALSE(Pet()->Frisbee->activeSelf());
  const Vector3 back = Frisbee()->GetBackPosition();
  const Vector3 now = Frisbee()->transform()->position();
  EXPECT_NEAR(now.x, back.x, 0.01f);
  EXPECT_NEAR(now.z, back.z, 0.01f);
  EXPECT_NEAR(now.y, Frisbee()->distance_y, 0.001f);
  EXPECT_NEAR(ScreenOf(now).y, engine::Screen::height() / 8.0f, 25) << "near the bottom of the screen";
  EXPECT_LT(engine::Distance(Pet()->transform()->position(), Vector3(back.x, 0, back.z)), 1.5f);
  // And it can be thrown again from there.
  Throw(220);
  EXPECT_TRUE(Frisbee()->is_flay);
}

// A throw let go at the resting height lands at once: only the throw sound, no fetch.
TEST_F(GardenToysTest, AFrisbeeNeverLiftedLandsAtOnceAndThePetStays) {
  StartGarden();
  const Vector3 rest = Frisbee()->transform()->position();
  const Vector2 at = ScreenOf(rest);
  h.Drag(at, at + Vector2(40, -30), 8);  // sideways and down: it slides but never rises
  h.Step(2);
  EXPECT_FALSE(Frisbee()->is_flay);
  EXPECT_NEAR(Frisbee()->transform()->position().y, Frisbee()->distance_y, 0.001f);
  h.Advance(2);
  EXPECT_NE(Pet()->CurrentState, State::ToyFrisbee);
}

// A pet that cannot fetch (it went into its close-up while the frisbee flew) is not sent; the
// frisbee lands and is put down at the return point by itself, and the close-up goes on.
TEST_F(GardenToysTest, AFetchThePetRefusesPutsTheFrisbeeBackByItself) {
  StartGarden();
  Throw(220);
  ASSERT_TRUE(Frisbee()->is_flay);
  Pet()->Enter_Interactive();  // the player has tapped the pet
  ASSERT_EQ(Pet()->CurrentState, State::Interactive);
  ASSERT_TRUE(h.RunUntil([&] { return !Frisbee()->is_flay; }, 8));
  EXPECT_EQ(Pet()->CurrentState, State::Interactive);
  const Vector3 back = Frisbee()->GetBackPosition();
  EXPECT_NEAR(Frisbee()->transform()->position().z, back.z, 0.01f);
  EXPECT_NEAR(Frisbee()->transform()->position().y, Frisbee()->distance_y, 0.001f);
  // In the close-up the frisbee cannot be dragged.
  Throw(220);
  EXPECT_FALSE(Frisbee()->is_flay);
}

// The furniture shop's stop ends a flight at once, the frisbee put down at the return point,
// and no pet is sent after it.
TEST_F(GardenToysTest, StopPlayPutsAFlyingFrisbeeDownAtOnce) {
  StartGarden();
  Throw(220);
  h.Advance(0.3);
  ASSERT_TRUE(Frisbee()->is_flay);
  SceneLinks::frisbeeToy->StopPlay();
  EXPECT_FALSE(Frisbee()->is_flay);
  EXPECT_NEAR(Frisbee()->transform()->position().z, Frisbee()->GetBackPosition().z, 0.01f);
  h.Advance(3);
  EXPECT_NE(Pet()->CurrentState, State::ToyFrisbee);
}

// A rally hides the HUD and the bubbles and shows the reward bar, which fills by one return of 20;
// the miss ends it and brings them back. It pays nothing below 8 returns, 10 coins from 8 and 20
// from 18 (the bar stays full past 20), with "+ 10" or "+ 20", and only when the player takes
// them from the end panel 5 s later: once.
TEST_F(GardenToysTest, ARallyPaysNothingBelowEightReturnsAndTenFromEight) {
  for (auto [returns, coins] : std::vector<std::pair<int, int>>{{7, 0}, {8, 10}, {17, 10}})
    CheckRallyPays(returns, coins);
}

// The same from 18 returns on, which pay 20, past the 20 that fill the bar.
TEST_F(GardenToysTest, ARallyPaysTwentyFromEighteenReturns) {
  for (auto [returns, coins] : std::vector<std::pair<int, int>>{{18, 20}, {22, 20}}) CheckRallyPays(returns, coins);
}

// Doubling by the rewarded video pays twice the coins however the video ends, a failure to show
// included.
TEST_F(GardenToysTest, TheDoublingByVideoPaysTwiceHoweverTheVideoEnds) {
  for (AdScript::Show show : {AdScript::Show::Complete, AdScript::Show::CloseEarly, AdScript::Show::FailToShow,
                              AdScript::Show::Indeterminate})
    CheckDoubling(Ready::Video, show, 20);
}

// Without a ready video the first service's rewarded ad doubles only when its reward was earned;
// closed early it pays nothing and the panel stays open; with nothing ready the button does nothing.
TEST_F(GardenToysTest, TheDoublingByTheFirstServicePaysOnlyWithTheReward) {
  CheckDoubling(Ready::Ad, AdScript::Show::Complete, 20);
  CheckDoubling(Ready::Ad, AdScript::Show::CloseEarly, 0);
  CheckDoubling(Ready::Neither, AdScript::Show::Complete, 0);
}

// A rally cannot start while the pet is in its close-up or fetching the frisbee, while the last
// rally's payment waits, or from a tap on the interface; in any other state the pet leaves what
// it was doing. The second tap before the pet stands ready launches nothing.
TEST_F(GardenToysTest, ARallyStartsOnlyWhenThePetAndTheLastPaymentAllowIt) {
  StartGarden();
  QuickLegs();
  Pet()->Enter_Interactive();  // the player has tapped the pet
  ASSERT_EQ(Pet()->CurrentState, State::Interactive);
  ASSERT_TRUE(OnBall(ScreenOf(Ball())));
  h.Tap(ScreenOf(Ball()));
  EXPECT_FALSE(Game()->IsReady);
  h.Restart();
  StartGarden();
  QuickLegs();
  Throw(220);
  ASSERT_TRUE(h.RunUntil([&] { return Pet()->CurrentState == State::ToyFrisbee; }, 3));
  ASSERT_TRUE(OnBall(ScreenOf(Ball())));
  h.Tap(ScreenOf(Ball()));
  EXPECT_FALSE(Game()->IsReady);
  EXPECT_TRUE(Hud()->_game_obj->activeSelf()) << "refused before anything is set up";
  ASSERT_TRUE(h.RunUntil([&] { return Pet()->CurrentState == State::Idle; }, 30));

  // Walking: the pet leaves its walk for the rally. The tap before it stands ready launches nothing.
  Pet()->Enter_Move(Pet()->transform()->position() + Vector3(2, 0, 2), 0);
  h.Tap(ScreenOf(Ball()));
  ASSERT_TRUE(Game()->IsReady);
  EXPECT_EQ(Pet()->CurrentState, State::ToyTopBall);
  h.Step(3);
  ASSERT_FALSE(Pet()->CanTopBall);
  h.Tap(ScreenOf(Ball()));
  EXPECT_FALSE(Game()->IsMove);
  ASSERT_TRUE(h.RunUntil([&] { return Pet()->CanTopBall; }, 10));
  h.Tap(ScreenOf(Ball()));
  EXPECT_TRUE(Game()->IsMove);
  for (int i = 0; i < 8; ++i) {
    ASSERT_TRUE(BallInWindow());
    h.Tap(ScreenOf(Ball()));
  }
  ASSERT_TRUE(h.RunUntil([&] { return !Game()->IsReady; }, 10));
  // The payment waits: a tap on the resting ball starts nothing, before and after the end panel.
  h.Advance(1);
  h.Tap(ScreenOf(Ball()));
  EXPECT_FALSE(Game()->IsReady);
  h.Advance(4.5);
  ASSERT_TRUE(Shown("UI Root/RallyEnd"));
  ASSERT_TRUE(engine::testing::TapWidget(h, "UI Root/RallyEnd/Take"));
  h.Advance(1);
  h.Tap(ScreenOf(Ball()));
  EXPECT_TRUE(Game()->IsReady);
}

// A return tapped above world z 96 is ignored, and the ring shows only once the ball has passed
// z 96; missing the return ends the rally.
TEST_F(GardenToysTest, AReturnTappedBeforeTheWindowIsIgnored) {
  StartGarden();
  StartRally();
  ASSERT_TRUE(h.RunUntil([&] { return Game()->IsBack; }, 10));
  ASSERT_TRUE(h.RunUntil([&] { return Ball().z < 97.5f; }, 10));
  EXPECT_FALSE(Game()->Circle->activeSelf());
  h.Tap(ScreenOf(Ball()));
  EXPECT_EQ(Game()->CurrenTime, 0);
  EXPECT_TRUE(Game()->IsBack);
  ASSERT_TRUE(h.RunUntil([&] { return Ball().z <= 95.9f; }, 10));
  EXPECT_TRUE(Game()->Circle->activeSelf());
  ASSERT_TRUE(h.RunUntil([&] { return !Game()->IsReady; }, 10));
  EXPECT_EQ(Game()->CurrenTime, 0);
}

// No tap is lost at 60 frames a second, though one frame in six runs no physics step: over 600
// frames, every return is tapped once at a frame that moves one along each time, and every tap
// counts.
TEST_F(GardenToysTest, NoTapIsLostOver600Frames) {
  StartGarden();
  Game()->time = 0.5f;
  StartRally();
  int taps = 0, frames = 0, offset = 0;
  while (frames < 600) {
    while (!(Game()->IsBack && Ball().z <= 95.9f) && frames < 600) {
      h.Step();
      ++frames;
    }
    if (frames >= 600) break;
    for (int i = 0; i < offset % 4; ++i, ++frames) h.Step();
    ++offset;
    h.Tap(ScreenOf(Ball()));
    frames += 2;
    ++taps;
    ASSERT_TRUE(Game()->IsReady) << "tap " << taps << " was lost";
    ASSERT_EQ(Game()->CurrenTime, taps);
  }
  EXPECT_GE(taps, 10);
}

// A flight time or a target of returns that is not above 0 cannot be played: the room start logs
// it and the ball starts no rally, so nothing divides by it.
TEST_F(GardenToysTest, AGameWithoutFlightTimeOrTargetIsLoggedAndOff) {
  const struct {
    float time;
    int target;
  } cases[] = {{0, 20}, {-1, 20}, {3, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.time << " s, " << c.target);
    h.Restart();
    SaveEveryNeed(50);
    ASSERT_TRUE(content::StartAt("OutDoorScene"));
    h.Step();
    ASSERT_NE(Game(), nullptr);
    Game()->time = c.time;
    Game()->MaxTime = c.target;
    h.Advance(3);
    EXPECT_TRUE(h.Log().Contains("[MoveItemBall] a flight of "));
    h.Tap(ScreenOf(Ball()));
    h.Advance(0.5);
    EXPECT_FALSE(Game()->IsReady);
    EXPECT_NE(Pet()->CurrentState, State::ToyTopBall);
  }
}

}  // namespace
}  // namespace pettest
