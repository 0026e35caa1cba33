// The pet's close-up in the five real rooms, as the player meets it: how it opens, what the HUD
// shows meanwhile, and how the player gets the room view back. The pet and the HUD reach each
// other through their links, filled by the real objects of each room.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "PetRoomFixture.h"
#include "UI/UIHUD.h"
#include "UIManager/CameraControl.h"
#include "engine/audio/Microphone.h"
#include "engine/device/DeviceSystem.h"
#include "engine/device/Permission.h"
#include "engine/device/ScriptedPermissions.h"
#include "engine/testing/HarnessUi.h"

using engine::Vector2;
using engine::Vector3;
using State = PetControl::PetState;

namespace pettest {
namespace {

constexpr const char* kExitButton = "UI Root/HUD/Root/ButtonExitInteract";

class CloseUpTest : public PetRoomTest {
 protected:
  void SetUp() override {
    PetRoomTest::SetUp();
    auto& permissions = engine::DeviceSystem::Get().Install(std::make_unique<engine::ScriptedPermissions>());
    permissions.SetGranted(engine::Permission::Microphone, true);
  }

  UIHUD* Hud() { return UIHUD::instance.get(); }
  bool Shown(const engine::Ref<GameObject>& go) { return go && go->activeInHierarchy(); }
  bool Listening() { return engine::Microphone::IsRecording(""); }
  float CameraX() { return Cam()->transform()->position().x; }
  // A sideways drag on the room, clear of the interface; how far the camera moved.
  float Pan(float pixels) {
    const float before = CameraX();
    const Vector2 from = OpenPoint();
    h.Drag(from, from + Vector2(pixels, 0), 10);
    h.Step();
    return CameraX() - before;
  }
};

// Living room and garden: a quick tap on the dog opens the close-up; the bottom buttons give way
// to the exit button and its hint, the camera comes close and stays put, the microphone
// listens. A tap on the exit button brings back the room view, the bottom buttons and panning,
// and the microphone stops.
TEST_F(CloseUpTest, TheExitButtonBringsTheRoomViewBack) {
  for (const char* scene : {"IndoorScene", "OutDoorScene"}) {
    SCOPED_TRACE(scene);
    engine::Prefs::DeleteKey("GameData_Interact_Guide");  // the hint not seen yet
    StartRoom(scene);
    ASSERT_EQ(Pet()->CurrentState, State::Idle);
    ASSERT_NE(Hud(), nullptr);
    const Vector3 roomView = Cam()->transform()->position();
    const Vector3 roomAngles = Cam()->transform()->eulerAngles();
    EXPECT_FALSE(engine::testing::IsWidgetTappable(h, kExitButton));

    TapFor(PetPoint(), 0.1);
    ASSERT_EQ(Pet()->CurrentState, State::Interactive);
    h.Advance(0.8);
    EXPECT_FALSE(Shown(Hud()->_down_buttons));
    EXPECT_TRUE(engine::testing::IsWidgetTappable(h, kExitButton));
    EXPECT_TRUE(Shown(Hud()->_Interact_guide));
    EXPECT_GT(engine::Distance(Cam()->transform()->position(), roomView), 1);
    EXPECT_FLOAT_EQ(Pan(-200), 0) << "the close-up holds the camera";
    EXPECT_FALSE(Shown(Hud()->_Interact_guide)) << "a press in the close-up ends the hint";
    EXPECT_TRUE(Listening());

    ASSERT_TRUE(engine::testing::TapWidget(h, kExitButton));
    EXPECT_FALSE(Shown(Hud()->_Interact_button));
    EXPECT_FALSE(Shown(Hud()->_Interact_guide));
    EXPECT_FALSE(Listening());
    h.Advance(0.8);
    EXPECT_EQ(Pet()->CurrentState, State::Idle);
    EXPECT_TRUE(Shown(Hud()->_down_buttons));
    EXPECT_LT(engine::Distance(Cam()->transform()->position(), roomView), 1e-3f);
    EXPECT_LT(engine::Distance(Cam()->transform()->eulerAngles(), roomAngles), 1e-2f);
    EXPECT_TRUE(CameraControl::Instance->CanMoveCamera());
    EXPECT_NEAR(Pan(-200), 200 * 0.005f, 0.01f) << "panning is back";
    EXPECT_FALSE(Listening());
  }
}

// The close-up's hint shows the first time only: a body touch in it stores that the hint has been
// seen, and the next close-up shows the exit button alone.
TEST_F(CloseUpTest, TheHintGoesForGoodAfterABodyTouch) {
  StartRoom("IndoorScene");
  TapFor(PetPoint(), 0.1);
  h.Advance(0.8);
  ASSERT_TRUE(Shown(Hud()->_Interact_guide));
  TapFor(PointOn("Belly"), 0.1);
  EXPECT_FALSE(Shown(Hud()->_Interact_guide));
  EXPECT_EQ(engine::Prefs::GetInt("GameData_Interact_Guide", 0), 1);
  ASSERT_TRUE(engine::testing::TapWidget(h, kExitButton));
  h.Advance(2);
  TapFor(PetPoint(), 0.1);
  h.Advance(0.8);
  EXPECT_TRUE(engine::testing::IsWidgetTappable(h, kExitButton));
  EXPECT_FALSE(Shown(Hud()->_Interact_guide));
}

// Kitchen, bathroom and bedroom: the close-up is the room's own view. It opens by itself at the
// room's first frame with the microphone listening; the room buttons stay to leave by, and a tap
// on the dog pets it.
TEST_F(CloseUpTest, TheOtherRoomsOpenInTheCloseUpWithTheirRoomButtons) {
  for (const char* scene : {"KitchenScene", "BathRoomScene", "BedRoomScene"}) {
    SCOPED_TRACE(scene);
    StartRoom(scene);
    ASSERT_NE(Hud(), nullptr);
    EXPECT_EQ(Pet()->CurrentState, State::Interactive);
    EXPECT_TRUE(Pet()->HasSavedCamera());
    EXPECT_FALSE(CameraControl::Instance->CanMoveCamera());
    EXPECT_TRUE(Listening());
    EXPECT_TRUE(Shown(Hud()->_down_buttons));
    EXPECT_FALSE(engine::testing::IsWidgetTappable(h, kExitButton));
    const float before = engine::Prefs::GetFloat("PetData_pet_data_default", -1);
    TapFor(PointOn("Belly"), 0.1);
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("PetData_pet_data_default", -1), before + 5);
  }
}

}  // namespace
}  // namespace pettest
