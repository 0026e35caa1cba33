// Input fields, toggles, sliders, progress bars and grids as a player uses them.

#include "UiFixture.h"
#include "engine/ui/widgets/UIGrid.h"
#include "engine/ui/widgets/UIInput.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/widgets/UIProgressBar.h"
#include "engine/ui/widgets/UISlider.h"
#include "engine/ui/widgets/UIToggle.h"

namespace uitest {
namespace {

// Each test builds one kind of control, works it through simulated input or its setters, and
// checks both the value and the widget that shows it. The input field tests share BuildNameField,
// whose callbacks write to the log returned by C(); building the scene empties that log, so it
// must be read after Build. Positions are layout units from the centre, which lets the expected
// values be worked out from the sizes given while building.
class ControlsTest : public UiTest {};

// Texts handed to the two callbacks, in the order of the calls, so that doubled calls show as
// extra entries.
struct Calls {
  std::vector<std::string> endEdit, submit;
};
// Returns a reference to one static log, which lets handlers without captures and the test bodies
// reach the same lists.
Calls& C() {
  static Calls c;
  return c;
}

void BuildNameField() {
  C() = Calls();
  GameObject* root = MakeRoot();
  UISprite* box = MakeSprite("Name", root, "panel_white", {0, 100}, {300, 60});
  auto* label = GameObject::Create("Label", box->transform())->AddComponent<UILabel>();
  label->SetDepth(1);
  auto* input = box->gameObject()->AddComponent<UIInput>();
  input->SetLabel(label);
  // Eight is above the length of "Rex" and "Bo", so the limit matters just to the test that types
  // a longer name.
  input->SetCharacterLimit(8);
  input->AddOnEndEdit([](const std::string& t) { C().endEdit.push_back(t); });
  input->AddOnSubmit([](const std::string& t) { C().submit.push_back(t); });
  // A place to tap outside the field, which spans y 70 to 130. It has no handler, so all it does
  // is take the tap.
  MakeButton("Ok", root, {0, -200}, {100, 60});
}

TEST_F(ControlsTest, InputFieldEndsEditingOnceOnReturn) {
  Build(BuildNameField);
  // No key is sent here, yet a submit is expected: TypeIntoInput selects the field, types and
  // finishes with Return.
  ASSERT_TRUE(engine::testing::TypeIntoInput(h, "UI Root/Name", "Rex"));
  EXPECT_EQ(C().submit, (std::vector<std::string>{"Rex"}));
  // Return both submits and ends the selection. Exactly one entry shows that the two together
  // report the end of editing once.
  EXPECT_EQ(C().endEdit, (std::vector<std::string>{"Rex"}));
  auto* input = h.Find("UI Root/Name")->GetComponent<UIInput>();
  EXPECT_FALSE(input->isSelected());
  EXPECT_EQ(h.Find("UI Root/Name/Label")->GetComponent<UILabel>()->text(), "Rex");
}

TEST_F(ControlsTest, TapElsewhereEndsEditingWithoutSubmitting) {
  // Clearing the name and leaving the field hands the empty text to the end-of-editing call.
  Build(BuildNameField);
  auto* input = h.Find("UI Root/Name")->GetComponent<UIInput>();
  // Sets the text from code without selecting the field; the tap that follows starts the editing.
  input->SetValue("Bo");
  ASSERT_TRUE(engine::testing::TapWidget(h, "UI Root/Name"));
  EXPECT_TRUE(input->isSelected());
  h.PressKey(KeyCode::Backspace);
  h.PressKey(KeyCode::Backspace);
  h.PressKey(KeyCode::Backspace);  // one more than there is: nothing breaks
  EXPECT_TRUE(engine::testing::TapWidget(h, "UI Root/Ok"));
  EXPECT_TRUE(C().submit.empty());
  EXPECT_EQ(C().endEdit, (std::vector<std::string>{""}));
  // A tap on nothing at all also ends editing.
  ASSERT_TRUE(engine::testing::TapWidget(h, "UI Root/Name"));
  // This point is right of the Ok button and above the field, so nothing built here lies under it.
  h.Tap(ToScreen({200, 350}));
  // The text was empty before and after, so the end of editing is reported even when nothing
  // changed.
  EXPECT_EQ(C().endEdit.size(), 2u);
}

TEST_F(ControlsTest, InputFieldKeepsToItsCharacterLimit) {
  // The limit counts characters: "Zoë" is three, whatever its bytes.
  Build(BuildNameField);
  ASSERT_TRUE(engine::testing::TypeIntoInput(h, "UI Root/Name", "Zoë-Bella-Rose"));
  // Z, o, ë, -, B, e, l, l are eight characters but nine bytes in UTF-8. Counting bytes would have
  // stopped at "Zoë-Bel".
  EXPECT_EQ(h.Find("UI Root/Name")->GetComponent<UIInput>()->value(), "Zoë-Bell");
}

TEST_F(ControlsTest, ToggleFlipsShowsItsStateAndGroupsExclude) {
  static std::vector<bool> changes;
  changes.clear();
  Build([] {
    GameObject* root = MakeRoot();
    for (int i = 0; i < 3; ++i) {
      UISprite* box = MakeSprite("T" + std::to_string(i), root, "checkbox", {-150.0f + 150 * i, 0}, {80, 80});
      UISprite* check = MakeSprite("Check", box->gameObject(), "check", {0, 0}, {80, 80}, 1);
      auto* t = box->gameObject()->AddComponent<UIToggle>();
      t->SetActiveSprite(check);
      // T0 stays outside the group, so it can be switched off by a tap, which the members of a
      // group refuse.
      if (i > 0) t->SetGroup(1);
    }
  });
  auto* t0 = h.Find("UI Root/T0")->GetComponent<UIToggle>();
  t0->AddOnChange([](bool v) { changes.push_back(v); });
  auto* check0 = h.Find("UI Root/T0/Check")->GetComponent<UISprite>();
  // The check mark is hidden through its alpha, 0 for off and 1 for on, while its object stays
  // active.
  EXPECT_EQ(check0->alpha(), 0);
  engine::testing::TapWidget(h, "UI Root/T0");
  EXPECT_TRUE(t0->value());
  EXPECT_EQ(check0->alpha(), 1);
  engine::testing::TapWidget(h, "UI Root/T0");
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
  // In group 1 turning one on turns the other off, and the one on stays on when tapped.
  auto* t1 = h.Find("UI Root/T1")->GetComponent<UIToggle>();
  auto* t2 = h.Find("UI Root/T2")->GetComponent<UIToggle>();
  engine::testing::TapWidget(h, "UI Root/T1");
  engine::testing::TapWidget(h, "UI Root/T2");
  EXPECT_FALSE(t1->value());
  EXPECT_TRUE(t2->value());
  engine::testing::TapWidget(h, "UI Root/T2");
  EXPECT_TRUE(t2->value());
  // A toggle that only shows a state the game keeps does not flip on its own.
  t0->SetClickToggles(false);
  engine::testing::TapWidget(h, "UI Root/T0");
  // T0 was off after its two taps, so still being off means this third tap did not flip it.
  EXPECT_FALSE(t0->value());
}

TEST_F(ControlsTest, ProgressBarKeepsItsValueWithinRange) {
  Build([] {
    GameObject* root = MakeRoot();
    GameObject* go = GameObject::Create("Bar", root->transform());
    UISprite* fg = MakeSprite("Fg", go, "bar_blue", {0, 0}, {200, 20});
    go->AddComponent<UIProgressBar>()->SetForegroundWidget(fg);
  });
  auto* bar = h.Find("UI Root/Bar")->GetComponent<UIProgressBar>();
  auto* fg = h.Find("UI Root/Bar/Fg")->GetComponent<UISprite>();
  bar->SetValue(1.4f);
  EXPECT_EQ(bar->value(), 1);
  bar->SetValue(-3);
  EXPECT_EQ(bar->value(), 0);
  bar->SetValue(0.3f);
  EXPECT_NEAR(fg->drawingRect().width, 60, 1e-3);
  bar->SetNumberOfSteps(5);  // 0, 0.25, 0.5, 0.75, 1
  // Five steps leave four intervals of 0.25. 0.3 / 0.25 is 1.2, which rounds to 1 and gives 0.25.
  bar->SetValue(0.3f);
  EXPECT_NEAR(bar->value(), 0.25f, 1e-6);
}

TEST_F(ControlsTest, SliderFollowsTheFingerAndMovesItsThumb) {
  Build([] {
    GameObject* root = MakeRoot();
    UISprite* bg = MakeSprite("Slider", root, "bar_bg", {0, 0}, {300, 40});
    UISprite* fg = MakeSprite("Fg", bg->gameObject(), "bar_green", {0, 0}, {300, 40}, 1);
    UISprite* thumb = MakeSprite("Thumb", bg->gameObject(), "circle", {0, 0}, {40, 40}, 2);
    auto* s = bg->gameObject()->AddComponent<UISlider>();
    // Starting empty makes sure that the value read later comes from the drag.
    s->SetForegroundWidget(fg);
    s->SetThumb(thumb->transform());
    s->SetValue(0);
  });
  auto* s = h.Find("UI Root/Slider")->GetComponent<UISlider>();
  h.Drag(ToScreen({-150, 0}), ToScreen({75, 0}), 6);
  // The track runs from -150 to 150, so x 75 is (75 + 150) / 300 = 0.75, and the thumb's centre
  // stands at the same x.
  EXPECT_NEAR(s->value(), 0.75f, 0.01f);
  EXPECT_NEAR(h.Find("UI Root/Slider/Thumb")->transform()->localPosition().x, 75, 1.5);
  // The layout is 240 wide to each side, so the drag ends off the screen. (400 + 150) / 300 is
  // about 1.83, held at 1.
  h.Drag(ToScreen({0, 0}), ToScreen({400, 0}), 6);  // past the end: full
  EXPECT_EQ(s->value(), 1);
}

TEST_F(ControlsTest, GridPlacesActiveChildrenInRows) {
  Build([] {
    GameObject* root = MakeRoot();
    GameObject* g = GameObject::Create("Grid", root->transform());
    auto* grid = g->AddComponent<UIGrid>();
    grid->cellWidth = 100;
    grid->cellHeight = 50;
    grid->maxPerLine = 3;
    // The sprites start far from any cell, and no Reposition is called before the first checks, so
    // the grid must have placed them by itself.
    for (int i = 0; i < 7; ++i) MakeSprite(std::to_string(i), g, "white", {999, 999}, {10, 10});
  });
  Transform* grid = h.Find("UI Root/Grid")->transform();
  // Child 4 is row 1, column 1 with three to a row, which gives x 1 * 100 and y -1 * 50; rows go
  // downwards.
  EXPECT_EQ(grid->GetChild(4)->localPosition(), Vector3(100, -50, 0));
  EXPECT_EQ(grid->GetChild(6)->localPosition(), Vector3(0, -100, 0));
  grid->GetChild(1)->gameObject()->SetActive(false);
  grid->gameObject()->GetComponent<UIGrid>()->Reposition();
  // The inactive child keeps its index but takes no cell. Child 2 moves into cell 1, and child 4
  // into cell 3, the start of the second row.
  EXPECT_EQ(grid->GetChild(2)->localPosition(), Vector3(100, 0, 0));
  EXPECT_EQ(grid->GetChild(4)->localPosition(), Vector3(0, -50, 0));
}

}  // namespace
}  // namespace uitest
