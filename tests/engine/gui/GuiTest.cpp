// The immediate-mode GUI pass: presses from the pointer in top-left coordinates, the matrix,
// sliders, and drawing kept for the renderer.

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GUIBehaviour.h"
#include "engine/gui/GuiSystem.h"
#include "engine/testing/Harness.h"
#include "engine/testing/HarnessUi.h"

namespace {

using namespace engine;

// Lets each test supply its own OnGUI code. The body is still empty while the scene loads, and
// calling an empty std::function would throw, hence the check.
class Pass : public GUIBehaviour {
 public:
  std::function<void(Pass&)> body;
  void OnGUI() override {
    if (body) body(*this);
  }
};

// The scene registry is static, so it is cleared on both sides of a test to keep scenes from
// leaking between tests.
class GuiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneRegistry::Clear();
    SceneRegistry::Register("Gui", [] { GameObject::Create("Gui")->AddComponent<Pass>(); });
    h.Load("Gui");
  }
  void TearDown() override { SceneRegistry::Clear(); }
  // Dereferences without a null check, so the "Gui" scene must be loaded.
  Pass& P() { return *h.Find("Gui")->GetComponent<Pass>(); }
  engine::testing::Harness h;
};

TEST_F(GuiTest, InvisibleButtonReportsATapInTheFrameTheFingerLifts) {
  // The rectangle counts from the top-left: (0, 0, 100, 100) is the screen's top-left corner.
  int pressed = 0;
  // The body captures the test's locals by reference, so no pass may run it once the test function
  // has returned.
  P().body = [&](Pass&) {
    if (GUI::InvisibleButton({0, 0, 100, 100})) ++pressed;
  };
  h.Press(engine::testing::GuiToScreen(h, {50, 50}));
  h.Step();
  EXPECT_EQ(pressed, 0);
  h.Release(engine::testing::GuiToScreen(h, {50, 50}));
  h.Step();
  EXPECT_EQ(pressed, 1);
  h.Tap({50, 50});  // the bottom-left corner: not the button
  EXPECT_EQ(pressed, 1);
  // The drag starts on the button and ends at (300, 300), outside it: a press that began inside is
  // not enough.
  h.Drag(engine::testing::GuiToScreen(h, {50, 50}), engine::testing::GuiToScreen(h, {300, 300}), 3);
  EXPECT_EQ(pressed, 1);  // lifted elsewhere
}

TEST_F(GuiTest, OfOverlappingButtonsTheFirstCalledTakesThePress) {
  int first = 0, second = 0;
  P().body = [&](Pass&) {
    if (GUI::InvisibleButton({0, 0, 200, 200})) ++first;
    if (GUI::InvisibleButton({100, 100, 200, 200})) ++second;
  };
  // This tap lies in both rectangles, which overlap from 100 to 200 on each axis; the next one, at
  // 250, lies only in the second. Call order alone decides who gets the shared area.
  engine::testing::TapGuiRect(h, {150, 150, 10, 10});
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  engine::testing::TapGuiRect(h, {250, 250, 10, 10});
  EXPECT_EQ(second, 1);
}

TEST_F(GuiTest, MatrixScalesEveryRectangle) {
  // A back button laid out on a 200-pixel-wide virtual screen, scaled to the real width.
  int pressed = 0;
  P().body = [&](Pass&) {
    // At a width of 450 the scale is 2.25, so the button's x range of 180 to 200 becomes 405 to
    // 450 and its height 45. The unscaled tap further down ends at x 200, well left of it.
    float s = GUI::ScreenSize().x / 200;
    GUI::SetMatrix(glm::scale(Matrix4(1.0f), Vector3(s, s, 1)));
    if (GUI::Button({180, 0, 20, 20}, UiImageRef())) ++pressed;
  };
  // Must agree with the harness's screen width, which the body reads through ScreenSize; otherwise
  // the tap misses the button.
  float s = 450 / 200.0f;
  engine::testing::TapGuiRect(h, {180 * s, 0, 20 * s, 20 * s});
  EXPECT_EQ(pressed, 1);
  engine::testing::TapGuiRect(h, {180, 0, 20, 20});  // where it would be unscaled
  EXPECT_EQ(pressed, 1);
}

