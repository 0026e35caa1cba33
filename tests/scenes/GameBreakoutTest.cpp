// The breakout game on its real scene, played on the fixed step: the first tap off the interface
// launching the ball toward the tapped point, bounces within the speed band, blocks scored with
// the combo and counted gone once out of sight, the win that pays and the loss that does not,
// the power-ups (slow motion, paddle size, an extra ball), the best score and the process-wide
// values that outlive a reload, and the ways out.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "LittleGame/GameBreakout/Ball.h"
#include "LittleGame/GameBreakout/Block.h"
#include "LittleGame/GameBreakout/ChangeSpeed.h"
#include "LittleGame/GameBreakout/GameBreakManager.h"
#include "LittleGame/GameBreakout/Paddle.h"
#include "LittleGame/GameBreakout/PlaySoundOnHit_Pitch.h"
#include "LittleGame/GameBreakout/PowerUpBase.h"
#include "LittleGame/LittleGameData.h"
#include "LittleGameSceneFixture.h"
#include "engine/ads/AdPlaceholder.h"
#include "engine/ads/AdScript.h"
#include "engine/ads/StandInAdService.h"
#include "engine/ads/StandInVideoAdService.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/HarnessUi.h"
#include "engine/time/Time.h"
#include "engine/ui/widgets/UILabel.h"

namespace {

using namespace engine;
using Game = GameBreakManager;
using State = GameBreakManager::GameState;

constexpr float kPlaneY = 0.5f;
// A direction bent to the least share along z: (0.9, 0, 0.1).
const float kBentLength = std::sqrt(0.9f * 0.9f + 0.1f * 0.1f);
const float kBentShare = 0.1f / kBentLength;

class GameBreakoutTest : public littlegame::LittleGameSceneTest {
 protected:
  // The scene after its first frame.
  void Open() {
    h().Load("GameBreakout");
    h().Step();
    ASSERT_NE(game(), nullptr);
    ASSERT_EQ(game()->currentState, State::NotStarted);
  }
  static Game* game() { return Game::instance.get(); }
  static std::vector<Ball*> Balls() { return Object::FindObjectsOfType<Ball>(); }
  static Ball* TheBall() {
    auto balls = Balls();
    return balls.empty() ? nullptr : balls.front();
  }
  static Rigidbody* Body(Ball* b) { return b->GetComponent<Rigidbody>(); }
  static GameObject* Paddle() { return GameObject::Find("Paddle"); }
  static Block* BlockAt(int row, int column) {
    GameObject* go = GameObject::Find("Blocks/Block_" + std::to_string(row) + "_" + std::to_string(column));
    return go ? go->GetComponent<Block>() : nullptr;
  }
  static Vector2 ScreenOf(Vector3 world) {
    const Vector3 p = Camera::main()->WorldToScreenPoint(world);
    return {p.x, p.y};
  }
  // The first tap, on the field at (x, z).
  void Launch(float x = 0, float z = 0) {
    h().Tap(ScreenOf({x, kPlaneY, z}));
    ASSERT_EQ(game()->currentState, State::Playing);
  }
  // Puts the ball at a place with a velocity, as a bounce would have sent it there.
  static void Send(Ball* ball, Vector3 position, Vector3 velocity) {
    ball->transform()->SetPosition(position);
    Body(ball)->SetVelocity(velocity);
  }
  // Sends the ball straight up into a block from just below it and waits until the block has
  // taken the hit.
  void Hit(Block* block) {
    ASSERT_NE(block, nullptr);
    ASSERT_NE(TheBall(), nullptr);
    const Vector3 p = block->transform()->position();
    Send(TheBall(), {p.x, kPlaneY, p.z - 1.8f}, {0, 0, 25});
    Collider* collider = block->GetComponent<Collider>();
    ASSERT_TRUE(h().RunUntil([&] { return !collider->enabled(); }, 1)) << block->gameObject()->name;
  }
  static std::string Label(const Ref<UILabel>& label) { return label.get()->text(); }
  static bool Shown(const Ref<GameObject>& panel) { return panel.get()->activeInHierarchy(); }
  // A copy of a power-up's template, falling from `dz` above the paddle's centre, `dx` aside.
  PowerUpBase* Drop(const std::string& name, float dx, float dz = 3) {
    GameObject* original = h().Find("Templates/" + name);
    EXPECT_NE(original, nullptr) << name;
    if (!original) return nullptr;
    const Vector3 at = Paddle()->transform()->position() + Vector3(dx, 0, dz);
    return Object::Instantiate(original, at, Quaternion(1, 0, 0, 0))->GetComponent<PowerUpBase>();
  }
  static float Speed(Ball* b) { return glm::length(Body(b)->velocity()); }
  static float ZShare(Ball* b) { return std::fabs(Body(b)->velocity().z) / Speed(b); }
};

}  // namespace

