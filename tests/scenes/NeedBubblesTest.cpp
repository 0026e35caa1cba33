// The need bubbles over the pet in the rooms: when they show, where they float, which hide flags
// keep them off, where their buttons lead, and the heading-ball reward bar they carry.

#include <gtest/gtest.h>

#include <string>

#include "GameController/PetStatusController.h"
#include "UI/UIPanelShopButton.h"
#include "Utilities/GamedataValue.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "tests/scenes/RoomPanelsFixture.h"

namespace panelstest {
namespace {

using Status = PetStatusController::EnumStatus;

constexpr const char* kEat = "NeedBubbles/PanelEat";
constexpr const char* kSleep = "NeedBubbles/PanelSleep";
constexpr const char* kBar = "NeedBubbles/RewardProgress";

class NeedBubblesTest : public RoomPanelsTest {
 protected:
  // From the room's first frame (Enter has let 0.7 s pass) to just before and just after the
  // first check.
  void UntilJustBeforeTheCheck() { h().Advance(UIpanelAlerm::kCheckDelay - 0.7 - 0.1); }
  void PastTheCheck() { h().Advance(0.2); }

  // A point on the screen whose ray meets the object's box collider first.
  engine::Vector2 PointOnObject(engine::GameObject* go) {
    const auto* box = go->GetComponentInChildren<engine::BoxCollider>();
    const engine::Vector2 c = ScreenOf(box->transform()->TransformPoint(box->center));
    for (int r = 0; r < 200; r += 4)
      for (int dx = -r; dx <= r; dx += 4)
        for (int dy = -r; dy <= r; dy += 4) {
          const engine::Vector2 p = c + engine::Vector2(static_cast<float>(dx), static_cast<float>(dy));
          engine::RaycastHit hit;
          if (!engine::UICamera::Raycast(p) &&
              engine::Physics::Raycast(engine::Camera::main()->ScreenPointToRay(p), hit) && hit.collider.get() == box)
            return p;
        }
    ADD_FAILURE() << "no point on " << go->name;
    return c;
  }
};

// A hungry pet gets its bubble 3 s after the room starts, not before; the bubble floats a
// quarter of the interface's height above the head point and follows it as the pet moves.
TEST_F(NeedBubblesTest, AHungryBubbleComesThreeSecondsAfterTheStartAndFollowsTheHead) {
  Enter(1, 30);
  EXPECT_EQ(Bubbles().head_position.get(), Head()->gameObject()) << "handed over by the pet spawner";
  UntilJustBeforeTheCheck();
  EXPECT_FALSE(UiShown(kEat));
  EXPECT_FALSE(Bubbles().IsChecking());
  PastTheCheck();
  ASSERT_TRUE(UiShown(kEat));
  EXPECT_FALSE(UiShown(kSleep));
  EXPECT_EQ(Bubbles().CheckedStatus(), Status::WANTEAT);

  const float above = 0.125f * static_cast<float>(engine::Screen::height());
  auto expectOverHead = [&] {
    const engine::Vector2 head = ScreenOf(Head()->position());
    const engine::Vector2 bubble = ScreenOfWidget(kEat);
    EXPECT_NEAR(bubble.x, head.x, 1.5f);
    EXPECT_NEAR(bubble.y, head.y + above, 1.5f);
  };
  expectOverHead();
  const engine::Vector2 before = ScreenOfWidget(kEat);
  Pet()->transform()->SetPosition(Pet()->transform()->position() + engine::Vector3(2, 0, 0));
  h().Step();
  EXPECT_GT(ScreenOfWidget(kEat).x, before.x + 20);
  expectOverHead();
}

// The status is read only at a check: a pet that becomes hungry gets no bubble until a menu
// opens or closes.
TEST_F(NeedBubblesTest, APetThatBecomesHungryWaitsForTheNextCheck) {
  Enter(1);
  UntilJustBeforeTheCheck();
  PastTheCheck();
  ASSERT_FALSE(UiShown(kEat));
  PetStatusController::GetSingleton()->ChangeCurrentPetDataEat(-50, false);
  h().Advance(1);
  ASSERT_EQ(Needs()->_CurrentStatus, Status::WANTEAT);
  EXPECT_FALSE(UiShown(kEat));
  ASSERT_TRUE(OpenShopMenu());
  EXPECT_TRUE(UiShown(kEat));
}

// The kitchen's eat button, even with nothing to eat, keeps the hungry bubble off for the run:
// at once, at every later check and in every room; a new run brings it back.
TEST_F(NeedBubblesTest, TheEatButtonKeepsTheHungryBubbleOffForTheRun) {
  Enter(2, 30);
  UntilJustBeforeTheCheck();
  PastTheCheck();
  ASSERT_TRUE(UiShown(kEat));
  ASSERT_TRUE(Tap("ToggleFood"));
  ASSERT_TRUE(Tap("PanelFood/ButtonEat"));
  EXPECT_FALSE(UiShown(kEat));
  ASSERT_TRUE(OpenShopMenu());
  EXPECT_FALSE(UiShown(kEat));

  Reenter(1);
  h().Advance(UIpanelAlerm::kCheckDelay);
  ASSERT_EQ(Bubbles().CheckedStatus(), Status::WANTEAT);
  EXPECT_FALSE(UiShown(kEat));

  h().Restart();
  Enter(1, 30);
  h().Advance(UIpanelAlerm::kCheckDelay);
  EXPECT_TRUE(UiShown(kEat));
}

// The sleep toggle, from the HUD's sleep button or from the lamp, keeps the sleepy bubble off,
// also after the pet wakes again.
TEST_F(NeedBubblesTest, TheSleepTogglesKeepTheSleepyBubbleOff) {
  for (bool lamp : {false, true}) {
    SCOPED_TRACE(lamp ? "lamp" : "HUD button");
    Fresh();
    Enter(5, 80, 30);
    UntilJustBeforeTheCheck();
    PastTheCheck();
    ASSERT_TRUE(UiShown(kSleep));
    EXPECT_FALSE(UiShown(kEat));
    auto toggle = [&] {
      if (lamp) {
        h().Tap(PointOnObject(h().Find("Nightstand/Lamp")));
      } else {
        ASSERT_TRUE(UiTap("HUD/Root/DownButtons/BedroomButtons/ButtonSleep"));
      }
    };
    toggle();
    ASSERT_TRUE(Needs()->GetIsSleep());
    EXPECT_FALSE(UiShown(kSleep));
    h().Advance(1);
    toggle();
    ASSERT_FALSE(Needs()->GetIsSleep());
    UIpanelAlerm::CheckShow();
    EXPECT_EQ(Bubbles().CheckedStatus(), Status::WANTSLEEP);
    EXPECT_FALSE(UiShown(kSleep));
  }
}

// The hungry bubble leads to the kitchen, the sleepy one to the bedroom.
TEST_F(NeedBubblesTest, EachBubbleLeadsToItsRoom) {
  const struct {
    float eat, sleep;
    const char* bubble;
    const char* scene;
  } cases[] = {{30, 80, kEat, "KitchenScene"}, {80, 30, kSleep, "BedRoomScene"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    Fresh();
    Enter(1, c.eat, c.sleep);
    h().Advance(UIpanelAlerm::kCheckDelay);
    ASSERT_TRUE(UiTap(c.bubble));
    h().Advance(1);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), c.scene);
  }
}

// The heading-ball game's hooks: at its start the bubbles go and the empty reward bar shows with
// both grey marks; the small mark goes from 0.4, the big one from 0.9; at its end the bar goes and
// the bubbles come back 3 s later.
TEST_F(NeedBubblesTest, TheRewardBarHidesItsGreyMarksAtPointFourAndPointNine) {
  Enter(1, 30);
  h().Advance(UIpanelAlerm::kCheckDelay);
  ASSERT_TRUE(UiShown(kEat));
  ASSERT_FALSE(UiShown(kBar));

  Bubbles().HideCheck();
  EXPECT_FALSE(UiShown(kEat));
  EXPECT_TRUE(UiShown(kBar));
  EXPECT_FLOAT_EQ(UiFill(std::string(kBar) + "/Fill"), 0);
  const struct {
    float v;
    bool small, big;
  } steps[] = {{0.2f, true, true},   {0.39f, true, true},  {0.4f, false, true},
               {0.89f, false, true}, {0.9f, false, false}, {1.0f, false, false}};
  for (const auto& s : steps) {
    SCOPED_TRACE(s.v);
    Bubbles().SetRewardProgress(s.v);
    EXPECT_FLOAT_EQ(UiFill(std::string(kBar) + "/Fill"), s.v);
    EXPECT_EQ(UiShown(std::string(kBar) + "/SmallGray"), s.small);
    EXPECT_EQ(UiShown(std::string(kBar) + "/BigGray"), s.big);
  }
  UIpanelAlerm::CheckShow();
  EXPECT_FALSE(UiShown(kEat)) << "no check while the game runs";

  // A new game starts with both marks again.
  Bubbles().ShowCheck();
  Bubbles().HideCheck();
  EXPECT_TRUE(UiShown(std::string(kBar) + "/SmallGray"));
  EXPECT_TRUE(UiShown(std::string(kBar) + "/BigGray"));

  Bubbles().ShowCheck();
  EXPECT_FALSE(UiShown(kBar));
  h().Advance(UIpanelAlerm::kCheckDelay - 0.1);
  EXPECT_FALSE(UiShown(kEat));
  h().Advance(0.2);
  EXPECT_TRUE(UiShown(kEat));
}

}  // namespace
}  // namespace panelstest
