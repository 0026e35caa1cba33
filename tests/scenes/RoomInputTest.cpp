// Taps on the rooms' objects: the doors that send the pet out to another room, the bedroom lamp,
// the sound hotspots, and how the tap dispatcher, the room camera and the pet share one touch.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "PetRoomFixture.h"
#include "UIManager/CameraControl.h"
#include "UIManager/GLIptController.h"
#include "UIManager/UIController.h"
#include "Util/DoorOpen.h"
#include "Util/TouchSpot.h"
#include "content/Content.h"
#include "engine/audio/ClipRegistry.h"
#include "engine/device/Screen.h"
#include "engine/testing/HarnessUi.h"
#include "engine/tween/Tween.h"
#include "engine/ui/widgets/UICamera.h"

using engine::Prefs;
using engine::Vector2;
using engine::Vector3;
using State = PetControl::PetState;
using Room = SceneStatusController::EnumSceneStatus;

namespace pettest {
namespace {

class RoomInputTest : public PetRoomTest {
 protected:
  engine::AudioSource* Sound() { return AudioManager::instance->soundSource.get(); }
  bool Playing(const std::shared_ptr<engine::AudioClip>& clip) {
    return Sound()->isPlaying() && Sound()->clip() == clip;
  }
  CameraControl* RoomCamera() { return CameraControl::Instance.get(); }