// A press on the interface does not launch the ball; the first press off it launches it at the
// lowest speed toward the tapped point on the field, and leaves the paddle where it was.
TEST_F(GameBreakoutTest, FirstTapOffTheInterfaceLaunchesTowardThePoint) {
  Open();
  auto score = engine::testing::WidgetScreenPoint(h(), "UI Root/GameMain/Score/Value");
  ASSERT_TRUE(score.has_value());
  h().Tap(*score);
  EXPECT_EQ(game()->currentState, State::NotStarted);
  EXPECT_FALSE(TheBall()->hasBeenLaunched);
  EXPECT_EQ(Label(game()->FeedbackText), game()->GameNotStartedText);

  Open();
  const Vector3 from = TheBall()->transform()->position();
  const Vector3 target(12, kPlaneY, 4);
  h().Press(ScreenOf(target));
  h().Step();
  EXPECT_EQ(game()->currentState, State::Playing);
  EXPECT_TRUE(TheBall()->hasBeenLaunched);
  EXPECT_EQ(Label(game()->FeedbackText), "");
  const Vector3 v = Body(TheBall())->velocity();
  EXPECT_NEAR(glm::length(v), 25, 0.01f);
  EXPECT_GT(glm::dot(glm::normalize(v), glm::normalize(target - from)), 0.999f);
  h().Step(5);
  EXPECT_FLOAT_EQ(Paddle()->transform()->position().x, 0) << "the launching press does not move the paddle";
  h().Release(ScreenOf(target));
  h().Step();
  // From the next press on, the paddle follows the finger.
  h().Press(ScreenOf({-8, kPlaneY, -22}));
  h().Step();
  EXPECT_NEAR(Paddle()->transform()->position().x, -8, 0.01f);
  h().Move(ScreenOf({-30, kPlaneY, -22}));
  h().Step();
  EXPECT_NEAR(Paddle()->transform()->position().x, -19.25f, 1e-4f);
}

// The walls and the paddle send the ball back at a speed within 25..30.
TEST_F(GameBreakoutTest, BouncesOffWallsAndPaddleWithinTheSpeedBand) {
  struct Case {
    const char* wall;
    Vector3 from, velocity;
    int axis;  // the component that must turn round
  };
  const Case cases[] = {
      {"right wall", {18, kPlaneY, -5}, {20, 0, -15}, 0},
      {"left wall", {-18, kPlaneY, -5}, {-20, 0, -15}, 0},
      {"top wall", {0, kPlaneY, 26}, {3, 0, 25}, 2},
      {"paddle", {0, kPlaneY, -17}, {2, 0, -25}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wall);
    Open();
    Launch(0, 0);
    Ball* ball = TheBall();
    Send(ball, c.from, c.velocity);
    const float before = c.velocity[c.axis];
    ASSERT_TRUE(h().RunUntil([&] { return Body(ball)->velocity()[c.axis] * before < 0; }, 1));
    EXPECT_GE(Speed(ball), 25 - 0.01f);
    EXPECT_LE(Speed(ball), 30 + 0.01f);
  }
}

