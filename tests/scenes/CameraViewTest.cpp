// The camera view ("ArgumentedReality") on the generated camera: the first-visit information
// panel, the pet wired and scaled, the touches that move, turn and scale it, the photo with its
// preview, share and save, a refused camera, and the way back to the saved room.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "AR/CamerControl.h"
#include "AR/FadeIn.h"
#include "AR/PetTouchControl.h"
#include "Pet/PetControl.h"
#include "engine/ads/AdPlaceholder.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/device/DeviceSystem.h"
#include "engine/device/Permission.h"
#include "engine/device/PngFile.h"
#include "engine/device/Screen.h"
#include "engine/device/ScriptedCamera.h"
#include "engine/device/ScriptedPermissions.h"
#include "engine/device/ScriptedShare.h"
#include "engine/device/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/widgets/UIButton.h"
#include "engine/ui/widgets/UISprite.h"
#include "engine/ui/widgets/UITexture.h"
#include "tests/scenes/LittleGameSceneFixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;

constexpr const char* kMain = "UI Root/Main/";
constexpr const char* kPhoto = "UI Root/Photo/";

class CameraViewTest : public littlegame::LittleGameSceneTest {
 protected:
  void SetUp() override {
    LittleGameSceneTest::SetUp();
    cameras_ = &engine::DeviceSystem::Get().Install(
        std::make_unique<engine::ScriptedCamera>(engine::ScriptedCamera::Set::RearAndFront));
    share_ = &engine::DeviceSystem::Get().Install(std::make_unique<engine::ScriptedShare>());
  }
  // Opens the view as a player who has been here before, and lets the cameras start.
  void Open(bool firstVisit = false) {
    if (!firstVisit) engine::Prefs::SetInt("Is_First_LoadAr", 1);
    h().Load("ArgumentedReality");
    h().Advance(1.5);
  }
  CamerControl& View() { return *CamerControl::instance; }
  PetTouchControl& Touch() { return *PetTouchControl::instance; }
  engine::Transform* Pet() { return Touch().Obj_pet->transform(); }
  engine::Animator* PetAnimator() { return PetControl::Instance->PetAni.get(); }
  static Vector2 OnScreen(Vector3 world) {
    const Vector3 p = engine::Camera::main()->WorldToScreenPoint(world);
    return {p.x, p.y};
  }
  // The pet's head on the screen.
  Vector2 PetPoint() {
    for (engine::Transform* part : Pet()->gameObject()->GetComponentsInChildren<engine::Transform>())
      if (part->gameObject()->name == "Head") return OnScreen(part->position());
    ADD_FAILURE() << "the pet has no head";
    return {};
  }
  // Two fingers from `a0`, `b0` to `a1`, `b1` in `frames` frames, then lifted.
  void TwoFingers(Vector2 a0, Vector2 b0, Vector2 a1, Vector2 b1, int frames) {
    h().Press(a0, 0);
    h().Press(b0, 1);
    h().Step();
    for (int i = 1; i <= frames; ++i) {
      const float s = static_cast<float>(i) / static_cast<float>(frames);
      h().Move(a0 + (a1 - a0) * s, 0);
      h().Move(b0 + (b1 - b0) * s, 1);
      h().Step();
    }
    h().Release(a1, 0);
    h().Release(b1, 1);
    h().Step(2);
  }
  // Photo, and the frames until the preview shows it.
  void TakePhoto() {
    ASSERT_TRUE(Tap(std::string(kMain) + "ButtonPhoto"));
    ASSERT_TRUE(h().RunUntil([] { return Shown(std::string(kPhoto) + "Picture"); }, 3));
  }

  engine::ScriptedCamera* cameras_ = nullptr;
  engine::ScriptedShare* share_ = nullptr;
};

