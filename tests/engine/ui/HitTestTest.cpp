// The interface hit test: what lies under a screen point, as the rooms ask before they react.

#include "UiFixture.h"
#include "engine/render/Camera.h"

namespace uitest {
namespace {

class HitTest : public UiTest {};

TEST_F(HitTest, PointOverAButtonHitsItAndBesideItHitsNothing) {
  // A 120 × 60 button at the layout's centre: its middle and corners are on the interface,
  // a point just beside it is not.
  Build([] {
    GameObject* root = MakeRoot();
    UIPanel* panel = MakePanel("Panel", root, 0);
    MakeButton("Button", panel->gameObject(), {0, 0}, {120, 60});
  });
  struct Case {
    Vector2 layout;
    bool hit;
  } cases[] = {{{0, 0}, true}, {{-59, 29}, true}, {{59, -29}, true}, {{62, 0}, false}, {{0, -32}, false},
               {{200, 300}, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(UICamera::Raycast(ToScreen(c.layout)), c.hit) << c.layout.x << ", " << c.layout.y;
    if (c.hit) {
      EXPECT_EQ(UICamera::lastHit().gameObject.get(), h.Find("UI Root/Panel/Button"));
    }
  }
}

TEST_F(HitTest, PictureWithoutHandlerLetsTheTapThrough) {
  // A plain sprite is not a raycast target unless made one (a backdrop that must stop taps).
  Build([] {
    GameObject* root = MakeRoot();
    MakeSprite("Picture", root, "panel", {0, 0}, {200, 200});
    MakeSprite("Backdrop", root, "panel", {0, 300}, {200, 100})->SetRaycastTarget(true);
  });
  EXPECT_FALSE(UICamera::Raycast(ToScreen({0, 0})));
  EXPECT_TRUE(UICamera::Raycast(ToScreen({0, 300})));
}

TEST_F(HitTest, HiddenPanelIsNeverHit) {
  // Inactive, disabled and fully transparent panels hide their buttons from the hit test.
  Build([] {
    GameObject* root = MakeRoot();
    for (int i = 0; i < 3; ++i) {
      UIPanel* p = MakePanel("Panel" + std::to_string(i), root, 0);
      MakeButton("Button", p->gameObject(), {-150.0f + 150 * i, 0}, {100, 100});
    }
  });
  h.Find("UI Root/Panel0")->SetActive(false);
  h.Find("UI Root/Panel1")->GetComponent<UIPanel>()->SetEnabled(false);
  h.Find("UI Root/Panel2")->GetComponent<UIPanel>()->SetAlpha(0);
  for (float x : {-150.0f, 0.0f, 150.0f}) EXPECT_FALSE(UICamera::Raycast(ToScreen({x, 0}))) << x;
  h.Find("UI Root/Panel2")->GetComponent<UIPanel>()->SetAlpha(0.5f);
  EXPECT_TRUE(UICamera::Raycast(ToScreen({150, 0})));
}

TEST_F(HitTest, HigherPanelDepthWinsOverWidgetDepth) {
  // Two overlapping buttons: the one on the panel of higher depth is on top, even though the
  // other has the higher widget depth; within one panel the widget depth decides.
  Build([] {
    GameObject* root = MakeRoot();
    UIPanel* low = MakePanel("Low", root, 1);
    UIPanel* high = MakePanel("High", root, 5);
    MakeButton("Under", low->gameObject(), {0, 0}, {200, 200}, 100);
    MakeButton("Over", high->gameObject(), {0, 0}, {100, 100}, 0);
    MakeButton("A", high->gameObject(), {0, 300}, {100, 100}, 3);
    MakeButton("B", high->gameObject(), {20, 300}, {100, 100}, 2);
  });
  ASSERT_TRUE(UICamera::Raycast(ToScreen({0, 0})));
  EXPECT_EQ(UICamera::lastHit().gameObject->name, "Over");
  ASSERT_TRUE(UICamera::Raycast(ToScreen({80, 0})));
  EXPECT_EQ(UICamera::lastHit().gameObject->name, "Under");
  ASSERT_TRUE(UICamera::Raycast(ToScreen({10, 300})));
  EXPECT_EQ(UICamera::lastHit().gameObject->name, "A");
}

TEST_F(HitTest, PointerOverUiFollowsThePointer) {
  // IsPointerOverUI asks at the pointer: over the button while the finger is on it.
  Build([] { MakeButton("Button", MakeRoot(), {0, 0}, {100, 100}); });
  h.Press(ToScreen({0, 0}));
  h.Step();
  EXPECT_TRUE(UICamera::IsPointerOverUI());
  h.Move(ToScreen({0, 200}));
  h.Step();
  EXPECT_FALSE(UICamera::IsPointerOverUI());
  h.Release(ToScreen({0, 200}));
  h.Step();
}

TEST_F(HitTest, TallerScreenKeepsTheLayoutWidthAndCentresIt) {
  // On a 1080 × 2340 screen the layout stays 480 wide and grows to 1040 high; a button at the
  // top edge of the layout is at the top of the screen.
  h.platform().SetScreen({1080, 2340});
  Build([] { MakeButton("Top", MakeRoot(), {0, 520 - 30}, {100, 60}); });
  EXPECT_NEAR(UIRoot::LayoutHeight(), 1040, 1e-3);
  EXPECT_TRUE(UICamera::Raycast({540, 2340 - 20}));
  EXPECT_FALSE(UICamera::Raycast({540, 2340 - 200}));
  auto p = engine::testing::WidgetScreenPoint(h, "UI Root/Top");
  ASSERT_TRUE(p);
  EXPECT_NEAR(p->x, 540, 0.01);
  EXPECT_NEAR(p->y, 2340 - 30 * 2.25, 0.01);
}

TEST_F(HitTest, WiderScreenLetterBoxesTheLayoutInACentredColumn) {
  // On a 1000 × 560 screen the layout keeps its 480 × 800 shape in a column 336 pixels wide in
  // the middle (0.7 pixels a unit): a button at the layout's left edge is hit at the column's
  // edge, and nothing of the interface lies beside the column. The renderer's camera beside the
  // interface camera converts points as it does.
  h.platform().SetScreen({1000, 560});
  Build([] { MakeButton("Edge", MakeRoot(), {-240 + 20, 0}, {40, 40}); });
  EXPECT_EQ(UiSystem::InterfaceArea(), (Rect{332, 0, 336, 560}));
  EXPECT_NEAR(UIRoot::LayoutHeight(), 800, 1e-3);
  EXPECT_TRUE(UICamera::Raycast({332 + 5, 280}));
  EXPECT_FALSE(UICamera::Raycast({332 - 5, 280}));
  EXPECT_FALSE(UICamera::Raycast({20 / 480.0f * 1000, 280})) << "where a full-screen layout would have it";
  auto p = engine::testing::WidgetScreenPoint(h, "UI Root/Edge");
  ASSERT_TRUE(p);
  EXPECT_NEAR(p->x, 332 + 20 * 0.7f, 0.01);
  GameObject* go = GameObject::FindWithTag("UICamera");
  Vector3 a = go->GetComponent<Camera>()->ScreenToWorldPoint({340, 100, 0});
  Vector3 b = go->GetComponent<UICamera>()->ScreenToWorldPoint({340, 100, 0});
  EXPECT_NEAR(glm::length(a - b), 0, 1e-4);
}

TEST_F(HitTest, ClippedScrollContentIsOnlyHitInsideTheClip) {
  // A button half outside its clipping panel can be tapped only where it shows.
  Build([] {
    GameObject* root = MakeRoot();
    UIPanel* p = MakePanel("Clip", root, 0);
    p->SetClipping(UIPanel::Clipping::Clip);
    p->SetBaseClipRegion({0, 0, 200, 200});
    MakeButton("Half", p->gameObject(), {100, 0}, {100, 100});
  });
  EXPECT_TRUE(UICamera::Raycast(ToScreen({70, 0})));
  EXPECT_FALSE(UICamera::Raycast(ToScreen({130, 0})));
}

TEST_F(HitTest, NoInterfaceCameraMeansNothingIsOnTheInterface) {
  Build([] {
    GameObject* root = GameObject::Create("UI Root");
    root->AddComponent<UIRoot>();
    MakeButton("Button", root, {0, 0}, {100, 100});
  });
  EXPECT_FALSE(UICamera::Raycast(ToScreen({0, 0})));
  EXPECT_FALSE(UICamera::lastHit().gameObject);
}

}  // namespace
}  // namespace uitest

#include "engine/render/Camera.h"

namespace uitest {
namespace {

TEST_F(HitTest, InterfaceCameraAndItsRendererCameraAgree) {
  // Code that converts points with the renderer's camera tagged "UICamera" (a need bubble put
  // over the pet's head) lands where the interface draws and hits.
  Build([] { MakeRoot(); });
  GameObject* go = GameObject::FindWithTag("UICamera");
  ASSERT_TRUE(go);
  auto* view = go->GetComponent<Camera>();
  auto* ui = go->GetComponent<UICamera>();
  ASSERT_TRUE(view && ui);
  for (Vector3 s : {Vector3(0, 0, 0), Vector3(225, 375, 2), Vector3(400, 700, 0)}) {
    Vector3 a = view->ScreenToWorldPoint(s), b = ui->ScreenToWorldPoint(s);
    EXPECT_NEAR(glm::length(a - b), 0, 1e-4) << s.x << ", " << s.y;
    Vector3 back = view->WorldToScreenPoint(b);
    EXPECT_NEAR(back.x, s.x, 1e-2);
    EXPECT_NEAR(back.y, s.y, 1e-2);
  }
}

}  // namespace
}  // namespace uitest
