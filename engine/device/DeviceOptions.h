#pragma once
// The desktop's device switches, given on the command line so that the refusal and failure
// paths can be tried by hand:
//   --deny-permission NAME   answer "denied" for the permission (repeatable; CAMERA and
//                            RECORD_AUDIO stand for their android.permission. names)
//   --cameras none|rear|rear+front
//                            which cameras exist (default: the machine's webcams, else one rear
//                            camera showing a generated moving picture)
//   --ads-fail               every advertisement load fails
//   --ads-silent             neither advertising service ever finishes initialising
// The executable hands each argument to Consume and sets the result with SetCurrent before the
// engine starts; the devices read it whenever a world makes them.

#include <optional>
#include <set>
#include <string>

namespace engine {

struct DeviceOptions {
  enum class Cameras { Machine, None, Rear, RearAndFront };

  std::set<std::string> deniedPermissions;
  Cameras cameras = Cameras::Machine;
  bool adsFail = false;
  bool adsSilent = false;

  // If argv[i] is one of the switches above, reads it (and its value, advancing i) into the
  // options and returns true. Returns false for any other argument; on a bad value returns true
  // with `error` set.
  static bool Consume(int argc, char** argv, int& i, DeviceOptions& options, std::string& error);
  // The lines for the executable's usage text.
  static const char* Usage();
  // "CAMERA" -> "android.permission.CAMERA"; full names are kept as they are.
  static std::string PermissionName(const std::string& name);

  static void SetCurrent(const DeviceOptions& options);
  static const DeviceOptions& Current();
};

}  // namespace engine