// The first opening shows the information panel and remembers it; while it is up the photo,
// switch, pause and reset buttons only click; the next opening starts with it closed.
TEST_F(CameraViewTest, FirstOpeningShowsTheInformationOnce) {
  Open(true);
  EXPECT_EQ(engine::Prefs::GetInt("Is_First_LoadAr", 0), 1);
  ASSERT_TRUE(Shown("UI Root/PanelInfo"));
  EXPECT_TRUE(View().info_is_visible);
  Pet()->SetPosition({1, -2, 0});
  for (const char* button : {"ButtonPhoto", "ButtonExchange", "ButtonPause", "ButtonReset"})
    View().ObjMain->transform()->Find(button)->gameObject()->GetComponent<engine::UIButton>()->Click();
  h().Advance(1.5);
  EXPECT_TRUE(Shown("UI Root/Main"));
  EXPECT_FALSE(Shown("UI Root/Photo"));
  EXPECT_EQ(View().activeCam, View().rearWebcamTexture);
  EXPECT_TRUE(Touch().is_animation);
  EXPECT_EQ(Pet()->position(), Vector3(1, -2, 0));

  ASSERT_TRUE(Tap("UI Root/PanelInfo/ButtonClose"));
  EXPECT_FALSE(Shown("UI Root/PanelInfo"));
  h().Load("ArgumentedReality");
  h().Step(2);
  EXPECT_FALSE(Shown("UI Root/PanelInfo"));
  EXPECT_FALSE(CamerControl::instance->info_is_visible);
}

// The spawner hands the pet to the touch handler at three times its size; the rear camera's
// picture reaches the quad, turned upright; the switch shows the front camera.
TEST_F(CameraViewTest, ThePetStandsOverTheCameraPicture) {
  Open();
  ASSERT_TRUE(Touch().Obj_pet);
  EXPECT_EQ(Touch().Obj_pet.get(), PetControl::Instance->gameObject());
  EXPECT_EQ(Pet()->localScale(), Vector3(3, 3, 3));
  EXPECT_EQ(Pet()->position(), Vector3(0, -3, 0));

  ASSERT_TRUE(View().activeCam);
  EXPECT_EQ(View().activeCam->deviceName(), engine::ScriptedCamera::RearName);
  EXPECT_EQ(cameras_->Running(engine::ScriptedCamera::RearName), 1);
  engine::MeshRenderer* quad = View().camera_texture.get();
  ASSERT_TRUE(quad->enabled());
  auto texture = quad->material()->mainTexture();
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->width(), 640);
  EXPECT_EQ(texture->height(), 480);
  EXPECT_EQ(quad->transform()->localEulerAngles(), Vector3(0, 270, 90));

  ASSERT_TRUE(Tap(std::string(kMain) + "ButtonExchange"));
  EXPECT_EQ(View().activeCam->deviceName(), engine::ScriptedCamera::FrontName);
  EXPECT_EQ(cameras_->Running(engine::ScriptedCamera::RearName), 0);
  EXPECT_EQ(cameras_->Running(engine::ScriptedCamera::FrontName), 1);
  EXPECT_EQ(quad->transform()->localEulerAngles(), Vector3(0, 90, 270));
}

// Without a front camera the switch keeps the rear one.
TEST_F(CameraViewTest, NoFrontCameraNoSwitch) {
  engine::DeviceSystem::Get().Install(std::make_unique<engine::ScriptedCamera>(engine::ScriptedCamera::Set::Rear));
  Open();
  ASSERT_TRUE(View().activeCam);
  EXPECT_FALSE(View().HasFrontCamera());
  ASSERT_TRUE(Tap(std::string(kMain) + "ButtonExchange"));
  EXPECT_EQ(View().activeCam, View().rearWebcamTexture);
  EXPECT_TRUE(View().activeCam->isPlaying());
}

