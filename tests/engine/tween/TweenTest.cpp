// Tweens: timing on game time, finished calls, replays, easing, and tweens started from code.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/Harness.h"
#include "engine/time/Time.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenRotation.h"
#include "engine/ui/widgets/UISprite.h"

namespace {

using namespace engine;

// The scene registry is shared between tests, so it is cleared before and after each one. The
// scene has to be registered before Load asks for it by name.
class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneRegistry::Clear();
    SceneRegistry::Register("Tweens", [] { GameObject::Create("Box"); });
    h.Load("Tweens");
  }
  void TearDown() override { SceneRegistry::Clear(); }
  GameObject* Box() { return h.Find("Box"); }
  engine::testing::Harness h;
};

TEST_F(TweenTest, ComponentTweenRunsOnGameTimeAndFinishesOnce) {
  // A 1 s tween at time scale 0.5 takes 2 s of real time (120 frames) and calls its finished
  // handler once, in the frame it arrives.
  Time::SetTimeScale(0.5f);
  auto* t = Box()->AddComponent<TweenPosition>();
  t->to = {100, 0, 0};
  int finished = 0;
  t->AddOnFinished([&] { ++finished; });
  h.Step(60);
  EXPECT_NEAR(Box()->transform()->localPosition().x, 50, 0.01);
  // 60 frames gave 0.5 s of game time, hence 50. After 119 of the 120 frames x is still short of
  // 100; the next single step must both arrive and call the handler.
  h.Step(59);
  EXPECT_EQ(finished, 0);
  EXPECT_LT(Box()->transform()->localPosition().x, 100);
  h.Step();
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(Box()->transform()->localPosition().x, 100);
  EXPECT_FALSE(t->enabled());
  h.Step(60);
  EXPECT_EQ(finished, 1);
}

TEST_F(TweenTest, DelayCountsBeforeTheTweenMoves) {
  auto* t = Box()->AddComponent<TweenPosition>();
  t->to = {10, 0, 0};
  t->delay = 0.5f;
  t->duration = 0.5f;
  // The first 0.5 s is all delay; 0.25 s later the tween is half way through its own 0.5 s, at 5
  // of 10.
  h.Advance(0.5);
  EXPECT_EQ(Box()->transform()->localPosition().x, 0);
  h.Advance(0.25);
  EXPECT_NEAR(Box()->transform()->localPosition().x, 5, 0.01);
}

TEST_F(TweenTest, ResetPlayForwardAndReverseReplayFromTheRightEnd) {
  // The room labels' fade: enabled, reset to its start and played forward, it finishes again.
  auto* sprite = Box()->AddComponent<UISprite>();
  auto* fade = Box()->AddComponent<TweenAlpha>();
  fade->from = 1;
  fade->to = 0;
  fade->duration = 0.5f;
  int finished = 0;
  fade->SetOnFinished([&] { ++finished; });
  h.Advance(1);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(sprite->alpha(), 0);
  fade->SetEnabled(true);
  fade->ResetToBeginning();
  EXPECT_EQ(sprite->alpha(), 1);
  fade->PlayForward();
  h.Advance(0.25);
  EXPECT_NEAR(sprite->alpha(), 0.5f, 0.02);
  h.Advance(0.5);
  EXPECT_EQ(finished, 2);
  // Played in reverse it goes back up and finishes at its start.
  fade->PlayReverse();
  // PlayReverse needs no SetEnabled or reset before it: it starts from the end the fade stopped
  // at, and 0.6 s covers the 0.5 s run.
  h.Advance(0.6);
  EXPECT_EQ(sprite->alpha(), 1);
  EXPECT_EQ(finished, 3);
}

