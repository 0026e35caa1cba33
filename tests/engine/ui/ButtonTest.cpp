// Buttons: taps reach their handlers with the pressed object; pressed and disabled looks.

#include "UiFixture.h"
#include "engine/ui/widgets/UIEventListener.h"
#include "engine/ui/widgets/UIScrollView.h"
#include "engine/ui/widgets/UIProgressBar.h"
#include "engine/ui/widgets/UIToggle.h"

namespace uitest {
namespace {

// The tests build a small interface with Build, send it taps, presses and drags at layout points
// that ToScreen turns into screen points, and then read back what happened. Handlers record into
// function-local statics, which outlive the test body, so they are emptied before the scene is
// built. Objects are looked up again by their path from "UI Root", so the names given while
// building must match the paths used later.
class ButtonTest : public UiTest {};

TEST_F(ButtonTest, TapCallsEveryHandlerOnceWithThePressedObject) {
  // Index buttons "1".."3" share one handler that reads the pressed object's name.
  static std::vector<std::string> pressed;
  pressed.clear();
  Build([] {
    GameObject* root = MakeRoot();
    for (int i = 1; i <= 3; ++i) {
      // The centres fall at x -150, 0 and 150. With a width of 100 that leaves gaps of 50, so a
      // tap on one button cannot land on its neighbour.
      UIButton* b = MakeButton(std::to_string(i), root, {-150.0f + 150 * (i - 1), 0}, {100, 100});
      b->AddOnClick([](GameObject* go) { pressed.push_back(go->name); });
    }
  });
  EXPECT_TRUE(engine::testing::TapWidget(h, "UI Root/2"));
  EXPECT_TRUE(engine::testing::TapWidget(h, "UI Root/3"));
  // Button "1" is left untapped, and the exact list also fails on a doubled call or a wrong
  // object.
  EXPECT_EQ(pressed, (std::vector<std::string>{"2", "3"}));
}

TEST_F(ButtonTest, ReleaseAwayFromTheButtonIsNoClick) {
  static int clicks;
  clicks = 0;
  Build([] { MakeButton("B", MakeRoot(), {0, 0}, {100, 100})->AddOnClick([](GameObject*) { ++clicks; }); });
  // The button reaches up to y 50, so the release at y 200 is well outside it.
  h.Drag(ToScreen({0, 0}), ToScreen({0, 200}), 4);
  EXPECT_EQ(clicks, 0);
  h.Drag(ToScreen({0, 0}), ToScreen({20, 10}), 4);  // moved, but released over it
  // The count was still 0 after the first drag, so this 1 comes from the second drag alone.
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, PressedButtonDarkensAndSinksUntilReleased) {
  Build([] { MakeButton("B", MakeRoot(), {0, 0}, {100, 100}); });
  auto* sprite = h.Find("UI Root/B")->GetComponent<UISprite>();
  // Press leaves the pointer down, and the Step after it gives the interface a frame to act on
  // before the pressed state is read.
  h.Press(ToScreen({0, 0}));
  h.Step();
  EXPECT_TRUE(h.Find("UI Root/B")->GetComponent<UIButton>()->isPressed());
  // DrawColor is the tint used for drawing and color() the sprite's own. Comparing the two keeps
  // the check independent of the button's actual colour.
  EXPECT_NEAR(sprite->DrawColor().r, 0.85f * sprite->color().r, 1e-4);
  // The drawn geometry is 2 units lower than the widget's rectangle while pressed.
  const UiDrawList& pressedList = h.world().GetSystem<UiSystem>().BuildDrawList();
  float lowPressed = 1e9f;
  // The minimum is taken before the release because the list is held by reference, and a later
  // BuildDrawList may refill it.
  for (auto& v : pressedList.vertices()) lowPressed = std::min(lowPressed, v.position.y);
  h.Release(ToScreen({0, 0}));
  h.Step();
  EXPECT_EQ(sprite->DrawColor().r, sprite->color().r);
  const UiDrawList& releasedList = h.world().GetSystem<UiSystem>().BuildDrawList();
  float lowReleased = 1e9f;
  for (auto& v : releasedList.vertices()) lowReleased = std::min(lowReleased, v.position.y);
  // Y grows upwards, so a sunken button has the smaller minimum. Released minus pressed is
  // therefore +2, and a button that rose instead would give -2.
  EXPECT_NEAR(lowReleased - lowPressed, 2.0f, 1e-3);
}

TEST_F(ButtonTest, DisabledButtonIsGreyTakesNoTapAndLetsItThrough) {
  static int clicks;
  clicks = 0;
  Build([] {
    GameObject* root = MakeRoot();
    UIPanel* under = MakePanel("Under", root, 0);
    UIPanel* over = MakePanel("Over", root, 1);
    // The back button adds 10 and the front one 1, so the sum tells which of them was called: 10
    // is the back alone, 1 the front alone, 11 both.
    MakeButton("Back", under->gameObject(), {0, 0}, {300, 300})->AddOnClick([](GameObject*) { clicks += 10; });
    MakeButton("Front", over->gameObject(), {0, 0}, {100, 100})->AddOnClick([](GameObject*) { ++clicks; });
  });
  auto* front = h.Find("UI Root/Over/Front")->GetComponent<UIButton>();
  front->SetIsEnabled(false);
  auto* sprite = front->GetComponent<UISprite>();
  Color c = sprite->DrawColor();
  EXPECT_NEAR(c.r, c.g, 0.02);  // no colour left
  // Disabling changes the drawn colour and leaves the sprite's own colour different from it.
  EXPECT_NE(c.r, sprite->color().r);
  h.Tap(ToScreen({0, 0}));
  EXPECT_EQ(clicks, 10);
  front->SetIsEnabled(true);
  h.Tap(ToScreen({0, 0}));
  // The second tap added 1 and not 10, so the enabled front button keeps the tap from the one
  // behind it.
  EXPECT_EQ(clicks, 11);
}

TEST_F(ButtonTest, NormalSpriteAndAtlasSwapChangeThePicture) {
  // The button's normal sprite is what its sprite shows; swapping the atlas keeps the name.
  static bool registered = false;
  // The flag is static so that running the test again in the same process does not register the
  // atlas twice.
  if (!registered) {
    UIAtlas::Register("Locked", [](UIAtlasBuilder& b) {
      b.Draw("food_1_1", 40, 40, [](UiPainter& p) { p.Clear(Color::gray); });
    });
    registered = true;
  }
  Build([] { MakeButton("B", MakeRoot(), {0, 0}, {100, 100}); });
  auto* b = h.Find("UI Root/B")->GetComponent<UIButton>();
  auto* s = b->GetComponent<UISprite>();
  // The name is accepted although the current atlas has no such picture; the sprite then has a
  // name but no data.
  b->SetNormalSprite("food_1_1");
  EXPECT_EQ(s->spriteName(), "food_1_1");
  EXPECT_EQ(s->spriteData(), nullptr);  // the interface atlas has no food
  s->SetAtlas("Locked");
  // A fatal check, because the pixel-perfect size below comes from this picture.
  ASSERT_NE(s->spriteData(), nullptr);
  s->MakePixelPerfect();
  EXPECT_EQ(s->width(), 20);  // 40 pixels at 2 pixels a unit
}

TEST_F(ButtonTest, DragInsideAScrollViewScrollsInsteadOfClicking) {
  static int clicks;
  clicks = 0;
  Build([] {
    GameObject* root = MakeRoot();
    UIPanel* p = MakePanel("List", root, 0);
    p->SetClipping(UIPanel::Clipping::Clip);
    // The region is a centre and a size, so it shows y -150 to 150. The six items run from 145
    // down to -445, which leaves plenty to scroll.
    p->SetBaseClipRegion({0, 0, 300, 300});
    p->gameObject()->AddComponent<UIScrollView>()->movement = UIScrollView::Movement::Vertical;
    for (int i = 0; i < 6; ++i)
      MakeButton("Item" + std::to_string(i), p->gameObject(), {0, 100.0f - 100 * i}, {200, 90})
          ->AddOnClick([](GameObject*) { ++clicks; });
  });
  Transform* list = h.Find("UI Root/List")->transform();
  // The drag starts on the middle of Item1, so without scrolling a button would have been pressed.
  h.Drag(ToScreen({0, 0}), ToScreen({0, 150}), 10);
  EXPECT_EQ(clicks, 0);
  EXPECT_GT(list->localPosition().y, 100);
  h.Advance(2);  // glides and springs back within its content
  Vector2 off = list->gameObject()->GetComponent<UIScrollView>()->ConstrainOffset();
  // ConstrainOffset is the correction still needed to bring the content back inside the clip, so
  // about 0 means it has settled.
  EXPECT_NEAR(off.y, 0, 0.5);
  // Item3 starts at y -200, below the clip's edge at -150. Moved up by 150 it would be at -50, so
  // this tap depends on the scrolling above.
  EXPECT_TRUE(engine::testing::TapWidget(h, "UI Root/List/Item3"));
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ListenerHearsPressClickAndDrag) {
  static std::vector<std::string> events;
  events.clear();
  Build([] {
    GameObject* go = MakeSprite("Pad", MakeRoot(), "panel", {0, 0}, {200, 200})->gameObject();
    // The sprite has no listener yet and the result is used at once, so Get also adds one where it
    // is lacking.
    UIEventListener* l = UIEventListener::Get(go);
    l->onPress = [](GameObject*, bool down) { events.push_back(down ? "down" : "up"); };
    l->onClick = [](GameObject*) { events.push_back("click"); };
    l->onDragStart = [](GameObject*) { events.push_back("start"); };
    l->onDrag = [](GameObject*, Vector2) { events.push_back("drag"); };
    l->onDragEnd = [](GameObject*) { events.push_back("end"); };
  });
  h.Tap(ToScreen({0, 0}));
  EXPECT_EQ(events, (std::vector<std::string>{"down", "up", "click"}));
  events.clear();
  h.Drag(ToScreen({0, 0}), ToScreen({50, 0}), 2);
  // Fatal, since the indexing below would be undefined on a shorter list. The number of drag
  // events and the order of "up" and "end" are left open.
  ASSERT_GE(events.size(), 5u);
  EXPECT_EQ(events.front(), "down");
  EXPECT_EQ(events[1], "start");
  EXPECT_EQ(events[2], "drag");
  EXPECT_EQ(events.back(), "click");  // released over it: its own drag does not cancel the tap
}

}  // namespace
}  // namespace uitest