// A one-finger drag that starts on the pet moves it 0.005 units a pixel; one that starts on the
// camera picture turns it 0.5 degrees a pixel against the drag; one that meets nothing does
// nothing.
TEST_F(CameraViewTest, OneFingerMovesOrTurnsThePet) {
  Open();
  const Vector2 drag{80, 40};
  {
    SCOPED_TRACE("on the pet");
    const Vector3 before = Pet()->position();
    const Vector2 from = PetPoint();
    h().Drag(from, from + drag, 10);
    const Vector3 after = Pet()->position();
    EXPECT_NEAR(after.x - before.x, 0.005f * drag.x, 1e-3f);
    EXPECT_NEAR(after.y - before.y, 0.005f * drag.y, 1e-3f);
    EXPECT_FLOAT_EQ(after.z, before.z);
    EXPECT_NEAR(Pet()->eulerAngles().y, 180, 1e-2f);
  }
  {
    SCOPED_TRACE("on the picture");
    const Vector3 before = Pet()->position();
    h().Drag({60, 420}, Vector2{60, 420} + drag, 10);
    EXPECT_EQ(Pet()->position(), before);
    EXPECT_NEAR(Pet()->eulerAngles().y, 180 - 0.5f * drag.x, 1e-2f);
    EXPECT_NEAR(Pet()->eulerAngles().x, 0, 1e-3f);
    EXPECT_NEAR(Pet()->eulerAngles().z, 0, 1e-3f);
  }
  {
    SCOPED_TRACE("on nothing");
    View().camera_texture->gameObject()->SetActive(false);
    const Vector3 place = Pet()->position(), turn = Pet()->eulerAngles();
    h().Drag({60, 420}, Vector2{60, 420} + drag, 10);
    EXPECT_EQ(Pet()->position(), place);
    EXPECT_EQ(Pet()->eulerAngles(), turn);
  }
}

// Spreading two fingers grows the pet until the budget is spent (about 50 frames), after which
// spreading no longer grows it; pinching then shrinks it for about 90 frames; fingers held
// still do nothing.
TEST_F(CameraViewTest, TwoFingersScaleWithinTheBudget) {
  Open();
  const float start = Pet()->localScale().x;
  TwoFingers({200, 400}, {280, 400}, {100, 400}, {380, 400}, 70);
  EXPECT_NEAR(Touch().distance, 10, 0.05f);
  const float grown = Pet()->localScale().x;
  EXPECT_GT(grown, start * 2);
  TwoFingers({200, 400}, {280, 400}, {100, 400}, {380, 400}, 20);
  EXPECT_FLOAT_EQ(Pet()->localScale().x, grown) << "the growth budget is spent";

  // Held still: no change.
  h().Press({200, 400}, 0);
  h().Press({280, 400}, 1);
  h().Step(30);
  h().Release({200, 400}, 0);
  h().Release({280, 400}, 1);
  h().Step(2);
  EXPECT_FLOAT_EQ(Pet()->localScale().x, grown);

  TwoFingers({100, 400}, {380, 400}, {230, 400}, {250, 400}, 110);
  EXPECT_NEAR(Touch().distance, 1, 0.05f);
  EXPECT_LT(Pet()->localScale().x, grown / 3);
  EXPECT_GT(Pet()->localScale().x, 0);
}

// A photo hides the buttons, pauses the camera and the pet, captures the screen one frame after
// the wait and shows it in the preview; closing the preview resumes both.
TEST_F(CameraViewTest, PhotoPausesAndClosingResumes) {
  Open();
  ASSERT_TRUE(Tap(std::string(kMain) + "ButtonPhoto"));
  EXPECT_FALSE(Shown("UI Root/Main"));
  EXPECT_FALSE(View().activeCam->isPlaying());
  EXPECT_FALSE(Touch().is_animation);
  EXPECT_EQ(PetAnimator()->speed(), 0);
  EXPECT_EQ(
      Touch().button_pause->transform()->Find("Icon")->gameObject()->GetComponent<engine::UISprite>()->spriteName(),
      "bofang");
  h().Advance(0.9);
  EXPECT_FALSE(View().t) << "no capture before the second has passed";
  ASSERT_TRUE(h().RunUntil([this] { return View().t != nullptr; }, 1));
  EXPECT_FALSE(Shown("UI Root/Photo")) << "the preview comes a frame after the capture";
  EXPECT_EQ(View().t->width(), engine::Screen::width());
  EXPECT_EQ(View().t->height(), engine::Screen::height());
  h().Step(2);
  EXPECT_TRUE(Shown("UI Root/Photo"));
  EXPECT_EQ(View().texture_pothto->mainTexture().gpu(), View().t);

  ASSERT_TRUE(Tap(std::string(kPhoto) + "ButtonClose"));
  EXPECT_TRUE(Shown("UI Root/Main"));
  EXPECT_FALSE(Shown("UI Root/Photo"));
  EXPECT_FALSE(View().t);
  EXPECT_TRUE(View().activeCam->isPlaying());
  EXPECT_TRUE(Touch().is_animation);
  EXPECT_EQ(PetAnimator()->speed(), 1);
}