TEST_F(TweenTest, PingPongAndLoopNeverFinish) {
  auto* spin = Box()->AddComponent<TweenRotation>();
  spin->from = {0, 0, -10};
  spin->to = {0, 0, 10};
  spin->duration = 0.5f;
  spin->style = Tweener::Style::PingPong;
  int finished = 0;
  spin->AddOnFinished([&] { ++finished; });
  h.Advance(0.75);  // there and half way back
  // z goes from -10 to 10 in 0.5 s and is back at 0 after 0.25 s more. DeltaAngle measures round
  // the circle, so a reading of 359.9 counts as 0.1 off.
  EXPECT_NEAR(Mathf::DeltaAngle(0, Box()->transform()->localEulerAngles().z), 0, 0.5);
  h.Advance(5);
  EXPECT_EQ(finished, 0);
  EXPECT_TRUE(spin->enabled());
}

TEST_F(TweenTest, EasingCurvesStartAtZeroEndAtOneAndBackOvershoots) {
  for (Ease e : {Ease::Linear, Ease::InSine, Ease::OutSine, Ease::InOutSine, Ease::InQuad, Ease::OutQuad,
                 Ease::InOutQuad, Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, Ease::InBack, Ease::OutBack}) {
    EXPECT_NEAR(Easing::Evaluate(e, 0), 0, 1e-6);
    EXPECT_NEAR(Easing::Evaluate(e, 1), 1, 1e-6);
  }
  // Values on the way tell curves apart where the end checks can't: OutSine gives sin(45 degrees)
  // = 0.7071 half way, OutQuad 1 - 0.5 * 0.5 = 0.75.
  EXPECT_NEAR(Easing::Evaluate(Ease::OutSine, 0.5f), 0.7071f, 1e-3);
  EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.7f), 1.05f);
  EXPECT_EQ(Easing::kDefault, Ease::OutQuad);
  EXPECT_NEAR(Easing::Evaluate(Easing::kDefault, 0.5f), 0.75f, 1e-6);
}

