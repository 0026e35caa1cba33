#include <gtest/gtest.h>

#include "Pet/PetControl.h"
#include "Pet/PlayerDressControl.h"
#include "PetRoomFixture.h"
#include "UI/PanelSceneKitchen.h"
#include "UI/UIHUD.h"
#include "UIManager/UIController.h"
#include "content/scenes/RoomPet.h"
#include "content/scenes/RoomShells.h"
#include "content/sounds/PetSounds.h"
#include "engine/core/Random.h"
#include "engine/device/Screen.h"
#include "engine/time/Time.h"

using engine::Prefs;
using engine::Vector2;
using engine::Vector3;
using State = PetControl::PetState;
using Kind = PetControl::SceneType;

namespace pettest {
namespace {

Vector3 FloorPoint(float x, float z) { return {x, 0, z}; }

// Three floor taps 0.1 s apart make one run, to the third tap's point, and one happy +5.
TEST_F(PetRoomTest, ThreeQuickFloorTapsGiveOneRunToTheLastPoint) {
  Start();
  const Vector3 targets[] = {FloorPoint(-6, -1), FloorPoint(-5, -0.5f), FloorPoint(-2.5f, 0)};
  int moves = 0;
  for (const Vector3& t : targets) {
    h.Press(ScreenOf(t));
    h.Step();
    h.Release(ScreenOf(t));
    h.Step();
    h.Advance(0.1 - 2.0 / 60);
    moves += Pet()->CurrentState == State::Move;
  }
  EXPECT_EQ(moves, 0) << "the window waits for the last tap";
  h.Advance(0.15);
  ASSERT_EQ(Pet()->CurrentState, State::Move);
  EXPECT_FLOAT_EQ(Ani()->GetFloat("Speed"), 1) << "two taps or more: a run";
  EXPECT_FLOAT_EQ(Pet()->PetAgent->speed(), 2);
  EXPECT_LT(engine::Distance(Pet()->PetAgent->destination(), Vector3(-2.5f, 0, 0)), 0.2f);
  EXPECT_EQ(AudioManager::instance->soundSource->clip(), Pet()->touch_doublqclick);
  EXPECT_FLOAT_EQ(Saved("PetData_pet_data_happy"), 55) << "+5 once";
  EXPECT_EQ(Pet()->tap_count, 0);
  ASSERT_TRUE(h.RunUntil([&] { return Pet()->CurrentState == State::Idle; }, 5));
  EXPECT_LT(engine::Distance(Pet()->transform()->position(), Vector3(-2.5f, 0, 0)), 0.2f);
}

// One tap walks; a tap on a touch that also panned the room camera walks nowhere, even when the
// touch ended well inside the tap window, and the count still resets.
TEST_F(PetRoomTest, APannedTouchCancelsItsFloorTap) {
  Start();
  const Vector2 p = ScreenOf(FloorPoint(-6, -1));
  h.Tap(p);
  h.Advance(0.25);
  EXPECT_EQ(Pet()->CurrentState, State::Move);
  EXPECT_FLOAT_EQ(Ani()->GetFloat("Speed"), 0) << "one tap: a walk";
  ASSERT_TRUE(h.RunUntil([&] { return Pet()->CurrentState == State::Idle; }, 8));
  const float happy = Saved("PetData_pet_data_happy");

  const float camX = Cam()->transform()->position().x;
  h.Press(p);
  h.Step();
  h.Move(p + Vector2(12, 0));
  h.Step();
  h.Release(p + Vector2(12, 0));
  h.Step();
  EXPECT_LT(Cam()->transform()->position().x, camX) << "the view follows the finger";
  h.Advance(0.3);
  EXPECT_NE(Pet()->PetAgent->destination().x, -6) << "no floor walk";
  EXPECT_FLOAT_EQ(Saved("PetData_pet_data_happy"), happy);
  EXPECT_EQ(Pet()->tap_count, 0);
}

// A pan of 4 pixels is no pan: the pet does not follow and the floor tap still walks.
TEST_F(PetRoomTest, AFourPixelPanIsATap) {
  Start();
  const Vector2 p = ScreenOf(FloorPoint(-6, -1));
  h.Press(p);
  h.Step();
  h.Move(p + Vector2(4, 0));
  h.Step();
  h.Release(p + Vector2(4, 0));
  h.Step();
  EXPECT_FALSE(CameraControl::Instance->Is_Move_Camera);
  h.Advance(0.25);
  EXPECT_EQ(Pet()->CurrentState, State::Move);
  EXPECT_LT(std::abs(Pet()->PetAgent->destination().x + 6), 0.3f);
}

// A longer pan moves the camera within its limits and, on release, the pet walks after the view.
TEST_F(PetRoomTest, APanEndsWithThePetFollowingTheView) {
  Start();
  const Vector2 from{240, 700};  // the wall: no floor tap
  h.Drag(from, from + Vector2(-300, 0), 10);
  h.Step();
  const float x = Cam()->transform()->position().x;
  EXPECT_NEAR(x, -4 + 300 * 0.005f, 0.01f);
  EXPECT_FALSE(CameraControl::Instance->Is_Move_Camera) << "cleared at the end";
  EXPECT_EQ(Pet()->CurrentState, State::Move);
  EXPECT_NEAR(Pet()->PetAgent->destination().x, x, 0.2f);
  h.Drag(from, from + Vector2(-2000, 0), 10);
  EXPECT_FLOAT_EQ(Cam()->transform()->position().x, CameraControl::Instance->MaxX) << "stops at the limit";
}

// A tap on the pet released within 0.3 s opens the close-up; after 0.35 s it does not.
TEST_F(PetRoomTest, AQuickTapOnThePetOpensTheCloseUp) {
  Start();
  TapFor(PetPoint(), 0.35);
  EXPECT_EQ(Pet()->CurrentState, State::Idle);
  TapFor(PetPoint(), 0.2);
  EXPECT_EQ(Pet()->CurrentState, State::Interactive);
  EXPECT_FALSE(Hud()->_down_buttons->activeSelf());
  EXPECT_TRUE(Hud()->_Interact_button->activeSelf());
  EXPECT_FALSE(CameraControl::Instance->CanMoveCamera());
  h.Advance(0.7);
  const Vector3 p = Pet()->transform()->position();
  EXPECT_LT(engine::Distance(Cam()->transform()->position(), Vector3(p.x, 2, p.z - 4.5f)), 0.01f);
}

// A tap on the pet that drifts 2 % of the screen width opens nothing; a press on nothing after a
// press on the pet is not on the pet.
TEST_F(PetRoomTest, ADriftingTapOrAPressOnNothingOpensNothing) {
  Start();
  const Vector2 p = PetPoint();
  h.Press(p);
  h.Step();
  h.Release(p + Vector2(0.02f * static_cast<float>(engine::Screen::width()), 0));
  h.Step();
  EXPECT_EQ(Pet()->CurrentState, State::Idle);
  TapFor(p, 0.5);
  TapFor({240, 799}, 0.05);  // the top edge: above the wall, nothing to hit
  EXPECT_EQ(Pet()->CurrentState, State::Idle);
}

// Holding the pet 1 s while the finger moves up drags it; in the garden, or drifting down, it
// does not.
TEST_F(PetRoomTest, HoldingThePetAndMovingUpDragsItInTheLivingRoomOnly) {
  Register("Garden", {Kind::OutDoor});
  for (Kind kind : {Kind::InDoor, Kind::OutDoor}) {
    SCOPED_TRACE(static_cast<int>(kind));
    Start(kind == Kind::InDoor ? "PetRoom" : "Garden");
    for (float dy : {-10.0f, 10.0f}) {
      const Vector2 p = PetPoint();
      h.Press(p);
      h.Step();
      h.Move(p + Vector2(0, dy));
      h.Advance(1.05);
      const bool dragging = Pet()->CurrentState == State::Drag;
      EXPECT_EQ(dragging, kind == Kind::InDoor && dy > 0);
      if (dragging) {
        EXPECT_TRUE(Ani()->GetBool("ActionDrag"));
        EXPECT_FALSE(CameraControl::Instance->CanMoveCamera());
        h.Move(p + Vector2(0, 120));
        h.Step(2);
        EXPECT_NEAR(Pet()->transform()->position().z, (p.y + 120) / engine::Screen::height() * 12 - 8, 0.01f);
      }
      h.Release(p + Vector2(0, dy));
      h.Step();
      EXPECT_NE(Pet()->CurrentState, State::Drag);
      EXPECT_TRUE(CameraControl::Instance->CanMoveCamera());
      h.Advance(0.5);
    }
  }
}

// In the close-up, a still tap on "Belly" within 0.2 s gives default +5 and type 2; after 0.25 s
// nothing.
TEST_F(PetRoomTest, ACloseUpBellyTapPetsThePet) {
  Start();
  Pet()->Enter_Interactive();
  h.Advance(1);
  const Vector2 belly = PointOn("Belly");
  TapFor(belly, 0.25);
  EXPECT_FLOAT_EQ(Saved("PetData_pet_data_default"), 50);
  Prefs::DeleteKey("GameData_Interact_Guide");  // this tap alone ends the hint
  TapFor(belly, 0.1);
  EXPECT_FLOAT_EQ(Saved("PetData_pet_data_default"), 55);
  EXPECT_EQ(Ani()->GetInteger("InteractType"), 2);
  EXPECT_EQ(AudioManager::instance->soundSource->clip(), Pet()->touch_Belly);
  EXPECT_EQ(Prefs::GetInt("GameData_Interact_Guide", 0), 1) << "the HUD's hint has gone for good";
  h.Advance(0.3);
  EXPECT_EQ(Ani()->GetCurrentAnimatorStateInfo(0).name, "Interact2");
}

// A 150-pixel swipe right gives type 7 on a sitting pet and 5 on a standing one; swipes change
// no need.
TEST_F(PetRoomTest, ASwipeRightRollsASittingPetAndTurnsAStandingOne) {
  Start();
  Pet()->Enter_Interactive();
  h.Advance(1);
  for (bool sitting : {true, false}) {
    SCOPED_TRACE(sitting ? "sitting" : "standing");
    Ani()->Play(sitting ? "IdleSit" : "Idle", 0, 0.3f);
    h.Step(2);
    ASSERT_EQ(Ani()->GetCurrentAnimatorStateInfo(0).IsTag("Sit"), sitting);
    const Vector2 p = PetPoint();
    h.Drag(p, p + Vector2(150, 0), 6);
    EXPECT_EQ(Ani()->GetInteger("InteractType"), sitting ? 7 : 5);
    EXPECT_EQ(AudioManager::instance->soundSource->clip(), sitting ? Pet()->touch_Roll : Pet()->touch_Turn);
    h.Advance(2);
  }
  EXPECT_FLOAT_EQ(Saved("PetData_pet_data_default"), 50);
}

// A door walk changes the room once, within 1.5 of the door; the close-up refuses it.
TEST_F(PetRoomTest, ADoorWalkChangesTheRoomOnceNearTheDoor) {
  engine::SceneRegistry::Register("KitchenScene", [] { GameObject::Create("Kitchen"); });
  Start();
  Pet()->Enter_Interactive();
  Pet()->Enter_OtherScene({4, 0, -2}, SceneStatusController::EnumSceneStatus::Scene_Kitchen);
  EXPECT_EQ(Pet()->CurrentState, State::Interactive);
  Pet()->Exit_Interactive();
  h.Advance(1);
  Pet()->Enter_OtherScene({4, 0, -2}, SceneStatusController::EnumSceneStatus::Scene_Kitchen);
  ASSERT_EQ(Pet()->CurrentState, State::ToOtherScene);
  // The pet's distance to the door in the frame the room changed (the load ends that frame).
  float distanceAtChange = -1;
  h.RunUntil([&] {
    if (Pet()) distanceAtChange = Pet()->PetAgent->remainingDistance();
    return h.Log().Contains("[scene] KitchenScene");
  }, 10);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "KitchenScene");
  EXPECT_EQ(h.Log().Count("[scene] KitchenScene"), 1);
  EXPECT_GT(distanceAtChange, 1.5f - 2 * 2.0f / 60) << "not before the pet is near";
  EXPECT_LE(distanceAtChange, 1.5f + 2 * 2.0f / 60);
  EXPECT_EQ(Prefs::GetInt("GameData_current_scene_id", 0), 2);
}

// Entering the close-up again from a meal, called directly, and then leaving it brings the room
// view back.
TEST_F(PetRoomTest, LeavingACloseUpReenteredFromAMealRestoresTheRoomView) {
  Start();
  const Vector3 roomView = Cam()->transform()->position();
  const Vector3 roomAngles = Cam()->transform()->eulerAngles();
  Pet()->Enter_Interactive();
  h.Advance(0.8);
  Pet()->Enter_Eat();
  EXPECT_EQ(Pet()->CurrentState, State::Eat);
  EXPECT_TRUE(PanelSceneKitchen::instance->petIsCanEat()) << "the kitchen bar knows the pet is ready";
  EXPECT_TRUE(Ani()->GetBool("ActionEat"));
  h.Advance(1);
  Pet()->Exit_Eat();
  EXPECT_FALSE(Ani()->GetBool("ActionEat"));
  EXPECT_EQ(Pet()->CurrentState, State::Interactive);
  h.Advance(0.8);
  Pet()->Exit_Interactive();
  EXPECT_EQ(Pet()->CurrentState, State::Interactive) << "until the delayed return";
  h.Advance(0.8);
  EXPECT_EQ(Pet()->CurrentState, State::Idle);
  EXPECT_LT(engine::Distance(Cam()->transform()->position(), roomView), 1e-3f);
  EXPECT_LT(engine::Distance(Cam()->transform()->eulerAngles(), roomAngles), 1e-2f);
  EXPECT_TRUE(CameraControl::Instance->CanMoveCamera());
  EXPECT_TRUE(Hud()->_down_buttons->activeSelf());
  EXPECT_FALSE(Hud()->_Interact_button->activeSelf());
}

// The delayed return of the close-up exit leaves a pet that has gone to sleep meanwhile asleep.
TEST_F(PetRoomTest, TheCloseUpExitLeavesASleepBegunMeanwhile) {
  Start();
  Pet()->Enter_Interactive();
  h.Advance(0.8);
  Pet()->Exit_Interactive();
  h.Advance(0.3);
  Pet()->Enter_Sleep();
  h.Advance(0.6);
  EXPECT_EQ(Pet()->CurrentState, State::Sleep);
}

// The needs' sleep toggle puts the pet to sleep (mark shown, touches refused) and wakes it into
// its close-up.
TEST_F(PetRoomTest, TheSleepToggleSleepsAndWakesIntoTheCloseUp) {
  Register("Bedroom", {Kind::BedRoom});
  Start("Bedroom");
  h.Advance(1);
  ASSERT_EQ(Pet()->CurrentState, State::Interactive) << "the bedroom opens the close-up";
  PetStatusController::GetSingleton()->ChangeSleepStatus();
  EXPECT_EQ(Pet()->CurrentState, State::Sleep);
  EXPECT_TRUE(Pet()->zzz_obj->activeSelf());
  EXPECT_TRUE(Prefs::GetInt("PetData_pet_is_sleep", 0) != 0 || PetStatusController::GetSingleton()->GetIsSleep());
  h.Advance(1.5);
  EXPECT_EQ(Ani()->GetCurrentAnimatorStateInfo(0).name, "Sleep");
  TapFor(PetPoint(), 0.1);
  EXPECT_EQ(Pet()->CurrentState, State::Sleep) << "a sleeping pet takes no touch";
  PetStatusController::GetSingleton()->ChangeSleepStatus();
  EXPECT_EQ(Pet()->CurrentState, State::Interactive);
  EXPECT_FALSE(Pet()->zzz_obj->activeSelf());
  h.Advance(1.5);
  EXPECT_NE(Ani()->GetCurrentAnimatorStateInfo(0).name, "Sleep");
}

// In the kitchen and bedroom the pet never wanders; in the living room it does.
TEST_F(PetRoomTest, OnlyTheLivingRoomAndGardenPetWanders) {
  Register("Kitchen", {Kind::Kitchen});
  Register("Bedroom", {Kind::BedRoom});
  for (const char* scene : {"Kitchen", "Bedroom", "PetRoom"}) {
    SCOPED_TRACE(scene);
    Start(scene);
    const bool room = std::string(scene) == "PetRoom";
    if (!room) {
      h.Advance(1);
      Pet()->Exit_Interactive();
      h.Advance(1);
      ASSERT_EQ(Pet()->CurrentState, State::Idle);
    }
    bool moved = false;
    for (int i = 0; i < 60 * 30 && !moved; ++i) {
      h.Step();
      moved = Pet()->CurrentState == State::Move;
    }
    EXPECT_EQ(moved, room);
  }
}

// Each breed spawns from its saved name (case counts); the agent is on in the living room and
// garden only; CurrenScene is set; the garden's frisbee and the living room's ball and hint get
// the pet.
TEST_F(PetRoomTest, EachBreedSpawnsFromItsSavedName) {
  const char* names[] = {"Beige Skin", "Akita", "Corgi", "Terrier", "Retriever", "Husky", "Shepherd", "Doberman", "akita"};
  const char* models[] = {"Dog", "Akita", "Corgi", "Terrier", "Retriever", "Husky", "Shepherd", "Doberman", "Dog"};
  for (int i = 0; i < 9; ++i) {
    SCOPED_TRACE(names[i]);
    Prefs::SetString("PlayerSkinName", names[i]);
    h.Load("PetRoom");
    ASSERT_NE(Pet(), nullptr);
    EXPECT_EQ(Pet()->gameObject()->name.rfind(models[i], 0), 0u) << Pet()->gameObject()->name;
    EXPECT_EQ(PlayerChangeSet::GetPlayerId(names[i]), i == 8 ? 0 : i);
  }
  struct Case {
    Kind kind;
    bool agent;
  } cases[] = {{Kind::InDoor, true}, {Kind::OutDoor, true}, {Kind::Kitchen, false}, {Kind::BedRoom, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    Told().clear();
    Register("Kind", {c.kind});
    h.Load("Kind");
    EXPECT_EQ(Pet()->CurrenScene, c.kind);
    EXPECT_EQ(Pet()->PetAgent->enabled(), c.agent);
    EXPECT_TRUE(Has("bubbles head Heard"));
    EXPECT_EQ(Has("ball head Heard HeardPosition"), c.kind == Kind::InDoor);
    EXPECT_EQ(Has("guide player " + Pet()->gameObject()->name), c.kind == Kind::InDoor);
    EXPECT_EQ(Has("frisbee Frisbee"), c.kind == Kind::OutDoor);
  }
}

// Without the objects of later parts the pet logs what the room should have held and goes on.
TEST_F(PetRoomTest, MissingLaterPartsAreLoggedNotFatal) {
  Register("BareRoom", {Kind::InDoor, false, true});
  Register("BareGarden", {Kind::OutDoor, false, true});
  Register("NoRoomCamera", {Kind::InDoor, false, false});
  h.Load("BareGarden");
  EXPECT_TRUE(h.Log().Contains("[PlayerChangeSet] the garden has no frisbee toy"));
  Start("BareRoom");
  EXPECT_TRUE(h.Log().Contains("[PlayerChangeSet] the living room has no ball toy"));
  EXPECT_TRUE(h.Log().Contains("[PlayerChangeSet] the living room has no drag hint"));
  Pet()->Enter_Eat();
  EXPECT_TRUE(h.Log().Contains("[PetControl] the scene has no kitchen bar to start the meal"));
  Pet()->Exit_Eat();
  h.Advance(0.8);
  Pet()->Exit_Interactive();
  h.Advance(0.8);
  EXPECT_TRUE(h.Log().Contains("[PetControl] the room has no HUD to give its buttons back"));
  EXPECT_EQ(Pet()->CurrentState, State::Idle);
  Start("NoRoomCamera");
  h.Tap(ScreenOf(FloorPoint(-6, -1)));
  h.Advance(0.3);
  EXPECT_TRUE(h.Log().Contains("[PetControl] the room has no room camera; a floor tap cannot tell a pan"));
  EXPECT_EQ(Pet()->CurrentState, State::Move);
  TapFor(PetPoint(), 0.1);
  h.Advance(1);
  EXPECT_EQ(Pet()->CurrentState, State::Interactive) << "the close-up opens without a room camera";
}

// While the ball is double-tapped, taps on the pet are refused.
TEST_F(PetRoomTest, TheBallToyCanHoldThePetsTouches) {
  Start();
  GameObject::Find("Links")->GetComponent<LinkProbe>()->ball_double = true;
  TapFor(PetPoint(), 0.1);
  EXPECT_EQ(Pet()->CurrentState, State::Idle);
  GameObject::Find("Links")->GetComponent<LinkProbe>()->ball_double = false;
  TapFor(PetPoint(), 0.1);
  EXPECT_EQ(Pet()->CurrentState, State::Interactive);
}

}  // namespace
}  // namespace pettest

