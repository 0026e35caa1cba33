#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/AnimationCurve.h"

using namespace engine;

namespace {
using Interp = AnimationCurve::Interpolation;
}

// The two-key ease-in-out curve reads a + (b - a)(3u^2 - 2u^3) between its keys and holds its
// end values outside them.
TEST(AnimationCurveTest, EaseInOutFollowsTheSmoothStepAndHoldsItsEnds) {
  const AnimationCurve c = AnimationCurve::EaseInOut(0, 1, 1, 0);  // from 1 at 0 to 0 at 1
  struct Case {
    float t, expected;
  };
  for (Case k : {Case{-1, 1}, Case{0, 1}, Case{0.25f, 1 - (3 * 0.0625f - 2 * 0.015625f)}, Case{0.5f, 0.5f},
                 Case{0.75f, 1 - (3 * 0.5625f - 2 * 0.421875f)}, Case{1, 0}, Case{3, 0}})
    EXPECT_NEAR(c.Evaluate(k.t), k.expected, 1e-5f) << "t = " << k.t;

  const AnimationCurve later = AnimationCurve::EaseInOut(2, 10, 4, 20);
  EXPECT_NEAR(later.Evaluate(3), 15, 1e-4f);
  EXPECT_NEAR(later.Evaluate(2.5f), 10 + 10 * (3 * 0.0625f - 2 * 0.015625f), 1e-4f);
}

// Linear keys give straight lines between every pair of keys.
TEST(AnimationCurveTest, LinearPointsGiveStraightSegments) {
  const AnimationCurve c = AnimationCurve::FromPoints({{2, 4}, {0, 0}, {1, 10}}, Interp::Linear);  // any order
  EXPECT_NEAR(c.Evaluate(0.5f), 5, 1e-5f);
  EXPECT_NEAR(c.Evaluate(1.25f), 8.5f, 1e-5f);
  EXPECT_NEAR(c.Evaluate(1.5f), 7, 1e-5f);
  EXPECT_NEAR(c.Evaluate(2), 4, 1e-5f);
}

// Smooth keys pass through every key, start and end flat, and cross an inner key with the slope
// between its neighbours.
TEST(AnimationCurveTest, SmoothPointsPassThroughTheKeysWithNeighbourSlopes) {
  const AnimationCurve c = AnimationCurve::FromPoints({{0, 0}, {1, 1}, {2, 4}}, Interp::Smooth);
  for (auto [t, v] : {std::pair{0.0f, 0.0f}, {1.0f, 1.0f}, {2.0f, 4.0f}}) EXPECT_NEAR(c.Evaluate(t), v, 1e-5f);
  const float h = 1e-3f;
  EXPECT_NEAR((c.Evaluate(h) - c.Evaluate(0)) / h, 0, 0.01f);
  EXPECT_NEAR((c.Evaluate(2) - c.Evaluate(2 - h)) / h, 0, 0.02f);
  EXPECT_NEAR((c.Evaluate(1 + h) - c.Evaluate(1 - h)) / (2 * h), 2, 0.01f);  // (4 - 0) / (2 - 0)
}

// Step keys hold each value until the next key's time.
TEST(AnimationCurveTest, StepPointsHoldUntilTheNextKey) {
  const AnimationCurve c = AnimationCurve::FromPoints({{0, 1}, {0.5f, 0}, {1, 1}}, Interp::Step);
  EXPECT_EQ(c.Evaluate(0.49f), 1);
  EXPECT_EQ(c.Evaluate(0.5f), 0);
  EXPECT_EQ(c.Evaluate(0.99f), 0);
  EXPECT_EQ(c.Evaluate(1), 1);
}

// Tangents are slopes: chord slopes on both sides make a straight line, flat ones an ease.
TEST(AnimationCurveTest, KeyTangentsShapeTheSegment) {
  const AnimationCurve straight({Keyframe{0, 0, 0, 2}, Keyframe{1, 2, 2, 0}});
  EXPECT_NEAR(straight.Evaluate(0.25f), 0.5f, 1e-5f);
  // A steep start and a flat arrival: 0.5 x 0 + 0.125 x 3 + 0.5 x 1 - 0.125 x 0 at the middle.
  const AnimationCurve steep({Keyframe{0, 0, 0, 3}, Keyframe{1, 1, 0, 0}});
  EXPECT_NEAR(steep.Evaluate(0.5f), 0.875f, 1e-5f);
}

// Loop and PingPong wrap a curve past its last key; by default it holds.
TEST(AnimationCurveTest, PostWrapModesRepeatOrReflect) {
  AnimationCurve c = AnimationCurve::Linear(0, 0, 1, 1);
  EXPECT_NEAR(c.Evaluate(1.25f), 1, 1e-5f);
  c.postWrapMode = WrapMode::Loop;
  EXPECT_NEAR(c.Evaluate(1.25f), 0.25f, 1e-5f);
  EXPECT_NEAR(c.Evaluate(3.5f), 0.5f, 1e-5f);
  c.postWrapMode = WrapMode::PingPong;
  EXPECT_NEAR(c.Evaluate(1.25f), 0.75f, 1e-5f);
  EXPECT_NEAR(c.Evaluate(2.25f), 0.25f, 1e-5f);
}

// Keys stay in time order; a second key at a taken time is refused.
TEST(AnimationCurveTest, AddKeyKeepsTimeOrderAndRefusesADuplicateTime) {
  AnimationCurve c;
  EXPECT_EQ(c.Evaluate(5), 0);  // an empty curve reads 0
  EXPECT_EQ(c.AddKey(1, 10), 0);
  EXPECT_EQ(c.AddKey(0, 0), 0);
  EXPECT_EQ(c.AddKey(1, 99), -1);
  ASSERT_EQ(c.length(), 2);
  EXPECT_EQ(c.keys()[1].value, 10);
  EXPECT_EQ(c.Evaluate(-3), 0);
  EXPECT_EQ(c.Evaluate(7), 10);
}