// A game played for a while with the paddle under the ball: at every frame's end the ball runs
// at least a tenth of its direction along z, and within the speed band, but for the frame of a
// bend: the bent direction (0.9, 0.1) is 0.906 long, so that frame runs a little slower.
TEST_F(GameBreakoutTest, PlayKeepsTheBallWithinTheBand) {
  Open();
  Launch(-5, 10);
  const float paddleZ = Paddle()->transform()->position().z;
  h().Press(ScreenOf({TheBall()->transform()->position().x, kPlaneY, paddleZ}));
  int paddleBounces = 0;
  float lastVz = Body(TheBall())->velocity().z;
  for (int frame = 0; frame < 600 && game()->currentState == State::Playing; ++frame) {
    Ball* ball = TheBall();
    ASSERT_NE(ball, nullptr) << "the paddle under the ball keeps it";
    h().Move(ScreenOf({ball->transform()->position().x, kPlaneY, paddleZ}));
    h().Step();
    if (!(ball = TheBall())) continue;
    const bool bent = std::fabs(ZShare(ball) - kBentShare) < 1e-3f;
    ASSERT_GE(Speed(ball), (bent ? 25 * kBentLength : 25) - 0.01f) << frame;
    ASSERT_LE(Speed(ball), 30 + 0.01f) << frame;
    ASSERT_GE(ZShare(ball), 0.1f - 1e-4f) << frame;
    const float vz = Body(ball)->velocity().z;
    if (lastVz < 0 && vz > 0 && ball->transform()->position().z < paddleZ + 3) ++paddleBounces;
    lastVz = vz;
  }
  EXPECT_GE(paddleBounces, 1);
  EXPECT_GT(game()->score, 0);
}

// A ball running almost along x is bent to at least 0.1 of its direction along z at the next
// frame; one brought to rest is set moving again.
TEST_F(GameBreakoutTest, BendsAndRestartsTheBall) {
  Open();
  Launch(0, 0);
  Ball* ball = TheBall();
  Send(ball, {0, kPlaneY, 0}, {27, 0, 0.4f});
  h().Step();
  EXPECT_GE(ZShare(ball), 0.1f);
  EXPECT_GT(Body(ball)->velocity().z, 0);
  h().Step();
  EXPECT_GE(Speed(ball), 25 - 0.01f) << "back in the band a frame after the bend";

  Send(ball, {0, kPlaneY, 0}, {-20, 0, -0.5f});
  h().Step();
  EXPECT_GE(ZShare(ball), 0.1f);
  EXPECT_LT(Body(ball)->velocity().z, 0);
  EXPECT_LT(Body(ball)->velocity().x, 0);

  Send(ball, {0, kPlaneY, 0}, {0, 0, 0});
  h().Step();
  EXPECT_GT(Speed(ball), 20);
  h().Step();
  EXPECT_GE(Speed(ball), 25 - 0.01f);
}

// A hit block scores with the combo (5, 5, 10, ...), is hit once, and counts as gone once it is
// out of sight: vanished in place, or fallen out of the view. Touching the paddle ends the combo.
TEST_F(GameBreakoutTest, HitBlocksScoreWithTheComboAndCountGoneOutOfSight) {
  Open();
  Launch(0, 0);
  Block* vanishing = BlockAt(0, 0);
  ASSERT_FALSE(vanishing->FallDown);
  Hit(vanishing);
  EXPECT_EQ(game()->score, 5);
  EXPECT_EQ(Label(game()->label_score), "5");
  EXPECT_FALSE(vanishing->BlockIsDestroyed) << "it wobbles first";
  ASSERT_TRUE(h().RunUntil([&] { return vanishing->BlockIsDestroyed; }, 1));
  EXPECT_FALSE(vanishing->GetComponent<Renderer>()->enabled());

  Block* falling = BlockAt(1, 0);
  ASSERT_TRUE(falling->FallDown);
  Hit(falling);
  EXPECT_EQ(game()->score, 10);
  const float z0 = falling->transform()->position().z;
  ASSERT_TRUE(h().RunUntil([&] { return falling->BlockIsDestroyed; }, 4));
  EXPECT_LT(falling->transform()->position().z, z0 - 20) << "it fell out of the view";
  EXPECT_TRUE(falling->GetComponent<Renderer>()->enabled());

  Hit(BlockAt(0, 2));
  EXPECT_EQ(game()->score, 20);
  EXPECT_EQ(Game::touch_count, 3);

  // Down onto the paddle: the combo starts again.
  Send(TheBall(), {0, kPlaneY, -17}, {0, 0, -25});
  ASSERT_TRUE(h().RunUntil([&] { return !Game::is_touched; }, 1));
  EXPECT_EQ(Game::touch_count, 0);
  Hit(BlockAt(0, 3));
  EXPECT_EQ(game()->score, 25);
  EXPECT_EQ(game()->currentState, State::Playing);
}