namespace pettest {
namespace {

// The living room's shell with the pet added: the pet spawns facing the room camera, runs to
// its start target, walks to a floor tap and opens its close-up on a quick tap.
TEST_F(PetRoomTest, ThePetLivesInTheLivingRoomShell) {
  // The living-room shell brings its own pet, HUD and room camera.
  h.Load("IndoorScene");
  ASSERT_NE(Pet(), nullptr);
  ASSERT_NE(CameraControl::Instance.get(), nullptr);
  EXPECT_TRUE(Pet()->PetAgent->enabled());
  ASSERT_TRUE(h.RunUntil([&] { return Pet()->CurrentState == State::Move; }, 2)) << "the start run";
  ASSERT_TRUE(h.RunUntil([&] { return Pet()->CurrentState == State::Idle; }, 5));
  EXPECT_LT(engine::Distance(Pet()->transform()->position(), GameObject::Find("PlayerStartTarget")->transform()->position()), 0.2f);
  h.Advance(1.3);
  // A spot in the middle of the room, clear of the HUD's buttons along the screen's edges.
  const Vector3 floorPoint = Pet()->transform()->position() + Vector3(0.8f, 0, 1);
  h.Tap(ScreenOf(floorPoint));
  h.Advance(0.25);
  ASSERT_EQ(Pet()->CurrentState, State::Move);
  EXPECT_LT(engine::Distance(Pet()->PetAgent->destination(), Vector3(floorPoint.x, 0, floorPoint.z)), 0.3f);
  ASSERT_TRUE(h.RunUntil([&] { return Pet()->CurrentState == State::Idle; }, 5));
  h.Advance(1.3);
  const Vector2 belly = PointOn("Belly");
  h.Move(belly);
  h.Step();
  ASSERT_FALSE(UIController::IsMouseOverUI()) << "the HUD covers the dog at " << belly.x << ", " << belly.y;
  TapFor(belly, 0.1);
  EXPECT_EQ(Pet()->CurrentState, State::Interactive);
}

}  // namespace
}  // namespace pettest