  // A screen point whose ray from the main camera first meets the object's own collider, on the
  // interface or off it as asked.
  Vector2 PointOnObject(GameObject* go, bool onInterface = false) {
    const auto* box = go->GetComponent<engine::BoxCollider>();
    const Vector2 c = ScreenOf(go->transform()->TransformPoint(box ? box->center : Vector3(0, 0, 0)));
    const float w = static_cast<float>(engine::Screen::width()), hgt = static_cast<float>(engine::Screen::height());
    for (int r = 0; r < 300; r += 4)
      for (int dx = -r; dx <= r; dx += 4)
        for (int dy = -r; dy <= r; dy += 4) {
          if (std::max(std::abs(dx), std::abs(dy)) != r) continue;  // the ring of radius r only
          const Vector2 p = c + Vector2(static_cast<float>(dx), static_cast<float>(dy));
          if (p.x < 2 || p.y < 2 || p.x > w - 2 || p.y > hgt - 2) continue;
          engine::RaycastHit hit;
          if (engine::Physics::Raycast(Cam()->ScreenPointToRay(p), hit) && hit.gameObject() == go &&
              engine::UICamera::Raycast(p) == onInterface)
            return p;
        }
    ADD_FAILURE() << "no point on " << go->name << (onInterface ? " under the interface" : " clear of the interface");
    return c;
  }
  bool HitsObject(Vector2 p, GameObject* go) {
    engine::RaycastHit hit;
    return engine::Physics::Raycast(Cam()->ScreenPointToRay(p), hit) && hit.gameObject() == go;
  }
  static float HingeAngle(GameObject* door) { return door->transform()->Find("Hinge")->localEulerAngles().y; }
};

// A tap on the living room's bedroom door creaks, swings the door open after half a second, over
// 0.8 s at an even pace, and sends the pet running to the door; once it is there the bedroom
// opens and is saved as the current room.
TEST_F(RoomInputTest, ADoorTapWalksThePetOutAndChangesTheRoom) {
  StartRoom("IndoorScene");
  GameObject* door = GameObject::Find("Door_BedRoomScene");
  auto* open = door->GetComponent<DoorOpen>();
  ASSERT_NE(open, nullptr);
  ASSERT_EQ(Pet()->CurrentState, State::Idle);
  h.Tap(PointOnObject(door));
  EXPECT_TRUE(open->is_open);
  EXPECT_TRUE(Playing(open->opendoor));
  EXPECT_EQ(Pet()->CurrentState, State::ToOtherScene);
  const Vector3 walk = open->end_obj->transform()->position();
  EXPECT_LT(engine::Distance(Pet()->PetAgent->destination(), Vector3(walk.x, Pet()->PetAgent->destination().y, walk.z)), 0.1f);
  h.Advance(0.4);
  EXPECT_NEAR(HingeAngle(door), 0, 0.5f) << "the swing waits half a second";
  h.Advance(0.5);  // 0.93 s after the tap: about halfway through the swing
  EXPECT_NEAR(HingeAngle(door), 100 * (0.93f - 0.5f) / 0.8f, 6);
  h.Advance(0.5);
  EXPECT_NEAR(HingeAngle(door), 100, 0.5f);
  ASSERT_TRUE(h.RunUntil([] { return engine::SceneManager::ActiveSceneName() == "BedRoomScene"; }, 10));
  EXPECT_EQ(Prefs::GetInt("GameData_current_scene_id", 0), 5);
}

// A second tap on a door already opened does nothing: no sound, no second swing or walk.
TEST_F(RoomInputTest, ASecondTapOnAnOpenedDoorDoesNothing) {
  StartRoom("IndoorScene");
  GameObject* door = GameObject::Find("Door_BedRoomScene");
  h.Tap(PointOnObject(door));
  h.Advance(0.2);
  Sound()->Stop();
  const Vector3 walkingTo = Pet()->PetAgent->destination();
  const int swings = engine::Tween::Count(door->transform()->Find("Hinge")->gameObject());
  h.Tap(PointOnObject(door));
  EXPECT_FALSE(Playing(door->GetComponent<DoorOpen>()->opendoor));
  EXPECT_EQ(engine::Tween::Count(door->transform()->Find("Hinge")->gameObject()), swings);
  EXPECT_EQ(Pet()->PetAgent->destination(), walkingTo);
}

// While the pet is in its close-up a door tap does nothing at all; after the close-up the same
// door opens.
TEST_F(RoomInputTest, ADoorTapInTheCloseUpIsRefusedAndTheDoorOpensLater) {
  StartRoom("IndoorScene");
  // The pet stands in front of the door, so that the close-up's view still shows it.
  Pet()->transform()->SetPosition({0.4f, 0.1f, -1});
  h.Advance(1.3);
  TapFor(PointOn("Belly"), 0.1);
  ASSERT_EQ(Pet()->CurrentState, State::Interactive);
  h.Advance(0.7);
  GameObject* door = GameObject::Find("Door_BedRoomScene");
  auto* open = door->GetComponent<DoorOpen>();
  Sound()->Stop();
  h.Tap(PointOnObject(door));
  h.Advance(1.5);
  EXPECT_FALSE(open->is_open);
  EXPECT_FALSE(Playing(open->opendoor));
  EXPECT_NEAR(HingeAngle(door), 0, 0.01f) << "no swing";
  EXPECT_EQ(Pet()->CurrentState, State::Interactive);

  Pet()->Exit_Interactive();  // the HUD's exit button
  h.Advance(1);
  ASSERT_EQ(Pet()->CurrentState, State::Idle);
  h.Tap(PointOnObject(door));
  EXPECT_TRUE(open->is_open);
  EXPECT_TRUE(Playing(open->opendoor));
  EXPECT_EQ(Pet()->CurrentState, State::ToOtherScene);
}

// A finger that comes onto a door from the floor below and moves up across it plays the door's
// sound again on every frame it moves over the door, and opens nothing: the touch began
// elsewhere.
TEST_F(RoomInputTest, DraggingAcrossADoorReplaysItsSoundEachMovedFrame) {
  StartRoom("IndoorScene");
  GameObject* door = GameObject::Find("Door_BedRoomScene");
  auto* open = door->GetComponent<DoorOpen>();
  Vector2 p = PointOnObject(door);
  while (HitsObject(p, door)) p.y -= 5;  // down onto the floor in front
  h.Press(p);
  h.Step();
  int overDoor = 0;
  for (int i = 0; i < 40; ++i) {
    p.y += 5;
    Sound()->Stop();
    h.Move(p);
    h.Step();
    // Vertical moves leave the view where it is, so the door stays under the same points.
    const bool over = HitsObject(p, door) && !UIController::IsMouseOverUI();
    overDoor += over;
    EXPECT_EQ(Playing(open->opendoor), over) << "at " << p.x << ", " << p.y;
  }
  h.Release(p);
  h.Step();
  EXPECT_GT(overDoor, 5);
  EXPECT_FALSE(open->is_open);
  EXPECT_NE(Pet()->CurrentState, State::ToOtherScene);
}

// In the bedroom the lamp shows beside the pet in its close-up: a tap on it puts the pet to sleep,
// a second one wakes it into the close-up; the sleep is saved.
TEST_F(RoomInputTest, TheBedroomLampSleepsAndWakesThePet) {
  StartRoom("BedRoomScene");
  ASSERT_EQ(Pet()->CurrentState, State::Interactive);
  GameObject* lamp = h.Find("Nightstand/Lamp");
  ASSERT_NE(lamp, nullptr);
  h.Tap(PointOnObject(lamp));
  EXPECT_EQ(Pet()->CurrentState, State::Sleep);
  EXPECT_EQ(Prefs::GetInt("PetData_pet_is_sleep", 0), 1);
  EXPECT_TRUE(Playing(engine::ClipRegistry::Load("Sounds/Room/LampClick")));
  h.Advance(1);
  h.Tap(PointOnObject(lamp));
  EXPECT_EQ(Pet()->CurrentState, State::Interactive);
  EXPECT_EQ(Prefs::GetInt("PetData_pet_is_sleep", 1), 0);
}

// A touch that begins on the sofa and pans reaches both readers: the sofa sounds, the view
// follows the finger and on release the pet walks after it.
TEST_F(RoomInputTest, ATouchOnAHotspotThatPansReachesTheDispatcherAndTheCamera) {
  StartRoom("IndoorScene");
  GameObject* sofa = GameObject::Find("Sofa");
  auto* spot = sofa->GetComponent<TouchSpot>();
  ASSERT_NE(spot, nullptr);
  const Vector2 p = PointOnObject(sofa);
  const float camX = Cam()->transform()->position().x;
  h.Press(p);
  h.Step();
  EXPECT_TRUE(Playing(spot->clip_click));
  for (int i = 1; i <= 10; ++i) {
    h.Move(p + Vector2(10.0f * static_cast<float>(i), 0));
    h.Step();
    ASSERT_FALSE(UIController::IsMouseOverUI());
  }
  EXPECT_TRUE(RoomCamera()->Is_Move_Camera);
  EXPECT_NEAR(Cam()->transform()->position().x, camX - 100 * 0.005f, 0.01f);
  h.Release(p + Vector2(100, 0));
  h.Step();
  EXPECT_EQ(Pet()->CurrentState, State::Move);
  EXPECT_NEAR(Pet()->PetAgent->destination().x, Cam()->transform()->position().x, 0.2f);
}

// A touch that begins on a button and pans reaches no reader, though under the button lies an
// object that is both floor and a sound hotspot: no sound, no floor walk, no view moving.
TEST_F(RoomInputTest, ATouchOnTheInterfaceReachesNoReader) {
  StartRoom("IndoorScene");
  const auto button = engine::testing::WidgetScreenPoint(h, "UI Root/HUD/Root/DownButtons/1");
  ASSERT_TRUE(button.has_value());
  const Vector2 p = *button;
  GameObject* under = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Cube, "floorbox");
  under->transform()->SetPosition(Cam()->ScreenPointToRay(p).GetPoint(4));
  auto* spot = under->AddComponent<TouchSpot>();
  spot->clip_click = spot->clip_touch = engine::ClipRegistry::Load("Sounds/Room/Knock");
  h.Step();
  ASSERT_TRUE(HitsObject(p, under));
  const float camX = Cam()->transform()->position().x;
  const State state = Pet()->CurrentState;
  Sound()->Stop();
  h.Press(p);
  h.Step();
  ASSERT_TRUE(UIController::IsMouseOverUI());
  EXPECT_FALSE(Playing(spot->clip_click));
  for (int i = 1; i <= 5; ++i) {
    h.Move(p + Vector2(2.0f * static_cast<float>(i), 0));
    h.Step();
    EXPECT_FALSE(Playing(spot->clip_touch));
  }
  h.Release(p + Vector2(10, 0));
  h.Step();
  EXPECT_EQ(Cam()->transform()->position().x, camX);
  EXPECT_FALSE(RoomCamera()->PannedThisTouch());
  EXPECT_EQ(Pet()->tap_count, 0) << "no floor tap";
  h.Advance(0.3);
  EXPECT_EQ(Pet()->CurrentState, state);

