// The engine's own interface elements: rectangles with anchors, images with a fill amount,
// texts whose refresh can be held, sliders and buttons.

#include "UiFixture.h"
#include "engine/ui/elements/Button.h"
#include "engine/ui/elements/Canvas.h"
#include "engine/ui/elements/ImageElement.h"
#include "engine/ui/elements/RectTransform.h"
#include "engine/ui/elements/Slider.h"
#include "engine/ui/elements/Text.h"

namespace uitest {
namespace {

// Elements are placed by a RectTransform under a Canvas, whose centre is the origin for the local
// positions checked here. The tests build through MakeCanvas and MakeRect, change values by
// setters or taps, and compare the resulting geometry with sums done by hand. Rectangles answer
// with new values at once, while a changed text or screen size needs a Step before it is read.
// Paths start at "Canvas", the name MakeCanvas gives its object.
class ElementsTest : public UiTest {};

GameObject* MakeCanvas() {
  GameObject* go = GameObject::Create("Canvas");
  go->AddComponent<Canvas>();
  return go;
}

// The size is added to the span between the anchors: with equal anchors it is the plain size, with
// anchors {0, 0} and {1, 1} it is the difference from the parent's size.
RectTransform* MakeRect(const std::string& name, GameObject* parent, Vector2 anchorMin, Vector2 anchorMax,
                        Vector2 size) {
  GameObject* go = GameObject::Create(name, parent->transform());
  auto* rt = go->AddComponent<RectTransform>();
  rt->SetAnchors(anchorMin, anchorMax);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition({0, 0});
  return rt;
}

TEST_F(ElementsTest, CanvasIsLayoutWideAndAsHighAsTheScreenMakesIt) {
  Build([] { MakeCanvas(); });
  auto* c = h.Find("Canvas")->GetComponent<Canvas>();
  EXPECT_NEAR(c->size().x, 480, 1e-3);
  // The screen is 450 × 750 and the width is fixed at 480, so the height is 750 * 480 / 450 = 800.
  EXPECT_NEAR(c->size().y, 800, 1e-3);
  EXPECT_NEAR(c->scaleFactor(), 450 / 480.0f, 1e-5);
}

TEST_F(ElementsTest, AnchorsPlaceRectanglesOnTheParentsEdges) {
  // Bottom-left, stretched and top-right anchors against a 480 × 800 canvas.
  Build([] {
    GameObject* canvas = MakeCanvas();
    MakeRect("BottomLeft", canvas, {0, 0}, {0, 0}, {100, 50});
    MakeRect("Stretch", canvas, {0, 0}, {1, 1}, {-20, -40});
    MakeRect("TopRight", canvas, {1, 1}, {1, 1}, {60, 60});
  });
  auto* bl = h.Find("Canvas/BottomLeft")->GetComponent<RectTransform>();
  // The local position is that of the rectangle's centre, not its corner, so half of it lies
  // beyond the canvas on both axes.
  EXPECT_EQ(bl->localPosition(), Vector3(-240, -400, 0));
  auto* st = h.Find("Canvas/Stretch")->GetComponent<RectTransform>();
  // 480 - 20 is 460 and 800 - 40 is 760. The difference is shared by both sides, hence offsets of
  // 10 at the left and -20 at the top.
  EXPECT_NEAR(st->rect().width, 460, 1e-3);
  EXPECT_NEAR(st->rect().height, 760, 1e-3);
  EXPECT_NEAR(st->offsetMin().x, 10, 1e-3);
  EXPECT_NEAR(st->offsetMax().y, -20, 1e-3);
  // The top offset of a stretched element moves its top edge only.
  st->SetOffsetMax({st->offsetMax().x, -66.67f});
  // The bottom stays 20 above the canvas edge and the top is now 66.67 below it, which leaves
  // 713.33.
  EXPECT_NEAR(st->rect().height, 800 - 20 - 66.67f, 1e-2);
  EXPECT_NEAR(st->offsetMin().y, 20, 1e-3);
  auto* tr = h.Find("Canvas/TopRight")->GetComponent<RectTransform>();
  EXPECT_EQ(tr->localPosition(), Vector3(240, 400, 0));
  // Setting the local position directly is what anchoredPosition reads back.
  bl->SetLocalPosition({-230, -390, 0});
  // The anchor is the corner at (-240, -400), and the new position lies 10 to the right of it and
  // 10 above.
  EXPECT_EQ(bl->anchoredPosition(), Vector2(10, 10));
}

TEST_F(ElementsTest, AnchoredPositionsSurviveAScreenChange) {
  Build([] { MakeRect("Bottom", MakeCanvas(), {0.5f, 0}, {0.5f, 0}, {100, 50})->SetAnchoredPosition({0, 30}); });
  h.platform().SetScreen({450, 900});  // the canvas grows to 960 high
  // The canvas takes up the new screen size during a frame; 900 * 480 / 450 gives 960.
  h.Step();
  auto* rt = h.Find("Canvas/Bottom")->GetComponent<RectTransform>();
  // The bottom edge moved from -400 to -480, and the element follows it from -370 to -450 with its
  // distance of 30 unchanged.
  EXPECT_NEAR(rt->localPosition().y, -480 + 30, 1e-3);
  EXPECT_EQ(rt->anchoredPosition(), Vector2(0, 30));
}

TEST_F(ElementsTest, ImageFillAmountIsClampedAndShowsThatShare) {
  Build([] {
    RectTransform* rt = MakeRect("Bar", MakeCanvas(), {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 20});
    auto* img = rt->gameObject()->AddComponent<ImageElement>();
    img->SetSprite(UIAtlas::kInterface, "bar_fill");
    img->SetType(ImageElement::Type::Filled);
  });
  auto* img = h.Find("Canvas/Bar")->GetComponent<ImageElement>();
  img->SetFillAmount(1.5f);
  EXPECT_EQ(img->fillAmount(), 1);
  img->SetFillAmount(-1);
  EXPECT_EQ(img->fillAmount(), 0);
  img->SetFillAmount(0.57f);
  UiMesh mesh;
  // Filling a mesh directly shows the element's own geometry without drawing a frame.
  img->Fill(mesh, 1);
  float lo = 1e9f, hi = -1e9f;
  for (auto& v : mesh.batches().at(0).vertices) {
    lo = std::min(lo, v.position.x);
    hi = std::max(hi, v.position.x);
  }
  // 0.57 of the 200 wide rectangle is 114, measured between the outermost vertices.
  EXPECT_NEAR(hi - lo, 114, 1e-3);
}

// A text whose refresh requests can be turned away, as a glyph-decoding text element does.
class HeldText : public Text {
 public:
  // While set, both kinds of refresh request are dropped. The text itself still changes, so text()
  // and shownText() can differ.
  bool hold = false;
  void SetVerticesDirty() override {
    if (!hold) Text::SetVerticesDirty();
  }
  void SetLayoutDirty() override {
    if (!hold) Text::SetLayoutDirty();
  }
};

TEST_F(ElementsTest, TextShowsItsTextAtTheNextRefreshUnlessHeld) {
  Build([] {
    RectTransform* rt = MakeRect("Label", MakeCanvas(), {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 60});
    rt->gameObject()->AddComponent<HeldText>()->SetText("Score");
  });
  auto* t = h.Find("Canvas/Label")->GetComponent<HeldText>();
  // Build has already run a refresh, so the first text is shown without a Step here.
  EXPECT_EQ(t->shownText(), "Score");
  t->SetText("Score 10");
  EXPECT_EQ(t->shownText(), "Score");  // not before the frame's refresh
  h.Step();
  EXPECT_EQ(t->shownText(), "Score 10");
  t->hold = true;
  t->SetText("Score 20");
  // The frame does run, but no request reached the base class, so the shown text stays behind.
  h.Step();
  EXPECT_EQ(t->text(), "Score 20");
  EXPECT_EQ(t->shownText(), "Score 10");
  // Clearing the flag makes no request by itself, and the one dropped earlier is not kept. The
  // font size change below supplies a new one.
  t->hold = false;
  t->SetFontSize(30);  // any later request shows the current text
  h.Step();
  EXPECT_EQ(t->shownText(), "Score 20");
}

TEST_F(ElementsTest, SliderValueStaysWithinItsRange) {
  Build([] {
    RectTransform* rt = MakeRect("Slider", MakeCanvas(), {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 30});
    rt->gameObject()->AddComponent<ImageElement>();  // the track, which takes the taps
    // Stretched over the whole track; the slider then narrows this rectangle to show its value.
    RectTransform* fill = MakeRect("Fill", rt->gameObject(), {0, 0}, {1, 1}, {0, 0});
    fill->gameObject()->AddComponent<ImageElement>();
    auto* s = rt->gameObject()->AddComponent<Slider>();
    s->SetFillRect(fill);
  });
  auto* s = h.Find("Canvas/Slider")->GetComponent<Slider>();
  auto* fill = h.Find("Canvas/Slider/Fill")->GetComponent<RectTransform>();
  s->SetValue(1.3f);
  EXPECT_EQ(s->value(), 1);
  s->SetValue(-0.2f);
  EXPECT_EQ(s->value(), 0);
  s->SetValue(0.4f);
  // 0.4 of the 300 wide track is 120.
  EXPECT_NEAR(fill->rect().width, 120, 1e-3);
  // A tap at three quarters of its width sets the value there.
  h.Tap(ToScreen({75, 0}));
  // The track runs from -150 to 150, so x 75 is (75 + 150) / 300 = 0.75.
  EXPECT_NEAR(s->value(), 0.75f, 0.01f);
}

TEST_F(ElementsTest, TapOnAButtonsTextReachesTheButton) {
  static std::vector<int> answers;
  answers.clear();
  Build([] {
    GameObject* canvas = MakeCanvas();
    for (int i = 0; i < 4; ++i) {
      RectTransform* rt = MakeRect("Answer" + std::to_string(i), canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 80});
      // The centres are at y 150, 50, -50 and -150; at 80 high the buttons keep 20 apart.
      rt->SetAnchoredPosition({0, 150.0f - 100 * i});
      rt->gameObject()->AddComponent<ImageElement>();
      // The index is captured by value, since the handler runs long after the loop variable is
      // gone.
      rt->gameObject()->AddComponent<Button>()->AddOnClick([i] { answers.push_back(i); });
      // The text covers the whole button, so a tap meets it first and has to be passed up to the
      // parent.
      RectTransform* label = MakeRect("Text", rt->gameObject(), {0, 0}, {1, 1}, {0, 0});
      label->gameObject()->AddComponent<Text>()->SetText(std::to_string(7 + i));
    }
  });
  EXPECT_TRUE(engine::testing::TapWidget(h, "Canvas/Answer2/Text"));
  EXPECT_TRUE(engine::testing::TapWidget(h, "Canvas/Answer0"));
  // The captions read "7" to "10" while the handlers record 0 to 3, so this compares indices, not
  // texts.
  EXPECT_EQ(answers, (std::vector<int>{2, 0}));
  // Not interactable: no answer, greyed.
  auto* b = h.Find("Canvas/Answer1")->GetComponent<Button>();
  b->SetInteractable(false);
  // The centre of Answer1, tapped by position.
  h.Tap(ToScreen({0, 50}));
  EXPECT_EQ(answers.size(), 2u);
  // Elements do not count as the toolkit's interface for the rooms' hit test.
  EXPECT_FALSE(UICamera::Raycast(ToScreen({0, 150})));
}

}  // namespace
}  // namespace uitest