TEST_F(GuiTest, HorizontalSliderFollowsTheFingerWithinItsRange) {
  float value = 0;
  GUIStyle thumb;
  thumb.fill = Color::white;
  thumb.fixedHeight = 20;
  thumb.fixedWidth = 20;
  // The value goes in and comes back on each pass, so the variable outside the body carries it
  // from frame to frame.
  P().body = [&](Pass&) { value = GUI::HorizontalSlider({100, 100, 220, 40}, value, 0, 10, GUI::skin().horizontalSlider, thumb); };
  // The thumb is 20 wide, so the track runs from x 110 to 310.
  h.Drag(engine::testing::GuiToScreen(h, {110, 120}), engine::testing::GuiToScreen(h, {210, 120}), 4);
  // The finger ends at x 210, which is (210 - 110) / 200 = half of the track, or 5 on a range of 0
  // to 10.
  EXPECT_NEAR(value, 5, 0.1);
  // The thumb now spans x 200 to 220, so the drag starts on its left edge. It ends far past the
  // track's end at 310, and the clamp makes the result exactly 10.
  h.Drag(engine::testing::GuiToScreen(h, {200, 120}), engine::testing::GuiToScreen(h, {440, 120}), 4);
  EXPECT_EQ(value, 10);
}

TEST_F(GuiTest, HeadlessPassRunsWithoutDrawingUnlessAsked) {
  UiImageRef tex = UiImage::Make(4, 4, Color::white);
  P().body = [&](Pass&) {
    GUI::SetColor(Color(1, 1, 1, 0.25f));
    GUI::DrawTexture({10, 20, 100, 50}, tex);
    GUIStyle big;
    big.fontSize = 40;
    GUI::Label({0, 200, 400, 60}, "12", big);
  };
  GuiSystem& gui = h.world().GetSystem<GuiSystem>();
  long before = gui.passCount();
  h.Step(3);
  EXPECT_EQ(gui.passCount(), before + 3);
  EXPECT_TRUE(gui.drawList().empty());
  // Takes effect for passes that follow, so one more step is needed before the list has anything
  // in it.
  gui.SetKeepDrawList(true);
  h.Step();
  const UiDrawList& list = gui.drawList();
  ASSERT_FALSE(list.empty());
  EXPECT_EQ(list.space(), UiDrawList::Space::GuiPixels);
  bool sawTexture = false;
  for (const auto& c : list.commands()) {
    if (c.texture.image() != tex) continue;
    sawTexture = true;
    const UiVertex& v = list.vertices()[c.firstIndex];
    EXPECT_NEAR(v.color.a, 0.25f, 0.01f);
    EXPECT_GE(v.position.x, 10 - 0.01f);
    EXPECT_LE(v.position.y, 70 + 0.01f);
  }
  EXPECT_TRUE(sawTexture);
  // The label's glyphs are about 40 pixels an em: its text spans well over 20 pixels.
  float lo = 1e9f, hi = -1e9f;
  for (const auto& c : list.commands()) {
    if (c.texture.image() == tex) continue;
    for (uint32_t i = c.firstIndex; i < c.firstIndex + c.indexCount; ++i) {
      float y = list.vertices()[list.indices()[i]].position.y;
      // The label's rectangle starts at y 200; anything higher belongs to something else.
      if (y < 200) continue;
      lo = std::min(lo, y);
      hi = std::max(hi, y);
    }
  }
  // If no glyph was found, hi - lo is still about -2e9 and this check fails.
  EXPECT_GT(hi - lo, 20);
  EXPECT_LT(hi - lo, 45);
}

TEST_F(GuiTest, GuiOutsideThePassDoesNothing) {
  EXPECT_FALSE(GUI::InvisibleButton({0, 0, 100, 100}));
  EXPECT_EQ(GUI::HorizontalSlider({0, 0, 100, 10}, 3, 0, 10), 3);
  EXPECT_EQ(GuiSystem::Current(), nullptr);
}

}  // namespace
