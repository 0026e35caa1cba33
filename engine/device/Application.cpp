/*
 * Forwards each call to the device system, looked up afresh every time and allowed to be absent,
 * or to the permission calls, and keeps no state of its own.
 */
#include "engine/device/Application.h"

#include "engine/core/Log.h"
#include "engine/device/Permission.h"

namespace engine {
namespace {

// Everything but WebCam maps to the microphone, so a new enumerator needs its own case.
const char* PermissionOf(Application::UserAuthorization what) {
  return what == Application::UserAuthorization::WebCam ? Permission::Camera : Permission::Microphone;
}

}  // namespace

// With no device system the answer is Phone, so isMobilePlatform() is then true.
DeviceSystem::Kind Application::platformKind() {
  DeviceSystem* d = DeviceSystem::Find();
  return d ? d->platformKind() : DeviceSystem::Kind::Phone;
}

void Application::Quit() {
  if (DeviceSystem* d = DeviceSystem::Find()) d->screen().Quit();
}

bool Application::OpenURL(const std::string& address) {
  DeviceSystem* d = DeviceSystem::Find();
  if (!d) {
    Log::Warning(Cat("No engine runs; cannot open ", address));
    return false;
  }
  return d->opener().Open(address);
}

bool Application::HasUserAuthorization(UserAuthorization what) {
  return Permission::HasUserAuthorizedPermission(PermissionOf(what));
}

std::shared_ptr<AuthorizationRequest> Application::RequestUserAuthorization(UserAuthorization what) {
  auto request = std::make_shared<AuthorizationRequest>();
  // The callback shares ownership of the request, so it can still be answered if the caller drops
  // the returned pointer. Any answer but Granted becomes false.
  Permission::RequestUserPermission(PermissionOf(what), [request](Permission::Answer a) {
    request->Answer(a == Permission::Answer::Granted);
  });
  return request;
}

}  // namespace engine
