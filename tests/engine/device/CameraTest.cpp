#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Application.h"
#include "engine/device/DesktopCamera.h"
#include "engine/device/DeviceSystem.h"
#include "engine/device/Permission.h"
#include "engine/device/ScriptedCamera.h"
#include "engine/device/ScriptedPermissions.h"
#include "engine/device/WebCamTexture.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

// As the camera view starts its cameras: wait for the authorisation, then play the rear one.
class CameraStarter : public Behaviour {
 public:
  std::optional<bool> authorised;
  std::shared_ptr<WebCamTexture> texture;
  void Start() override { StartRoutine("Init", Init()); }
  Routine Init() {
    auto request = Application::RequestUserAuthorization(Application::UserAuthorization::WebCam);
    co_await *request;
    authorised = request->granted();
    if (!request->granted()) co_return;
    std::string rear;
    for (auto& d : WebCamTexture::devices())
      if (!d.isFrontFacing) rear = d.name;
    texture = std::make_shared<WebCamTexture>(rear);
    texture->Play();
  }
};

CameraStarter* LoadStarter(engine::testing::Harness& h) {
  SceneRegistry::Register("CameraScene", [] { GameObject::Create("Camera")->AddComponent<CameraStarter>(); });
  h.Load("CameraScene");
  return GameObject::Find("Camera")->GetComponent<CameraStarter>();
}

}  // namespace

// A refused camera authorisation reaches the waiting routine, and no camera is opened.
TEST(Camera, RefusedAuthorisationOpensNothing) {
  engine::testing::Harness h;
  auto& p = DeviceSystem::Get().Install(std::make_unique<ScriptedPermissions>());
  auto& cams = DeviceSystem::Get().Install(std::make_unique<ScriptedCamera>(ScriptedCamera::Set::Rear));
  p.SetAnswer(Permission::Camera, Permission::Answer::Denied);
  CameraStarter* s = LoadStarter(h);
  h.Step();  // Start: the request goes out
  EXPECT_FALSE(s->authorised);
  h.Step(3);
  ASSERT_TRUE(s->authorised);
  EXPECT_FALSE(*s->authorised);
  EXPECT_EQ(s->texture, nullptr);
  EXPECT_EQ(cams.Opens(ScriptedCamera::RearName), 0);
}

// Granted: the rear camera plays, its picture changes with time, at most once a frame; pause
// holds the picture, stop closes the camera.
TEST(Camera, GrantedCameraPlaysPausesAndStops) {
  engine::testing::Harness h;
  auto& cams = DeviceSystem::Get().Install(std::make_unique<ScriptedCamera>(ScriptedCamera::Set::RearAndFront));
  CameraStarter* s = LoadStarter(h);
  h.Step(3);
  ASSERT_TRUE(s->authorised && *s->authorised);
  ASSERT_TRUE(s->texture);
  WebCamTexture& tex = *s->texture;
  EXPECT_TRUE(tex.isPlaying());
  EXPECT_EQ(tex.deviceName(), ScriptedCamera::RearName);
  EXPECT_EQ(cams.Running(ScriptedCamera::RearName), 1);

  uint64_t v0 = tex.pictureVersion();
  ASSERT_FALSE(tex.picture().Empty());
  EXPECT_EQ(tex.width(), 640);
  EXPECT_EQ(tex.height(), 480);
  std::vector<uint8_t> before = tex.picture().pixels;
  EXPECT_EQ(tex.pictureVersion(), v0);  // same frame, no new picture
  h.Advance(0.5);
  EXPECT_GT(tex.pictureVersion(), v0);
  EXPECT_NE(tex.picture().pixels, before);

  tex.Pause();
  uint64_t paused = tex.pictureVersion();
  h.Advance(0.5);
  EXPECT_EQ(tex.pictureVersion(), paused);
  EXPECT_EQ(cams.Running(ScriptedCamera::RearName), 1);

  tex.Stop();
  EXPECT_FALSE(tex.isPlaying());
  EXPECT_EQ(cams.Running(ScriptedCamera::RearName), 0);
  EXPECT_FALSE(tex.picture().Empty());  // the last picture stays
}