namespace uitest {
namespace {

TEST_F(ButtonTest, FactoryPiecesWorkAsBuilt) {
  // A button built by the factory takes taps on its caption too; its bar and toggle respond.
  static int clicks;
  clicks = 0;
  Build([] {
    GameObject* root = UIFactory::Root();
    UIPanel* hud = UIFactory::Panel(root, "HUD", 1);
    UIFactory::Button(hud->gameObject(), "ButtonShop", {0, 0}, {160, 64}, "Shop")->AddOnClick([](GameObject*) {
      ++clicks;
    });
    UIFactory::ProgressBar(hud->gameObject(), "Eat", {0, -100}, {200, 24})->SetValue(0.3f);
    UIFactory::Toggle(hud->gameObject(), "Music", {0, 100});
  });
  EXPECT_EQ(h.Find("UI Root/Camera")->tag, "UICamera");
  // The path names the caption, a child without a handler of its own here, yet the click is
  // counted by the button above it.
  EXPECT_TRUE(engine::testing::TapWidget(h, "UI Root/HUD/ButtonShop/Label"));
  EXPECT_EQ(clicks, 1);
  // 0.3 of the 200 wide bar is 60.
  EXPECT_NEAR(h.Find("UI Root/HUD/Eat/Foreground")->GetComponent<UISprite>()->drawingRect().width, 60, 1e-3);
  EXPECT_TRUE(engine::testing::TapWidget(h, "UI Root/HUD/Music"));
  EXPECT_TRUE(h.Find("UI Root/HUD/Music")->GetComponent<UIToggle>()->value());
}

}  // namespace
}  // namespace uitest