TEST_F(TweenTest, CodeTweenFollowsTheTimeScaleAndCompletesOnce) {
  Time::SetTimeScale(0.5f);
  int done = 0;
  Tween::MoveLocal(Box(), {0, 4, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { ++done; });
  h.Advance(1);
  EXPECT_NEAR(Box()->transform()->localPosition().y, 2, 0.01);
  EXPECT_EQ(done, 0);
  h.Advance(1);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(Box()->transform()->localPosition().y, 4);
  h.Advance(1);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(Tween::IsTweening(Box()));
}

TEST_F(TweenTest, KillStopsARunningMoveWhereItIs) {
  // The pet starting to walk stops every tween on it: the move freezes and never completes.
  int done = 0;
  Tween::Move(Box(), {10, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { ++done; });
  Tween::RotateLocal(Box(), {0, 180, 0}, 1);
  h.Advance(0.5);
  EXPECT_EQ(Tween::Count(Box()), 2);
  EXPECT_EQ(Tween::Kill(Box()), 2);
  // Read after the kill and compared exactly a second later, so even a tiny further move would
  // show.
  float x = Box()->transform()->position().x;
  EXPECT_NEAR(x, 5, 0.1);
  h.Advance(1);
  EXPECT_EQ(Box()->transform()->position().x, x);
  EXPECT_EQ(done, 0);
  // Killing with completion jumps to the end and makes the completion call.
  Tween::Move(Box(), {-3, 0, 0}, 1).OnComplete([&] { ++done; });
  // One frame gets the move going but nowhere near -3, so landing there exactly is the work of
  // Kill's second argument.
  h.Step();
  Tween::Kill(Box(), true);
  EXPECT_EQ(Box()->transform()->position().x, -3);
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, RotationTakesTheShortestWay) {
  // From 0 to 270 the short way is 90 degrees backwards, so half way is -45, read as 315; the long
  // way would give 135.
  Tween::RotateLocal(Box(), {0, 270, 0}, 1).SetEase(Ease::Linear);
  h.Advance(0.5);
  EXPECT_NEAR(Mathf::DeltaAngle(Box()->transform()->localEulerAngles().y, 315), 0, 0.5);
}

TEST_F(TweenTest, DelayLoopsAndYoyo) {
  // It rests until 0.5 s, reaches 1 at 1 s and is back at 1.5 s, so the delay is served once, not
  // before each loop. Ending at 0 tells Yoyo from a loop that restarts, which would end at 1.
  Tween::MoveLocal(Box(), {1, 0, 0}, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f).SetLoops(2, CodeTween::LoopType::Yoyo);
  h.Advance(0.5);
  EXPECT_EQ(Box()->transform()->localPosition().x, 0);
  h.Advance(0.5);
  EXPECT_NEAR(Box()->transform()->localPosition().x, 1, 0.05);
  h.Advance(0.25);
  EXPECT_NEAR(Box()->transform()->localPosition().x, 0.5f, 0.05);
  h.Advance(0.3);
  EXPECT_EQ(Box()->transform()->localPosition().x, 0);
  EXPECT_FALSE(Tween::IsTweening(Box()));
}

// A tile that hears the end of its move by method name.
class Tile : public Behaviour {
 public:
  int finished = 0;
  // True means the message was handled; other method names get false and leave the count alone.
  bool ReceiveMessage(std::string_view method, const MessageArg&) override {
    if (method != "animationFinished") return false;
    ++finished;
    return true;
  }
};

TEST_F(TweenTest, CompletionByMethodNameReachesTheObject) {
  auto* tile = Box()->AddComponent<Tile>();
  // The message goes to the object being moved, so the Tile has to sit on Box itself.
  Tween::MoveLocal(Box(), {1, 0, 0}, 0.05f).SetEase(Ease::OutSine).OnCompleteMessage("animationFinished");
  h.Advance(0.1);
  EXPECT_EQ(tile->finished, 1);
}

TEST_F(TweenTest, DestroyedTargetEndsItsTweensQuietly) {
  int done = 0;
  Tween::MoveLocal(Box(), {1, 0, 0}, 1).OnComplete([&] { ++done; });
  // Destroyed before the tween's first frame; the 2 s that follow outlast its 1 s, so a completion
  // call would have come by then.
  Object::Destroy(Box());
  h.Advance(2);
  EXPECT_EQ(done, 0);
}

TEST_F(TweenTest, BeginMovesFromWhereTheObjectIs) {
  Box()->transform()->SetLocalPosition({5, 0, 0});
  TweenPosition* t = TweenPosition::Begin(Box(), 0.4f, {5, 10, 0});
  // Begin takes the start from the object's present local position, so only y travels, from 0 to
  // 10.
  EXPECT_EQ(t->from, Vector3(5, 0, 0));
  h.Advance(0.5);
  EXPECT_EQ(Box()->transform()->localPosition(), Vector3(5, 10, 0));
  EXPECT_FALSE(t->enabled());
}

}  // namespace

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace {

TEST_F(TweenTest, FadesAndColoursReachMaterialsAndSprites) {
  // A fading world object changes its own material only; a sprite renderer its colour.
  auto* r = Box()->AddComponent<MeshRenderer>();
  auto shared = Material::Create("Standard");
  r->SetSharedMaterial(shared);
  // The fade waits 0.5 s, so it follows the colour change instead of running beside it. Green
  // still at 0 in the end shows that fading leaves the other channels alone.
  Tween::ColorTo(Box(), Color(1, 0, 0, 1), 0.5f);
  Tween::Fade(Box(), 0.2f, 0.5f).SetDelay(0.5f);
  h.Advance(1.1);
  Color c = r->material()->color();
  EXPECT_NEAR(c.g, 0, 1e-3);
  EXPECT_NEAR(c.a, 0.2f, 1e-3);
  EXPECT_EQ(shared->color(), Color::white);
  GameObject* sprite = GameObject::Create("Sprite");
  auto* sr = sprite->AddComponent<SpriteRenderer>();
  // The component that faded a UISprite above finds the SpriteRenderer here and writes the alpha
  // of its colour.
  auto* fade = sprite->AddComponent<TweenAlpha>();
  fade->from = 1;
  fade->to = 0;
  fade->duration = 0.25f;
  h.Advance(0.3);
  EXPECT_EQ(sr->color.a, 0);
}

}  // namespace