// Every block gone wins: the win panel alone, the game's coins (one per power-up block) paid into
// the purse, the best score saved.
TEST_F(GameBreakoutTest, AllBlocksGoneWinsAndPays) {
  Open();
  Launch(0, 0);
  const int blocks = static_cast<int>(game()->allBlocks.size());
  ASSERT_EQ(blocks, 48);
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 8; ++c) {
      SCOPED_TRACE("block " + std::to_string(r) + "_" + std::to_string(c));
      Hit(BlockAt(r, c));
      ASSERT_EQ(game()->currentState, State::Playing);
    }
  EXPECT_EQ(game()->coin, 8);
  EXPECT_EQ(Purse(), kPurse) << "nothing is paid before the win";
  ASSERT_TRUE(h().RunUntil([&] { return game()->currentState == State::Completed; }, 6));
  EXPECT_EQ(Purse(), kPurse + 8);
  EXPECT_TRUE(Shown(game()->_objwin));
  EXPECT_FALSE(Shown(game()->_objfailue));
  EXPECT_FALSE(Shown(game()->_objmain));
  EXPECT_EQ(Label(game()->win_you_coin), "8");
  EXPECT_EQ(Label(game()->win_you_score), std::to_string(game()->score));
  EXPECT_EQ(Label(game()->FeedbackText), game()->GameCompletedText);
  EXPECT_EQ(Prefs::GetInt(Game::kBestKey, 0), game()->score);
  h().Step(30);
  EXPECT_EQ(Purse(), kPurse + 8) << "paid once";
}

// Losing the last ball ends the game: the failure panel with the score, and the coins that
// power-up blocks gave are lost.
TEST_F(GameBreakoutTest, LastBallLostEndsTheGameUnpaid) {
  Open();
  Launch(0, 0);
  Hit(BlockAt(0, 1));  // a power-up block
  EXPECT_EQ(game()->coin, 1);
  Send(TheBall(), {15, kPlaneY, -24}, {0, 0, -25});
  ASSERT_TRUE(h().RunUntil([&] { return game()->currentState == State::Failed; }, 2));
  EXPECT_TRUE(Balls().empty());
  EXPECT_TRUE(Shown(game()->_objfailue));
  EXPECT_FALSE(Shown(game()->_objwin));
  EXPECT_FALSE(Shown(game()->_objmain));
  EXPECT_EQ(Label(game()->failue_you_score), "5");
  EXPECT_EQ(Label(game()->FeedbackText), game()->GameFailedText);
  h().Step(30);
  EXPECT_EQ(Purse(), kPurse);
  EXPECT_EQ(game()->currentState, State::Failed);
}