  // The same object just above the button does sound.
  const Vector2 above = p + Vector2(0, 60);
  ASSERT_TRUE(HitsObject(above, under));
  ASSERT_FALSE(engine::UICamera::Raycast(above));
  h.Tap(above);
  EXPECT_TRUE(Playing(spot->clip_click));
}

// The dispatcher reads the first touch that began or moved: a second finger tapping the sofa
// while the first rests on the wall is heard.
TEST_F(RoomInputTest, ASecondFingersTapIsReadWhileTheFirstRests) {
  StartRoom("IndoorScene");
  GameObject* sofa = GameObject::Find("Sofa");
  const Vector2 rest = OpenPoint();
  const Vector2 p = PointOnObject(sofa);
  h.Press(rest, 0);
  h.Step(2);
  Sound()->Stop();
  h.Press(p, 1);
  h.Step();
  EXPECT_TRUE(Playing(sofa->GetComponent<TouchSpot>()->clip_click));
  h.Release(p, 1);
  h.Release(rest, 0);
  h.Step();
}

// Through the interface camera a tap is on the interface only where an interface collider
// (layer "UI") lies within 1 unit of it; room objects near that camera, or an interface
// collider further off, leave the tap to the room.
TEST_F(RoomInputTest, OnlyAnInterfaceColliderCloseToTheInterfaceCameraStopsATap) {
  StartRoom("IndoorScene");
  GameObject* sofa = GameObject::Find("Sofa");
  const auto& click = sofa->GetComponent<TouchSpot>()->clip_click;
  const Vector2 p = PointOnObject(sofa);
  engine::Camera* ui = GameObject::FindWithTag("UICamera")->GetComponent<engine::Camera>();
  ASSERT_NE(ui, nullptr);
  const struct {
    const char* layer;
    float distance;
    bool stops;
  } cases[] = {{"UI", 0.5f, true}, {"UI", 1.5f, false}, {"Default", 0.5f, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(engine::Cat(c.layer, " at ", c.distance));
    GameObject* block = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Cube, "Block");
    block->layer = engine::LayerMask::NameToLayer(c.layer);
    block->transform()->SetPosition(ui->ScreenPointToRay(p).GetPoint(c.distance));
    block->transform()->SetLocalScale({0.2f, 0.2f, 0.2f});
    h.Step();
    Sound()->Stop();
    h.Tap(p);
    EXPECT_EQ(Playing(click), !c.stops);
    block->SetActive(false);
    h.Advance(0.5);
  }
}

// The room camera's pans: under 5 pixels is no pan; a long drag stops at the room's limits; from
// the garden's left limit the door into the house shows and can be tapped.
TEST_F(RoomInputTest, PansKeepToTheRoomsLimits) {
  StartRoom("IndoorScene");
  const Vector2 wall = OpenPoint();
  for (float d : {4.0f, 5.0f}) {
    h.Press(wall);
    h.Step();
    h.Move(wall + Vector2(d, 0));
    h.Step();
    EXPECT_EQ(RoomCamera()->Is_Move_Camera, d >= 5) << d << " px";
    h.Release(wall + Vector2(d, 0));
    h.Step();
    h.Advance(1);
  }
  h.Drag(wall, wall + Vector2(4000, 0), 20);
  EXPECT_FLOAT_EQ(Cam()->transform()->position().x, RoomCamera()->MinX) << "stops at the left limit";
  EXPECT_FLOAT_EQ(RoomCamera()->MinX, -11.8f);

  // Into the garden through the HUD's room button.
  ASSERT_TRUE(engine::testing::TapWidget(h, "UI Root/HUD/Root/DownButtons/3"));
  ASSERT_TRUE(h.RunUntil([] { return engine::SceneManager::ActiveSceneName() == "OutDoorScene"; }, 3));
  h.Advance(3);
  const Vector2 sky = OpenPoint();
  h.Drag(sky, sky + Vector2(4000, 0), 20);
  EXPECT_FLOAT_EQ(Cam()->transform()->position().x, RoomCamera()->MinX);
  h.Advance(3);
  GameObject* door = GameObject::Find("Door_IndoorScene");
  h.Tap(PointOnObject(door));
  EXPECT_TRUE(door->GetComponent<DoorOpen>()->is_open);
  ASSERT_TRUE(h.RunUntil([] { return engine::SceneManager::ActiveSceneName() == "IndoorScene"; }, 10));
  EXPECT_EQ(Prefs::GetInt("GameData_current_scene_id", 0), 1);
}

// A door that leads to the current room (the one on screen or the one held as current), to an id
// that is no room, or that has no walk point is logged when the room starts and does nothing when tapped or dragged over; a good door beside
// them opens.
TEST_F(RoomInputTest, BadDoorDataIsLoggedAndTheDoorStaysShut) {
  struct Door {
    const char* name;
    int room;
    bool walkPoint;
    const char* log;  // nullptr: a good door
  };
  static const Door doors[] = {
      {"Door_Home", 4, true, "[DoorOpen] 'Door_Home' (room 4) leads to the current room; it stays shut"},
      {"Door_Held", 2, true, "[DoorOpen] 'Door_Held' (room 2) leads to the current room; it stays shut"},
      {"Door_Nowhere", 7, true, "[DoorOpen] 'Door_Nowhere' (room 7) leads to no room; it stays shut"},
      {"Door_Zero", 0, true, "[DoorOpen] 'Door_Zero' (room 0) leads to no room; it stays shut"},
      {"Door_NoPoint", 1, false, "[DoorOpen] 'Door_NoPoint' (room 1) has no point for the pet to walk to; it stays shut"},
      {"Door_Good", 1, true, nullptr},
  };
  // A small room standing for the bathroom, with its doors along the wall, shown while the
  // kitchen is the current room (as when the bathroom is started by name).
  engine::SceneRegistry::Register("BathRoomScene", [] {
    BuildRoom({});
    float x = -7;
    for (const Door& d : doors) {
      GameObject* go = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Cube, d.name);
      go->transform()->SetPosition({x, 1.2f, 3.8f});
      go->transform()->SetLocalScale({1.2f, 2.4f, 0.2f});
      auto* open = go->AddComponent<DoorOpen>();
      open->scene = static_cast<Room>(d.room);
      open->opendoor = engine::ClipRegistry::Load("Sounds/Room/DoorCreak");
      open->roation_angle = {0, 90, 0};
      if (d.walkPoint) {
        open->end_obj = GameObject::Create(std::string(d.name) + "Point");
        open->end_obj->transform()->SetPosition({x, 0, 2.5f});
      }
      x += 1.3f;
    }
    GameObject::Create("GLIptController")->AddComponent<GLIptController>();
  });
  engine::SceneRegistry::Register("IndoorScene", [] { GameObject::Create("Living room"); });
  Prefs::SetInt("GameData_current_scene_id", 2);
  Start("BathRoomScene");
  for (const Door& d : doors) {
    SCOPED_TRACE(d.name);
    if (d.log) {
      // The held room's door is right: only the way this room was shown makes it inert.
      const bool held = std::string(d.name) == "Door_Held";
      EXPECT_TRUE(h.Log().Contains(held ? engine::LogLevel::Warning : engine::LogLevel::Error, d.log));
    }
  }
  EXPECT_EQ(h.Log().Count("[DoorOpen]"), 5) << "the good door is not logged";
  for (const Door& d : doors) {
    if (!d.log) continue;
    SCOPED_TRACE(d.name);
    GameObject* go = GameObject::Find(d.name);
    Sound()->Stop();
    const Vector2 p = PointOnObject(go);
    h.Tap(p);
    h.Press(p + Vector2(0, -4));
    h.Step();
    h.Move(p);
    h.Step();
    h.Release(p);
    h.Step();
    h.Advance(1.5);
    EXPECT_FALSE(go->GetComponent<DoorOpen>()->is_open);
    EXPECT_FALSE(Playing(go->GetComponent<DoorOpen>()->opendoor));
    EXPECT_EQ(go->transform()->localEulerAngles().y, 0);
    EXPECT_NE(Pet()->CurrentState, State::ToOtherScene);
  }
  GameObject* good = GameObject::Find("Door_Good");
  h.Tap(PointOnObject(good));
  EXPECT_TRUE(good->GetComponent<DoorOpen>()->is_open);
  EXPECT_EQ(Pet()->CurrentState, State::ToOtherScene);
  ASSERT_TRUE(h.RunUntil([] { return engine::SceneManager::ActiveSceneName() == "IndoorScene"; }, 10));
}

// Every sound the rooms' hotspots use loads by its path, is short, audible and never clipped,
// and starts and ends at silence, so that replaying it on every frame of a drag does not click.
TEST(RoomSounds, LoadCleanByPath) {
  engine::testing::Harness h;
  for (const char* name : {"DoorCreak", "LampClick", "Cushion", "TvBlip", "Knock", "Rustle", "Splash", "Fridge",
                           "Bubbles", "Flush"}) {
    SCOPED_TRACE(name);
    auto clip = engine::ClipRegistry::Load(std::string("Sounds/Room/") + name);
    ASSERT_TRUE(clip);
    EXPECT_GT(clip->length(), 0.05f);
    EXPECT_LE(clip->length(), 1.0f + 1e-3f);
    float peak = 0;
    for (float v : clip->data()) peak = std::max(peak, std::abs(v));
    EXPECT_GT(peak, 0.3f);
    EXPECT_LE(peak, 0.7f);
    EXPECT_EQ(clip->data().front(), 0.0f);
    EXPECT_NEAR(clip->data().back(), 0.0f, 1e-3f);
  }
}

}  // namespace
}  // namespace pettest