// Share sends the photo with the texts and the link; without a photo (none taken, or deleted)
// it sends nothing.
TEST_F(CameraViewTest, ShareSendsThePhotoAndTheTexts) {
  Open();
  View().Share();
  EXPECT_TRUE(share_->Calls().empty());
  TakePhoto();
  ASSERT_TRUE(Tap(std::string(kPhoto) + "ButtonShare"));
  ASSERT_EQ(share_->Calls().size(), 1u);
  const engine::ScriptedShare::Call& call = share_->Calls()[0];
  EXPECT_EQ(call.subject, "Share to Friends");
  EXPECT_EQ(call.text, "I found a Cool vocary Game,the link is " + engine::Settings::GetString("addresses.shareLink") +
                           " ,I Wish play with you.Come join me!");
  EXPECT_EQ(call.chooserTitle, "Share via...");
  EXPECT_EQ(call.image.width, View().t->width());
  EXPECT_EQ(call.image.height, View().t->height());
  EXPECT_TRUE(h().Log().Contains(engine::LogLevel::Warning, "share screen shot ..."));

  ASSERT_TRUE(Tap(std::string(kPhoto) + "ButtonDelete"));
  EXPECT_FALSE(View().t);
  EXPECT_TRUE(Shown("UI Root/Main"));
  View().Share();
  EXPECT_EQ(share_->Calls().size(), 1u);
}

// Save writes the photo shown as a PNG into the data folder's "Pictures" and says "Saved" for
// 2 s; the preview stays.
TEST_F(CameraViewTest, SaveWritesThePhoto) {
  Open();
  TakePhoto();
  ASSERT_TRUE(Tap(std::string(kPhoto) + "ButtonSave"));
  const std::filesystem::path saved = View().LastSavedPath();
  ASSERT_FALSE(saved.empty());
  EXPECT_EQ(saved.parent_path(), h().DataDir() / "Pictures");
  auto png = engine::PngFile::Read(saved);
  ASSERT_TRUE(png);
  EXPECT_EQ(png->width, View().t->width());
  EXPECT_EQ(png->height, View().t->height());
  EXPECT_TRUE(Shown(std::string(kPhoto) + "Saved"));
  EXPECT_TRUE(Shown("UI Root/Photo"));
  h().Advance(2.1);
  EXPECT_FALSE(Shown(std::string(kPhoto) + "Saved"));
  // A second save keeps the first file.
  ASSERT_TRUE(Tap(std::string(kPhoto) + "ButtonSave"));
  EXPECT_NE(View().LastSavedPath(), saved.string());
  EXPECT_TRUE(std::filesystem::exists(saved));
}

// A refused camera leaves the quad without a picture; the pet, the photo and share still work.
TEST_F(CameraViewTest, RefusedCameraLeavesNoPicture) {
  auto& permissions = engine::DeviceSystem::Get().Install(std::make_unique<engine::ScriptedPermissions>());
  permissions.SetAnswer(engine::Permission::Camera, engine::Permission::Answer::Denied);
  Open();
  EXPECT_FALSE(View().activeCam);
  EXPECT_FALSE(View().camera_texture->enabled());
  EXPECT_EQ(cameras_->Opens(engine::ScriptedCamera::RearName), 0);
  TakePhoto();
  ASSERT_TRUE(Tap(std::string(kPhoto) + "ButtonShare"));
  EXPECT_EQ(share_->Calls().size(), 1u);
  ASSERT_TRUE(Tap(std::string(kPhoto) + "ButtonClose"));
  EXPECT_TRUE(Shown("UI Root/Main"));
}

