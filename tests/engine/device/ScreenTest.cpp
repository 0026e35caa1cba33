#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "engine/device/DeviceSystem.h"
#include "engine/device/Screen.h"
#include "engine/device/ScriptedScreen.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/testing/Harness.h"

using namespace engine;

// A density reading of 0 or less is reported as 160; real readings pass unchanged.
TEST(Screen, UnknownDensityReadsAs160) {
  engine::testing::Harness h;
  auto& screen = DeviceSystem::Get().Install(std::make_unique<ScriptedScreen>());
  struct Case {
    float reading, reported;
  } cases[] = {{0, 160}, {-1, 160}, {-320, 160}, {0.5f, 0.5f}, {160, 160}, {480, 480}};
  for (auto& c : cases) {
    screen.SetDpiReading(c.reading);
    EXPECT_EQ(Screen::dpi(), c.reported) << c.reading;
  }
}

// The safe area is the whole screen unless the device says otherwise.
TEST(Screen, SafeArea) {
  engine::testing::Harness h;
  h.platform().SetScreen({1080, 1920});
  auto& screen = DeviceSystem::Get().Install(std::make_unique<ScriptedScreen>());
  EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1080, 1920}));
  screen.SetSafeArea({0, 0, 1080, 1800});
  EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1080, 1800}));
}

// A change between portrait and landscape swaps width and height from the next frame; setting
// it back restores them; a change within the same shape swaps nothing.
TEST(Screen, OrientationSwapsTheSizeFromTheNextFrame) {
  engine::testing::Harness h;
  h.platform().SetScreen({480, 800});
  h.Step();
  ScreenOrientation saved = Screen::orientation();
  EXPECT_EQ(saved, ScreenOrientation::Portrait);
  Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
  EXPECT_EQ(Screen::width(), 480);
  h.Step();
  EXPECT_EQ(Screen::width(), 800);
  EXPECT_EQ(Screen::height(), 480);
  Screen::SetOrientation(ScreenOrientation::LandscapeRight);
  h.Step();
  EXPECT_EQ(Screen::width(), 800);
  // Set and set back within one frame changes nothing.
  Screen::SetOrientation(ScreenOrientation::Portrait);
  Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
  h.Step();
  EXPECT_EQ(Screen::width(), 800);
  Screen::SetOrientation(saved);
  h.Step();
  EXPECT_EQ(Screen::width(), 480);
  EXPECT_EQ(Screen::height(), 800);
}

// Never-sleep reaches the device; quitting ends a headless main loop after the frame.
TEST(Screen, NeverSleepAndQuit) {
  engine::testing::Harness h;
  auto& screen = DeviceSystem::Get().Install(std::make_unique<ScriptedScreen>());
  EXPECT_EQ(Screen::sleepTimeout(), Screen::SystemSetting);
  Screen::SetSleepTimeout(Screen::NeverSleep);
  EXPECT_TRUE(screen.neverSleep());
  EXPECT_EQ(Screen::sleepTimeout(), Screen::NeverSleep);
  EXPECT_TRUE(h.platform().PumpEvents());
  Application::Quit();
  EXPECT_EQ(screen.quits(), 1);
  EXPECT_FALSE(h.platform().PumpEvents());
}

// The game is told it runs on a phone, unless the device system says otherwise.
TEST(Application, PlatformKind) {
  engine::testing::Harness h;
  EXPECT_TRUE(Application::isMobilePlatform());
  EXPECT_FALSE(Application::isEditor());
  DeviceSystem::Get().SetPlatformKind(DeviceSystem::Kind::Desktop);
  EXPECT_FALSE(Application::isMobilePlatform());
  h.Restart();
  EXPECT_TRUE(Application::isMobilePlatform());
}

namespace {

// Notes what it saw of the frame when the screen's new size was announced.
class ResizeProbe : public Behaviour {
 public:
  int heard = 0, updates = 0, updatesWhenHeard = -1;
  int widthWhenHeard = 0;
  void Awake() override { Screen::resized().Add(this, &ResizeProbe::Heard); }
  void Update() override { ++updates; }
  void Heard() {
    ++heard;
    updatesWhenHeard = updates;
    widthWhenHeard = Screen::width();
  }
};

}  // namespace

// A new size is announced once, at the start of the first frame that sees it, before that
// frame's updates; the world's first frame and frames at the same size announce nothing; an
// orientation swap is a new size too.
TEST(Screen, ANewSizeIsAnnouncedOnceBeforeTheFrameUpdates) {
  engine::testing::Harness h;
  h.platform().SetScreen({450, 750});
  auto* probe = GameObject::Create("Probe")->AddComponent<ResizeProbe>();
  h.Step(3);
  EXPECT_EQ(probe->heard, 0);
  h.platform().SetScreen({1000, 560});
  EXPECT_EQ(probe->heard, 0) << "not before a frame sees it";
  h.Step();
  EXPECT_EQ(probe->heard, 1);
  EXPECT_EQ(probe->widthWhenHeard, 1000);
  EXPECT_EQ(probe->updatesWhenHeard, probe->updates - 1) << "before the frame's Update";
  h.Step(3);
  EXPECT_EQ(probe->heard, 1);
  h.platform().SetScreen({450, 750});
  h.Step();
  EXPECT_EQ(probe->heard, 2);
  Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
  h.Step(2);
  EXPECT_EQ(probe->heard, 3);
  EXPECT_EQ(probe->widthWhenHeard, 750);
}
