// The living room's first visit: the naming panel once ever, then the drag hint's finger over the
// pet, gone after 5 s or at the first drag and never shown again.

#include <gtest/gtest.h>

#include <string>

#include "GameData/GameData.h"
#include "UI/UIGuide.h"
#include "UI/UIPanelLoadName.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "tests/scenes/RoomPanelsFixture.h"

namespace panelstest {
namespace {

using GameDataSpace::GameData;

constexpr const char* kNaming = "LoadName/Root";
constexpr const char* kField = "LoadName/Root/Card/InputName";
constexpr const char* kFinger = "DragGuide/Finger";

class NamingAndHintTest : public RoomPanelsTest {
 protected:
  // The living room as on a fresh install (or on whatever the store holds).
  void EnterUnnamed() { Enter(1, 80, 80, false); }
  static int HintEnded() { return engine::Prefs::GetInt("GuideDrag", 0); }
  // A point on the pet's body.
  engine::Vector2 PetPoint() { return ScreenOf(Pet()->transform()->FindDeep("Belly")->position()); }
};

// On a fresh install the living room asks for the name; confirming saves it (the empty name too)
// and closes the panel, and only then the finger shows over the pet, for 5 s. After a restart
// neither comes again.
TEST_F(NamingAndHintTest, TheNameFirstThenTheFingerForFiveSecondsOnceEver) {
  const struct {
    const char* how;
    const char* typed;
  } ways[] = {{"Return", "Rex"}, {"OK", ""}};
  for (const auto& w : ways) {
    SCOPED_TRACE(w.how);
    Fresh();
    EnterUnnamed();
    EXPECT_EQ(UIGuide::instance->Player.get(), Pet()->transform()) << "handed over by the pet spawner";
    ASSERT_TRUE(UiShown(kNaming));
    EXPECT_TRUE(UIPanelLoadName::is_on);
    EXPECT_EQ(engine::Prefs::GetInt(kNamedKey, 0), 1) << "saved as the panel opens";
    EXPECT_FALSE(UiShown(kFinger));
    EXPECT_FALSE(GameData::IsGuide);
    h().Advance(6);
    EXPECT_FALSE(UiShown(kFinger)) << "the hint waits for the name";

    if (std::string(w.how) == "Return") {
      ASSERT_TRUE(engine::testing::TypeIntoInput(h(), kUi + std::string(kField), w.typed));
    } else {
      ASSERT_TRUE(UiTap("LoadName/Root/Card/ButtonOk"));
    }
    EXPECT_EQ(SavedName(), w.typed);
    EXPECT_FALSE(UiShown(kNaming));
    EXPECT_FALSE(UIPanelLoadName::is_on);
    ASSERT_TRUE(UiShown(kFinger));
    EXPECT_TRUE(GameData::IsGuide);
    h().Step();
    const engine::Vector2 pet = ScreenOf(Pet()->transform()->position());
    const engine::Vector2 finger = ScreenOfWidget(std::string(kFinger) + "/Hand");
    EXPECT_NEAR(finger.x, pet.x + 10 * engine::Screen::width() / 480.0f, 3);

    h().Advance(UIGuide::kShowSeconds - 0.2);
    EXPECT_TRUE(UiShown(kFinger));
    h().Advance(0.3);
    EXPECT_FALSE(UiShown(kFinger));
    EXPECT_FALSE(GameData::IsGuide);
    EXPECT_EQ(HintEnded(), 1);

    h().Restart();
    EnterUnnamed();
    h().Advance(1);
    EXPECT_FALSE(UiShown(kNaming));
    EXPECT_FALSE(UiShown(kFinger));
    EXPECT_EQ(SavedName(), w.typed);
  }
}

// The first drag of the pet ends the hint at once, for good.
TEST_F(NamingAndHintTest, TheFirstDragEndsTheHint) {
  EnterUnnamed();
  ASSERT_TRUE(UiTap("LoadName/Root/Card/ButtonOk"));
  ASSERT_TRUE(UiShown(kFinger));
  h().Advance(1.5);  // the pet has ended its start run
  const engine::Vector2 p = PetPoint();
  h().Press(p);
  h().Step();
  h().Move(p + engine::Vector2(0, 10));
  h().Advance(1.05);
  ASSERT_EQ(Pet()->CurrentState, PetControl::PetState::Drag);
  EXPECT_FALSE(UiShown(kFinger));
  EXPECT_FALSE(GameData::IsGuide);
  EXPECT_EQ(HintEnded(), 1);
  h().Release(p + engine::Vector2(0, 10));
  h().Step();

  h().Restart();
  EnterUnnamed();
  EXPECT_FALSE(UiShown(kFinger));
}

// A game killed while the naming panel is open counts as named: the panel does not come again,
// and the hint, not yet shown, shows at the next start.
TEST_F(NamingAndHintTest, KilledWhileNamingStillCountsAsNamed) {
  EnterUnnamed();
  ASSERT_TRUE(UiShown(kNaming));
  h().Restart();
  EnterUnnamed();
  EXPECT_FALSE(UiShown(kNaming));
  EXPECT_TRUE(UiShown(kFinger));
  EXPECT_TRUE(GameData::IsGuide);
}

// The other rooms hold neither the panel nor the hint: a first start elsewhere leaves the naming
// for the living room.
TEST_F(NamingAndHintTest, OnlyTheLivingRoomAsksForTheName) {
  for (int room : {2, 3, 4, 5}) {
    SCOPED_TRACE(room);
    Fresh();
    Enter(room, 80, 80, false);
    EXPECT_EQ(Ui("LoadName"), nullptr);
    EXPECT_EQ(Ui("DragGuide"), nullptr);
    EXPECT_EQ(engine::Prefs::GetInt(kNamedKey, 0), 0);
  }
  Reenter(1);
  EXPECT_TRUE(UiShown(kNaming));
}

}  // namespace
}  // namespace panelstest
