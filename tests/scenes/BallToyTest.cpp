// The living room's ball as the player plays it, on the real room with the ball granted: a tap
// kicks it, a drag carries it over the floor, a double tap starts head play with the pet; and
// whatever the kicks, it stays on the room's floor. The random push is scripted.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "UI/UIPanelLevel.h"
#include "UI/UIPanelShopButton.h"
#include "UIManager/CameraControl.h"
#include "Util/ToyBall.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "tests/scenes/RoomPanelsFixture.h"

namespace panelstest {
namespace {

using engine::Vector2;
using engine::Vector3;
using State = PetControl::PetState;

class BallToyTest : public RoomPanelsTest {
 protected:
  // The living room on a fresh save, with the pet named, the drag hint seen and the ball granted.
  void SetUp() override {
    RoomPanelsTest::SetUp();
    engine::Prefs::SetInt("GuideDrag", 1);
    engine::Prefs::SetInt("HaveGetBall", 1);
    Enter(1);
    ASSERT_NE(Toy(), nullptr);
    ASSERT_TRUE(Toy()->gameObject()->activeInHierarchy());
    h().Advance(1);  // the ball has settled on the floor
  }

  ToyBall* Toy() { return ToyBall::instance.get(); }
  engine::GameObject* BallObj() { return Toy()->gameObject(); }
  Vector3 BallAt() { return BallObj()->transform()->position(); }
  engine::Rigidbody* Body() { return BallObj()->GetComponent<engine::Rigidbody>(); }
  Vector2 OnBall() { return ScreenOf(BallAt()); }
  CameraControl* RoomCamera() { return CameraControl::Instance.get(); }
  static float DefaultNeed() { return kitchentest::KitchenBarTest::Need(0); }

  // The unit values that make the kick's three draws give (x, y, z).
  static std::vector<double> KickOf(int x, int y, int z) {
    auto unit = [](int v, int lo, int hi) { return (v - lo + 0.5) / (hi - lo); };
    return {unit(x, -10, 10), unit(y, 200, 300), unit(z, 400, 500)};
  }

  // A tap on the ball held for `hold` seconds.
  void TapBall(double hold = 0) {
    h().Press(OnBall());
    h().Step();
    if (hold > 0) h().Advance(hold);
    h().Release(OnBall());
    h().Step();
  }