// The last ball lost in the frame in which the last block has gone ends as a win: one panel,
// the coins paid.
TEST_F(GameBreakoutTest, WinAndLossInOneFrameShowOnePanel) {
  Open();
  Launch(0, 0);
  Hit(BlockAt(0, 1));  // a power-up block: one coin
  for (const Ref<Block>& b : game()->allBlocks)
    if (b.get() != BlockAt(0, 0) && b.get() != BlockAt(0, 1)) b.get()->BlockIsDestroyed = true;
  ASSERT_TRUE(h().RunUntil([&] { return BlockAt(0, 1)->BlockIsDestroyed; }, 1));
  Block* last = BlockAt(0, 0);
  Hit(last);
  Renderer* look = last->GetComponent<Renderer>();
  ASSERT_TRUE(h().RunUntil([&] { return !look->enabled(); }, 1));
  // The block left the view at the end of that frame; the ball goes before the next one.
  ASSERT_TRUE(last->BlockIsDestroyed);
  ASSERT_EQ(game()->currentState, State::Playing);
  for (Ball* b : Balls()) Object::DestroyImmediate(b->gameObject());
  h().Step();
  EXPECT_EQ(game()->currentState, State::Completed);
  EXPECT_TRUE(Shown(game()->_objwin));
  EXPECT_FALSE(Shown(game()->_objfailue));
  EXPECT_EQ(Label(game()->FeedbackText), game()->GameCompletedText);
  EXPECT_EQ(Purse(), kPurse + 1);
}

