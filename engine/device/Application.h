#pragma once
// Facts about the running application and the calls that leave it: the platform kind, quitting,
// opening an address, and the camera and microphone authorisations.
//
// - platformKind(): the game is told it runs on a phone, on the desktop too (its layout, texts
//   and controls are a phone's), unless the device system is told otherwise.
// - OpenURL: the desktop's opener gets the address as one argument, never through a shell; a
//   failure is logged and the game goes on.
// - RequestUserAuthorization: the answer arrives on the main loop at the start of a later frame,
//   never inside the call. The webcam authorisation is the camera permission, the microphone's
//   the record-audio permission.

#include <memory>
#include <string>

#include "engine/device/AuthorizationRequest.h"
#include "engine/device/DeviceSystem.h"

namespace engine {

class Application {
 public:
  enum class UserAuthorization { WebCam, Microphone };

  static DeviceSystem::Kind platformKind();
  static bool isMobilePlatform() { return platformKind() == DeviceSystem::Kind::Phone; }
  // There is no editor: the game always runs as a player build.
  static bool isEditor() { return false; }

  // Ends the game: the main loop stops after this frame.
  static void Quit();
  // False when the address could not be handed over (the failure is in the log).
  static bool OpenURL(const std::string& address);

  static bool HasUserAuthorization(UserAuthorization what);
  static std::shared_ptr<AuthorizationRequest> RequestUserAuthorization(UserAuthorization what);
};

}  // namespace engine
