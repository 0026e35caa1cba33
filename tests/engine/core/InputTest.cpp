#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/testing/Harness.h"

using namespace engine;

// Touch phases: Began at the press, Moved or Stationary after, Ended in the frame of release
// and still listed then; the mouse is touch 0.
TEST(Input, TouchPhasesFollowThePointer) {
  engine::testing::Harness h;
  h.Press({10, 20});
  h.Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), Vector2(10, 20));
  h.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  h.Move({15, 20});
  h.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(5, 0));
  h.Release({15, 20});
  h.Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  h.Step();
  EXPECT_EQ(Input::touchCount(), 0);
}

// A press and release between two frames still shows the press first.
TEST(Input, QuickTapIsNotLost) {
  engine::testing::Harness h;
  h.Press({5, 5});
  h.Release({5, 5});
  h.Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  h.Step();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

// Two fingers keep their ids and phases apart.
TEST(Input, FingersKeepTheirIds) {
  engine::testing::Harness h;
  h.Press({1, 1}, 0);
  h.Press({9, 9}, 3);
  h.Step();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 3);
  h.Release({9, 9}, 3);
  h.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
}

// Named buttons and axes read the keys the game expects.
TEST(Input, ButtonsAndAxes) {
  engine::testing::Harness h;
  h.KeyDown(KeyCode::Space);
  h.Step();
  EXPECT_TRUE(Input::GetButtonDown("Submit"));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
  h.KeyUp(KeyCode::Space);
  h.KeyDown(KeyCode::Escape);
  h.Step();
  EXPECT_TRUE(Input::GetButtonUp("Submit"));
  EXPECT_TRUE(Input::GetButtonDown("Cancel"));
  h.KeyDown(KeyCode::D);
  h.Step();
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
  EXPECT_GT(Input::GetAxis("Horizontal"), 0.0f);
  EXPECT_LT(Input::GetAxis("Horizontal"), 1.0f);
  h.Advance(0.5);
  EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f);
  h.KeyUp(KeyCode::D);
  h.KeyDown(KeyCode::LeftArrow);
  h.Step();
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1.0f);
  EXPECT_LE(Input::GetAxis("Horizontal"), 0.0f);
}