// Tests choose which cameras exist; the front one is marked and looks different.
TEST(Camera, ScriptedCameraSets) {
  engine::testing::Harness h;
  struct Case {
    ScriptedCamera::Set set;
    size_t count;
    bool hasFront;
  } cases[] = {{ScriptedCamera::Set::None, 0, false},
               {ScriptedCamera::Set::Rear, 1, false},
               {ScriptedCamera::Set::RearAndFront, 2, true}};
  for (auto& c : cases) {
    DeviceSystem::Get().Install(std::make_unique<ScriptedCamera>(c.set));
    auto list = WebCamTexture::devices();
    EXPECT_EQ(list.size(), c.count);
    bool front = false;
    for (auto& d : list) front |= d.isFrontFacing;
    EXPECT_EQ(front, c.hasFront);
  }
  // No camera: playing logs a warning and stays off.
  DeviceSystem::Get().Install(std::make_unique<ScriptedCamera>(ScriptedCamera::Set::None));
  DeviceSystem::Get().Install(std::make_unique<ScriptedPermissions>()).SetGranted(Permission::Camera, true);
  WebCamTexture none;
  none.Play();
  EXPECT_FALSE(none.isPlaying());
  EXPECT_TRUE(h.Log().Contains(LogLevel::Warning, "no camera"));

  DeviceSystem::Get().Install(std::make_unique<ScriptedCamera>(ScriptedCamera::Set::RearAndFront));
  WebCamTexture rear(ScriptedCamera::RearName), front(ScriptedCamera::FrontName);
  rear.Play();
  front.Play();
  EXPECT_NE(rear.picture().pixels, front.picture().pixels);
}

// Without the camera authorisation a camera does not start.
TEST(Camera, PlayNeedsTheAuthorisation) {
  engine::testing::Harness h;
  auto& cams = DeviceSystem::Get().Install(std::make_unique<ScriptedCamera>(ScriptedCamera::Set::Rear));
  WebCamTexture tex;
  tex.Play();
  EXPECT_FALSE(tex.isPlaying());
  EXPECT_EQ(cams.Opens(ScriptedCamera::RearName), 0);
  EXPECT_TRUE(h.Log().Contains(LogLevel::Warning, "not authorised"));
}

// The desktop camera, on a machine without a webcam (or told which cameras exist), shows the
// generated picture.
TEST(Camera, DesktopFallsBackToTheGeneratedPicture) {
  engine::testing::Harness h;
  DesktopCamera told(DeviceOptions::Cameras::RearAndFront);
  auto list = told.Devices();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_FALSE(list[0].isFrontFacing);
  EXPECT_TRUE(list[1].isFrontFacing);
  auto stream = told.Open(list[1], 64, 48);
  ASSERT_TRUE(stream);
  ImageData image;
  EXPECT_TRUE(stream->Pull(0.0, image));
  EXPECT_EQ(image.width, 64);
  EXPECT_FALSE(stream->Pull(0.01, image));  // the same 1/30 s
  EXPECT_TRUE(stream->Pull(0.04, image));
  EXPECT_TRUE(DesktopCamera(DeviceOptions::Cameras::None).Devices().empty());
  EXPECT_FALSE(told.Open({"No Such Camera", false}, 64, 48));
}

// Left to find the machine's cameras, the desktop lists its webcams, or on a machine without
// any (as here) one rear camera with the generated picture.
TEST(Camera, DesktopUsesTheMachinesCameras) {
  DesktopCamera machine(DeviceOptions::Cameras::Machine);
  auto list = machine.Devices();
  ASSERT_FALSE(list.empty());
  bool anyVideoDevice = false;
  for (int i = 0; i < 64; ++i) anyVideoDevice |= std::filesystem::exists("/dev/video" + std::to_string(i));
  if (!anyVideoDevice) {
    ASSERT_EQ(list.size(), 1u);
    EXPECT_FALSE(list[0].isFrontFacing);
    EXPECT_NE(list[0].name.find("Generated"), std::string::npos);
  }
}
