#include "UI/UISplash.h"

#include "Util/PlayerPrefsKey.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Permission.h"
#include "engine/device/Screen.h"
#include "engine/ui/UiSystem.h"

float UISplash::EstimateBannerHeight(float width, float height, float dpi) {
  if (width <= 0 || height <= 0) return 50;
  const float density = (dpi > 0 ? dpi : 160.0f) / 160.0f;
  const float banner = height / density > 400 ? 50.0f : 30.0f;
  return density * banner * (height / (width / 480.0f)) / height;
}

void UISplash::Awake() { PlayerPrefsKey::SafeArea = engine::Screen::safeArea(); }

void UISplash::Start() {
  // In layout units of the interface's width (a letter-boxed column on a wide screen).
  const engine::Rect area = engine::UiSystem::InterfaceArea();
  PlayerPrefsKey::BannerHeight = EstimateBannerHeight(area.width, area.height, engine::Screen::dpi());
  using engine::Permission;
  if (Permission::HasUserAuthorizedPermission(Permission::Microphone)) {
    canLoadScene = true;
    return;
  }
  // The answer comes on the main loop in a later frame; the splash may be gone by then.
  engine::Ref<UISplash> self(this);
  Permission::RequestUserPermission(Permission::Microphone, [self](Permission::Answer answer) {
    if (answer == Permission::Answer::Granted)
      engine::Log::Info("RECORD_AUDIO permission granted!");
    else
      engine::Log::Warning("RECORD_AUDIO permission not granted.");
    if (UISplash* splash = self.get()) splash->canLoadScene = true;
  });
}

void UISplash::Update() {
  if (!canLoadScene) return;
  canLoadScene = false;
  engine::SceneManager::LoadScene("Loading");
}
