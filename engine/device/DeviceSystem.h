#pragma once
// The devices of the running world: permissions, cameras, share, the address opener, the
// screen and the random-byte source, each behind its interface. A windowed world gets the
// desktop's, a headless one (tests, --headless) the scripted ones; the command line's device
// switches apply to both. Tests install their own:
//
//   auto& permissions = DeviceSystem::Get().Install(std::make_unique<ScriptedPermissions>());
//
// It also keeps the screen's orientation and sleep setting.

#include <filesystem>
#include <memory>
#include <type_traits>

#include "engine/core/World.h"
#include "engine/device/AddressOpener.h"
#include "engine/device/CameraService.h"
#include "engine/device/PermissionService.h"
#include "engine/device/RandomByteSource.h"
#include "engine/device/ScreenService.h"
#include "engine/device/ShareService.h"

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

class DeviceSystem : public System {
 public:
  enum class Kind { Phone, Desktop };

  DeviceSystem();
  ~DeviceSystem() override;

  // The current world's devices (made on first use).
  static DeviceSystem& Get() { return World::Get().GetSystem<DeviceSystem>(); }
  // Null when no world runs.
  static DeviceSystem* Find();

  PermissionService& permissions() { return *permissions_; }
  CameraService& camera() { return *camera_; }
  ShareService& share() { return *share_; }
  AddressOpener& opener() { return *opener_; }
  ScreenService& screen() { return *screen_; }
  RandomByteSource& randomBytes() { return *random_; }

  // Replaces the service of T's kind and returns it.
  template <class T>
  T& Install(std::unique_ptr<T> service);

  // The game is told it runs on a phone (the layout and texts are a phone's) unless set.
  Kind platformKind() const { return kind_; }
  void SetPlatformKind(Kind kind) { kind_ = kind; }

  ScreenOrientation orientation() const { return orientation_; }
  // A change between portrait and landscape swaps the screen's width and height from the next
  // frame; one made while a scene loads (as the old scene goes, or by the new one's builder or
  // Awake) swaps them at once, so the scene being built is laid out on the turned screen.
  void SetOrientation(ScreenOrientation orientation);
  int sleepTimeout() const { return sleepTimeout_; }
  void SetSleepTimeout(int timeout);

  // The user's data folder (where the preference store is).
  std::filesystem::path DataDir() const;

  void AfterUpdate() override;
  void EndOfFrame() override;
  void SceneUnloading(Scene& scene) override;
  void SceneLoaded(Scene& scene) override;

 private:
  void ApplyPendingSwap();

  std::unique_ptr<PermissionService> permissions_;
  std::unique_ptr<CameraService> camera_;
  std::unique_ptr<ShareService> share_;
  std::unique_ptr<AddressOpener> opener_;
  std::unique_ptr<ScreenService> screen_;
  std::unique_ptr<RandomByteSource> random_;
  Kind kind_ = Kind::Phone;
  ScreenOrientation orientation_ = ScreenOrientation::Portrait;
  bool swapPending_ = false;
  bool loading_ = false;  // between a scene's unloading and the new one's load
  int sleepTimeout_ = -2;
};

template <class T>
T& DeviceSystem::Install(std::unique_ptr<T> service) {
  T& ref = *service;
  if constexpr (std::is_base_of_v<PermissionService, T>) permissions_ = std::move(service);
  else if constexpr (std::is_base_of_v<CameraService, T>) camera_ = std::move(service);
  else if constexpr (std::is_base_of_v<ShareService, T>) share_ = std::move(service);
  else if constexpr (std::is_base_of_v<AddressOpener, T>) opener_ = std::move(service);
  else if constexpr (std::is_base_of_v<ScreenService, T>) screen_ = std::move(service);
  else if constexpr (std::is_base_of_v<RandomByteSource, T>) random_ = std::move(service);
  else static_assert(!sizeof(T), "not a device service");
  return ref;
}

}  // namespace engine
