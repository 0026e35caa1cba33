/*
 * Makes one set of services when the world first asks for them, scripted for a headless platform
 * and the desktop's for a windowed one, and holds the state that outlasts a single call to them.
 * An orientation change is only noted when asked for; the width and height are swapped later, at
 * the end of the frame or when a scene has loaded, or at once while one is loading.
 */
#include "engine/device/DeviceSystem.h"

#include "engine/core/Log.h"
#include "engine/device/DesktopCamera.h"
#include "engine/device/DesktopOpener.h"
#include "engine/device/DesktopPermissions.h"
#include "engine/device/DesktopScreen.h"
#include "engine/device/DeviceOptions.h"
#include "engine/device/FileShare.h"
#include "engine/device/ScriptedCamera.h"
#include "engine/device/ScriptedOpener.h"
#include "engine/device/ScriptedPermissions.h"
#include "engine/device/ScriptedRandomBytes.h"
#include "engine/device/ScriptedScreen.h"
#include "engine/device/ScriptedShare.h"
#include "engine/device/SystemRandomBytes.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/PrefsStore.h"

namespace engine {
namespace {

bool IsPortraitShape(ScreenOrientation o) {
  return o == ScreenOrientation::Portrait || o == ScreenOrientation::PortraitUpsideDown;
}

}  // namespace

DeviceSystem::DeviceSystem() {
  const DeviceOptions& options = DeviceOptions::Current();
  bool headless = World::Get().platform().Headless();
  if (headless) {
    permissions_ = std::make_unique<ScriptedPermissions>(options.deniedPermissions);
    using C = DeviceOptions::Cameras;
    // Machine, the default, falls to Rear here, so a headless run has the same camera whatever is
    // plugged in.
    ScriptedCamera::Set set = options.cameras == C::None           ? ScriptedCamera::Set::None
                              : options.cameras == C::RearAndFront ? ScriptedCamera::Set::RearAndFront
                                                                   : ScriptedCamera::Set::Rear;
    camera_ = std::make_unique<ScriptedCamera>(set);
    share_ = std::make_unique<ScriptedShare>();
    opener_ = std::make_unique<ScriptedOpener>();
    screen_ = std::make_unique<ScriptedScreen>();
    random_ = std::make_unique<ScriptedRandomBytes>();
  } else {
    permissions_ = std::make_unique<DesktopPermissions>(options.deniedPermissions);
    camera_ = std::make_unique<DesktopCamera>(options.cameras);
    // The opener is looked up at each share, not now: it is made only a few lines below, and one
    // installed later is then the one used.
    share_ = std::make_unique<FileShare>(DataDir() / "Shared", [] {
      DeviceSystem* d = Find();
      return d ? &d->opener() : nullptr;
    });
    opener_ = std::make_unique<DesktopOpener>();
    screen_ = std::make_unique<DesktopScreen>();
    random_ = std::make_unique<SystemRandomBytes>();
  }
}

DeviceSystem::~DeviceSystem() = default;

DeviceSystem* DeviceSystem::Find() {
  World* w = World::Current();
  return w ? &w->GetSystem<DeviceSystem>() : nullptr;
}

void DeviceSystem::SetOrientation(ScreenOrientation orientation) {
  if (orientation == orientation_) return;
  // The wish is compared with the screen as it is, not with the last orientation. On a 1080 x 1920
  // screen LandscapeLeft sets the flag, and going back to Portrait before the frame ends clears it
  // again, so nothing is swapped. A square screen counts as portrait. AutoRotation leaves a
  // waiting swap as it was.
  ScreenSize s = World::Get().platform().Screen();
  bool portraitNow = s.width <= s.height;
  if (orientation != ScreenOrientation::AutoRotation) swapPending_ = IsPortraitShape(orientation) != portraitNow;
  orientation_ = orientation;
  if (loading_) ApplyPendingSwap();
}

void DeviceSystem::SetSleepTimeout(int timeout) {
  sleepTimeout_ = timeout;
  // Only -1 holds the screen awake; any other timeout lets it sleep again.
  screen_->SetNeverSleep(timeout == -1);
}

std::filesystem::path DeviceSystem::DataDir() const {
  // A store without a path has no folder to offer, so the platform's default is used.
  if (PrefsStore* store = Prefs::Store(); store && !store->Path().empty()) return store->Path().parent_path();
  return World::Get().platform().DefaultDataDir();
}

void DeviceSystem::AfterUpdate() { permissions_->Tick(); }

void DeviceSystem::EndOfFrame() { ApplyPendingSwap(); }

// Loads run after the frame's end-of-frame work, so a change made by the old scene as it goes or
// by the new one's builder would otherwise reach the new scene only after its first frame, with
// its interface laid out on the screen the other way round.
void DeviceSystem::SceneUnloading(Scene&) { loading_ = true; }

void DeviceSystem::SceneLoaded(Scene&) {
  loading_ = false;
  ApplyPendingSwap();
}

// Clearing the flag makes one change swap once, though several callers come here: 1080 x 1920
// becomes 1920 x 1080 and stays so.
void DeviceSystem::ApplyPendingSwap() {
  if (!swapPending_) return;
  swapPending_ = false;
  Platform& p = World::Get().platform();
  ScreenSize s = p.Screen();
  p.SetScreen({s.height, s.width});
}

}  // namespace engine