// A slow-motion power-up caught by the paddle, in its middle or at its very edge, eases the game
// clock down to 0.5 and back to 1; the caught power-up stays hidden until then, and goes after.
TEST_F(GameBreakoutTest, SlowMotionChangesAndRestoresTheTimeScale) {
  for (float dx : {0.0f, 3.7f, -3.7f}) {
    SCOPED_TRACE(dx);
    Open();
    PowerUpBase* slow = Drop("PowerUpSlow", dx);
    Ref<PowerUpBase> ref(slow);
    ASSERT_TRUE(h().RunUntil([&] { return slow->caught(); }, 2));
    EXPECT_FALSE(slow->GetComponent<Renderer>()->enabled());
    EXPECT_TRUE(ChangeSpeed::IsEffectAlreadyInProgress);
    float lowest = 1;
    ASSERT_TRUE(h().RunUntil(
        [&] {
          lowest = std::min(lowest, Time::timeScale());
          if (!ChangeSpeed::IsEffectAlreadyInProgress) return true;
          EXPECT_TRUE(ref.get()) << "alive while the slow motion runs";
          return false;
        },
        6));
    EXPECT_NEAR(lowest, 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    h().Step(2);
    EXPECT_FALSE(ref.get()) << "gone once its slow motion is over";
  }
}

// A second slow motion caught while one runs changes nothing; a reload in the middle of one
// brings the clock back to 1 and lets the next one work.
TEST_F(GameBreakoutTest, SlowMotionDoesNotStackAndEndsWithTheScene) {
  Open();
  Drop("PowerUpSlow", 0);
  Drop("PowerUpSlow", 1.5f, 4.5f);
  ASSERT_TRUE(h().RunUntil([&] { return Time::timeScale() < 0.75f; }, 3));
  int held = 0;
  ASSERT_TRUE(h().RunUntil(
      [&] {
        if (std::fabs(Time::timeScale() - 0.5f) < 1e-4f) ++held;
        return Time::timeScale() == 1;
      },
      8));
  EXPECT_LE(held, 2 * 60 + 3) << "the hold was not extended";

  Drop("PowerUpSlow", 0);
  ASSERT_TRUE(h().RunUntil([&] { return Time::timeScale() < 0.75f; }, 3));
  game()->Restart();
  h().Step(2);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(ChangeSpeed::IsEffectAlreadyInProgress);
  Drop("PowerUpSlow", 0);
  EXPECT_TRUE(h().RunUntil([&] { return Time::timeScale() < 0.75f; }, 3));
}

// The size power-ups grow and shrink the paddle, never below (0.4, 1, 0.4); a missed power-up
// goes once it has left the view.
TEST_F(GameBreakoutTest, SizePowerUpsKeepTheMinimalPaddle) {
  Open();
  Transform* paddle = Paddle()->transform();
  PowerUpBase* grow = Drop("PowerUpGrow", 0);
  ASSERT_TRUE(h().RunUntil([&] { return grow->caught(); }, 2));
  EXPECT_NEAR(paddle->localScale().x, 1.5f, 1e-5f);
  for (int i = 0; i < 6; ++i) {
    PowerUpBase* shrink = Drop("PowerUpShrink", 0);
    ASSERT_TRUE(h().RunUntil([&] { return shrink->caught(); }, 2));
  }
  EXPECT_NEAR(paddle->localScale().x, 0.4f, 1e-5f);
  EXPECT_NEAR(paddle->localScale().y, 1, 1e-5f);
  EXPECT_NEAR(paddle->localScale().z, 1, 1e-5f);

  Ref<PowerUpBase> missed(Drop("PowerUpGrow", 12));
  ASSERT_TRUE(h().RunUntil([&] { return !missed.get(); }, 8));
  EXPECT_NEAR(paddle->localScale().x, 0.4f, 1e-5f);
}

// An extra-ball power-up brings a second ball, launched at once; the game goes on until the last
// ball is lost.
TEST_F(GameBreakoutTest, ExtraBallLaunchesAnotherBall) {
  Open();
  Launch(0, 0);
  PowerUpBase* extra = Drop("PowerUpBall", 0);
  ASSERT_TRUE(h().RunUntil([&] { return extra->caught(); }, 2));
  ASSERT_EQ(Balls().size(), 2u);
  Ball* second = Balls().back();
  EXPECT_TRUE(second->hasBeenLaunched);
  EXPECT_GE(Speed(second), 25 - 0.01f);
  Send(Balls().front(), {15, kPlaneY, -24}, {0, 0, -25});
  h().Advance(0.3);
  EXPECT_EQ(game()->currentState, State::Playing);
  EXPECT_EQ(Balls().size(), 1u);
}

// The best score is saved as soon as the score reaches it; the combo count and the shared hit
// pitch outlive a reload of the scene.
TEST_F(GameBreakoutTest, BestScoreComboAndPitchOutliveAReload) {
  Prefs::SetInt(Game::kBestKey, 8);
  Open();
  EXPECT_EQ(Label(game()->label_best_score), "8");
  Launch(0, 0);
  Hit(BlockAt(0, 0));
  EXPECT_EQ(Prefs::GetInt(Game::kBestKey, 0), 8);
  Hit(BlockAt(0, 2));
  EXPECT_EQ(Prefs::GetInt(Game::kBestKey, 0), 10);
  EXPECT_EQ(Label(game()->label_best_score), "10");
  Hit(BlockAt(0, 3));
  EXPECT_EQ(Prefs::GetInt(Game::kBestKey, 0), 20);
  EXPECT_NEAR(PlaySoundOnHit_Pitch::pitch, 1.15f, 1e-4f);

  game()->Restart();
  h().Step(2);
  EXPECT_EQ(game()->score, 0);
  EXPECT_EQ(Label(game()->label_best_score), "20");
  EXPECT_EQ(Game::touch_count, 3);
  Launch(0, 0);
  Hit(BlockAt(0, 4));
  EXPECT_EQ(game()->score, 15) << "the combo went on across the reload";
  EXPECT_NEAR(PlaySoundOnHit_Pitch::pitch, 1.2f, 1e-4f);
}

// The way back to the menu tries an advertisement on the first two exits of the app's run and
// goes at once from the third; no exit pays the game's coins.
TEST_F(GameBreakoutTest, BackTriesTwoAdvertisementsARunAndNeverPays) {
  for (int visit = 1; visit <= 3; ++visit) {
    SCOPED_TRACE(visit);
    Open();
    h().Step(20);
    Launch(0, 0);
    Hit(BlockAt(0, 1));
    ASSERT_TRUE(Tap("UI Root/GameMain/Back"));
    EXPECT_EQ(LittleGameData::Game_BreakOut_Ads_Num, std::min(visit, 2));
    bool advertised = false;
    ASSERT_TRUE(ReachesMenu(&advertised));
    EXPECT_EQ(advertised, visit <= 2);
    EXPECT_EQ(Purse(), kPurse);
  }
}