// From the living room the camera button opens the view; back goes to the saved room through
// the interstitial, and leaving stops the cameras.
TEST_F(CameraViewTest, FromTheRoomAndBackThroughTheAdvertisement) {
  engine::Prefs::SetInt("Is_First_LoadAr", 1);
  engine::Prefs::SetInt("GameData_current_scene_id", 1);
  // The pet has its name, so the first visit's naming panel does not cover the room.
  engine::Prefs::SetInt("GameData_Is_Load_Name", 1);
  h().Load("IndoorScene");
  h().Advance(1.0);
  ASSERT_TRUE(Tap("UI Root/HUD/Root/DownButtons/IndoorButtons/ButtonCamera"));
  ASSERT_TRUE(h().RunUntil([] { return engine::SceneManager::ActiveSceneName() == "ArgumentedReality"; }, 2));
  h().Advance(1.5);
  ASSERT_TRUE(CamerControl::instance);
  EXPECT_EQ(cameras_->Running(engine::ScriptedCamera::RearName), 1);

  engine::Prefs::SetInt("GameData_current_scene_id", 5);
  ASSERT_TRUE(Tap(std::string(kMain) + "ButtonBack"));
  bool advertised = false;
  ASSERT_TRUE(h().RunUntil(
      [&] {
        if (engine::AdPlaceholder* card = engine::AdPlaceholder::Showing()) {
          advertised = true;
          card->Close();
        }
        return engine::SceneManager::ActiveSceneName() == "BedRoomScene";
      },
      5));
  EXPECT_TRUE(advertised);
  EXPECT_TRUE(h().Log().Contains("Script was destroyed"));
  EXPECT_EQ(cameras_->Running(engine::ScriptedCamera::RearName), 0);
  EXPECT_FALSE(CamerControl::instance);
}

// The view can be left before its cameras exist.
TEST_F(CameraViewTest, LeavingBeforeTheCamerasStart) {
  engine::Prefs::SetInt("Is_First_LoadAr", 1);
  h().Load("ArgumentedReality");
  h().Step(2);
  EXPECT_FALSE(View().activeCam);
  engine::SceneManager::LoadScene("IndoorScene");
  h().Step(2);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "IndoorScene");
  EXPECT_TRUE(h().Log().Contains("Script was destroyed"));
}

// The fade starts covered and clears linearly over its duration; 0 s is clear at once; done,
// it removes itself.
TEST_F(CameraViewTest, FadeClearsOverItsDuration) {
  engine::SceneRegistry::Register("FadeScene", [] {
    auto* a = engine::GameObject::Create("Slow")->AddComponent<FadeIn>();
    a->Duration = 2;
    auto* b = engine::GameObject::Create("Quick")->AddComponent<FadeIn>();
    b->Duration = 0;
    b->AutoDestroy = false;
  });
  h().Load("FadeScene");
  h().Step();
  FadeIn* slow = engine::GameObject::Find("Slow")->GetComponent<FadeIn>();
  FadeIn* quick = engine::GameObject::Find("Quick")->GetComponent<FadeIn>();
  EXPECT_TRUE(quick->Done);
  EXPECT_FALSE(slow->Done);
  h().Advance(1.0);
  EXPECT_FALSE(slow->Done);
  h().Advance(1.1);
  h().Step(2);
  EXPECT_EQ(engine::GameObject::Find("Slow")->GetComponent<FadeIn>(), nullptr);
  EXPECT_NE(engine::GameObject::Find("Quick")->GetComponent<FadeIn>(), nullptr);
}

}  // namespace