  // Presses the ball and moves the finger, frame by frame, to where `world` lies on the floor
  // (the camera may pan meanwhile), then lifts it there unless told to hold.
  void DragBallTo(Vector3 world, bool release = true) {
    h().Press(OnBall());
    h().Step();
    for (int i = 0; i < 20; ++i) {
      h().Move(ScreenOf(world));
      h().Step();
    }
    if (release) {
      h().Release(ScreenOf(world));
      h().Step();
    }
  }
};

// Shown after the pet has spawned, the ball still heads to the pet's own head points.
TEST_F(BallToyTest, TheBallHasThePetsHeadPoints) {
  EXPECT_EQ(Toy()->heard_obj.get(), Pet()->transform()->Find("Object/Heard"));
  EXPECT_EQ(Toy()->begin_pos.get(), Pet()->transform()->Find("HeardPosition"));
  EXPECT_NE(Toy()->heard_obj.get(), nullptr);
  EXPECT_NE(Toy()->begin_pos.get(), nullptr);
  EXPECT_EQ(SceneLinks::ballToy.get(), Toy());
  EXPECT_NE(h().Find("Ball/BallShade"), nullptr);
}

// One tap kicks the ball once, with the scripted push, 0.3 s after the touch: the need rises by 5
// and the pet does not run after it. A touch held past the window does nothing at all.
TEST_F(BallToyTest, ATapKicksOnceWithTheScriptedPush) {
  const struct {
    double hold;
    bool kicks;
  } cases[] = {{0.4, false}, {0, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "held " << c.hold);
    const float need = DefaultNeed();
    const Vector3 rest = BallAt();
    engine::Random::Script(KickOf(-7, 250, 480));
    TapBall(c.hold);
    if (c.kicks) {
      h().Advance(0.2);
      EXPECT_TRUE(engine::Approximately(BallAt(), rest)) << "no kick before the tap window has run out";
      EXPECT_FLOAT_EQ(DefaultNeed(), need);
    }
    ASSERT_TRUE(h().RunUntil([&] { return engine::Distance(BallAt(), rest) > 0.05f; }, 0.3) == c.kicks);
    if (!c.kicks) {
      EXPECT_FLOAT_EQ(DefaultNeed(), need);
      continue;
    }
    EXPECT_EQ(Toy()->snap_position, Vector3(-7, 250, 480)) << "the push as drawn";
    // One physics step of the force on a 1 kg ball: 480 N for 0.02 s, toward the back wall.
    const Vector3 v = Body()->velocity();
    EXPECT_NEAR(v.z, 480 * 0.02f, 0.5f);
    EXPECT_NEAR(v.x, -7 * 0.02f, 0.2f);
    EXPECT_FLOAT_EQ(DefaultNeed(), need + 5);
    EXPECT_NE(Pet()->CurrentState, State::ToyBall);
    h().Advance(2);
    EXPECT_FLOAT_EQ(DefaultNeed(), need + 5) << "one kick for one tap";
    engine::Random::ClearScript();
  }
}

// Two taps 0.25 s apart start head play 0.3 s after the second: the pet takes its spot facing
// the ball, the camera locks on the ball, and pet touches are refused. Head play ends on the
// floor, and gives the camera back, the pet idle and facing the player again.
TEST_F(BallToyTest, ADoubleTapPlaysHeadsWithThePet) {
  TapBall();
  h().Advance(0.25 - 2.0 / 60);
  TapBall();
  h().Advance(0.2);
  EXPECT_FALSE(Toy()->Ball_is_Double()) << "decided 0.3 s after the second touch";
  ASSERT_TRUE(h().RunUntil([&] { return Toy()->Ball_is_Double(); }, 0.2));
  EXPECT_EQ(Pet()->CurrentState, State::ToyBall);
  const Vector3 spot = Pet()->transform()->position();
  EXPECT_TRUE(engine::Distance(spot, Vector3(-10.08f, 0.1f, -1.5f)) < 0.15f)
      << spot.x << " " << spot.y << " " << spot.z;
  EXPECT_FALSE(RoomCamera()->CanMoveCamera());
  EXPECT_EQ(RoomCamera()->TargetTrans.get(), BallObj()->transform());
  h().Advance(0.35);
  EXPECT_NEAR(Pet()->transform()->eulerAngles().y, 90, 1);
  EXPECT_NEAR(BallAt().x, -9.351f, 0.3f) << "lifted over the pet";
  EXPECT_GT(BallAt().y, 2.5f);

  ASSERT_TRUE(h().RunUntil([&] { return !Toy()->Ball_is_Double(); }, 10));
  EXPECT_EQ(Pet()->CurrentState, State::Idle);
  EXPECT_TRUE(RoomCamera()->CanMoveCamera());
  EXPECT_EQ(RoomCamera()->TargetTrans.get(), nullptr);
  h().Advance(0.4);
  EXPECT_NEAR(Pet()->transform()->eulerAngles().y, 180, 1);
  EXPECT_FALSE(Body()->isKinematic());
  // Put down where head play ended, it drops there and stays in the room.
  const Vector3 end = BallAt();
  h().Advance(2);
  EXPECT_NEAR(BallAt().y, 0.4f, 0.05f);
  EXPECT_LT(std::abs(BallAt().x - end.x) + std::abs(BallAt().z - end.z), 1.5f) << "not thrown on by the flight";
}

// A kick on the ball flying back from the pet's head sends it to the head again (+1), and the
// head point sends it back out (+1): one each, however many steps the ball spends near the head.
TEST_F(BallToyTest, KicksTowardTheHeadAndBouncesGiveOneEach) {
  Toy()->TouchDoubleClick();
  h().Advance(0.4);
  ASSERT_TRUE(Toy()->Ball_is_Double());
  const float need = DefaultNeed();
  // The player kicks the ball toward the head from the middle of the room.
  BallObj()->transform()->SetPosition({-7.4f, 1.8f, -2.5f});
  Body()->SetIsKinematic(true);
  h().Step();  // the locked camera follows it
  h().Press(OnBall());
  h().Step();
  h().Step();
  EXPECT_TRUE(Toy()->doubleball_is_move);
  EXPECT_FLOAT_EQ(DefaultNeed(), need + 1);
  h().Release(OnBall());
  // It bounces off the head point once, flies out and ends on the floor.
  float most = DefaultNeed(), nearest = 100;
  ASSERT_TRUE(h().RunUntil(
      [&] {
        most = std::max(most, DefaultNeed());
        if (Toy()->doubleball_is_move)
          nearest = std::min(nearest, engine::Distance(BallAt(), Toy()->heard_obj->position()));
        return !Toy()->Ball_is_Double();
      },
      10));
  EXPECT_LE(nearest, 0.5f) << "the ball came by the head point";
  EXPECT_FLOAT_EQ(most, need + 2);
}

// A drag holds the ball at height 0.5 under the finger and stops at the room's limits; the ball
// is handed back to physics on release and rolls down to the floor.
TEST_F(BallToyTest, ADragStopsAtTheLimits) {
  const struct {
    Vector3 to;
    char axis;
    float limit;
  } cases[] = {
      {{4, 0, -2}, 'x', 1.5f}, {{-14, 0, -2}, 'x', -11}, {{-8, 0, 4.9f}, 'z', 4.5f}, {{-8, 0, -7.8f}, 'z', -7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.axis << " " << c.limit);
    DragBallTo(c.to, false);
    EXPECT_TRUE(Toy()->is_move_ball());
    EXPECT_TRUE(Body()->isKinematic());
    EXPECT_NEAR(BallAt().y, 0.5f, 1e-4f);
    EXPECT_NEAR(c.axis == 'x' ? BallAt().x : BallAt().z, c.limit, 1e-4f);
    h().Release(ScreenOf(c.to));
    h().Step();
    EXPECT_FALSE(Toy()->is_move_ball());
    EXPECT_FALSE(Body()->isKinematic());
    h().Advance(1);
    EXPECT_NEAR(BallAt().y, 0.4f, 0.05f) << "back on the floor";
    // Back to the middle for the next case.
    DragBallTo({-8, 0, -2});
    h().Advance(1);
  }
}

// While the shop menu or the level panel is open the ball cannot be dragged, but a tap that
// reaches it still kicks it.
TEST_F(BallToyTest, APanelStopsDragsButNotKicks) {
  for (bool shop : {true, false}) {
    SCOPED_TRACE(shop ? "shop menu" : "level panel");
    ASSERT_TRUE(shop ? OpenShopMenu() : OpenPlayerPanel());
    h().Advance(0.5);
    ASSERT_TRUE(shop ? static_cast<bool>(UIPanelShopButton::is_on) : static_cast<bool>(UIPanelLevel::is_on));
    const Vector3 rest = BallAt();
    const Vector3 target = rest + Vector3(2, 0, 1.5f);
    DragBallTo(target, false);
    EXPECT_FALSE(Toy()->is_move_ball());
    EXPECT_FALSE(Body()->isKinematic());
    EXPECT_GT(engine::Distance(BallAt(), target), 1.5f) << "not carried";
    h().Release(ScreenOf(target));
    h().Advance(1);

    const float need = DefaultNeed();
    const Vector3 before = BallAt();
    engine::Random::Script(KickOf(0, 200, 400));
    TapBall();
    h().Advance(0.5);
    engine::Random::ClearScript();
    EXPECT_FLOAT_EQ(DefaultNeed(), need + 5);
    EXPECT_GT(engine::Distance(BallAt(), before), 0.5f) << "kicked";
    shop ? UIPanelShopButton::Hide() : UIPanelLevel::Hide();
    h().Advance(3);
  }
}

// Kicks of the strongest pushes, and a ball pushed toward the camera, never leave the room's
// floor: the walls stop it, and it is never let behind z -7.5.
TEST_F(BallToyTest, TheBallStaysOnTheFloor) {
  const int pushes[][3] = {{9, 299, 499}, {-10, 299, 499}, {9, 200, 400}, {-10, 200, 400}};
  auto onFloor = [&] {
    const Vector3 p = BallAt();
    return p.x > -17 && p.x < 7 && p.z >= -7.5f - 1e-3f && p.z < 5 && p.y > 0.3f;
  };
  for (const auto& push : pushes) {
    SCOPED_TRACE(::testing::Message() << push[0] << " " << push[1] << " " << push[2]);
    DragBallTo({-5, 0, -2});
    h().Advance(0.5);
    engine::Random::Script(KickOf(push[0], push[1], push[2]));
    TapBall();
    for (int frame = 0; frame < 6 * 60; ++frame) {
      h().Step();
      ASSERT_TRUE(onFloor()) << "frame " << frame << " at " << BallAt().x << " " << BallAt().y << " " << BallAt().z;
    }
    engine::Random::ClearScript();
  }
  Body()->SetVelocity({0, 0, -20});
  for (int frame = 0; frame < 3 * 60; ++frame) {
    h().Step();
    ASSERT_TRUE(onFloor()) << "frame " << frame << " z " << BallAt().z;
  }
}

// In the pet's close-up a double tap leaves the pet and the close-up's camera alone; head play
// still runs, refusing pet touches, and its end leaves the close-up's camera as it was.
TEST_F(BallToyTest, HeadPlayInTheCloseUpLeavesTheCameraAlone) {
  const Vector3 pet = Pet()->transform()->position();
  DragBallTo(pet + Vector3(-1.2f, 0, -0.8f));
  h().Advance(1);
  Pet()->Enter_Interactive();
  h().Advance(1);
  ASSERT_EQ(Pet()->CurrentState, State::Interactive);
  ASSERT_FALSE(RoomCamera()->CanMoveCamera());
  const Vector2 onBall = OnBall();
  ASSERT_TRUE(onBall.x > 0 && onBall.x < 480 && onBall.y > 0 && onBall.y < 800) << "the ball is in view";
  TapBall();
  h().Advance(0.1);
  TapBall();
  ASSERT_TRUE(h().RunUntil([&] { return Toy()->Ball_is_Double(); }, 0.5));
  EXPECT_EQ(Pet()->CurrentState, State::Interactive);
  EXPECT_EQ(RoomCamera()->TargetTrans.get(), nullptr) << "not locked on the ball";
  ASSERT_TRUE(h().RunUntil([&] { return !Toy()->Ball_is_Double(); }, 10));
  EXPECT_EQ(Pet()->CurrentState, State::Interactive);
  EXPECT_FALSE(RoomCamera()->CanMoveCamera()) << "the close-up still holds the camera";
}

// Told to stop (as the furniture shop does before it puts the ball away), the ball ends head play
// or a drag at once and drops from where it is: the camera pans again and the pet is idle.
TEST_F(BallToyTest, StopPlayPutsTheBallDownAtOnce) {
  for (bool headPlay : {true, false}) {
    SCOPED_TRACE(headPlay ? "head play" : "drag");
    if (!headPlay) Fresh();  // the ball back at its first place, clear of the interface
    if (headPlay) {
      TapBall();
      h().Advance(0.2);
      TapBall();
      ASSERT_TRUE(h().RunUntil([&] { return Toy()->Ball_is_Double(); }, 0.5));
      h().Advance(0.15);  // in the middle of the lift
    } else {
      DragBallTo({-6, 0, -1}, false);
      ASSERT_TRUE(Toy()->is_move_ball());
    }
    const Vector3 at = BallAt();
    ASSERT_GT(at.y, 0.45f);
    SceneLinks::ballToy->StopPlay();
    EXPECT_FALSE(Toy()->Ball_is_Double());
    EXPECT_FALSE(Toy()->is_move_ball());
    EXPECT_FALSE(Body()->isKinematic());
    EXPECT_TRUE(RoomCamera()->CanMoveCamera());
    EXPECT_NE(Pet()->CurrentState, State::ToyBall);
    if (!headPlay) h().Release(ScreenOf({-6, 0, -1}));
    h().Advance(1.5);
    EXPECT_NEAR(BallAt().y, 0.4f, 0.05f) << "dropped to the floor";
    EXPECT_LT(std::abs(BallAt().x - at.x) + std::abs(BallAt().z - at.z), 1.0f) << "where it was";
  }
}

}  // namespace
}  // namespace panelstest
