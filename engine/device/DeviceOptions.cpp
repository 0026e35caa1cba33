/*
 * Turns the command line's device switches into one options value and keeps the chosen one for the
 * process. Consume is called once per argument and shares the index with its caller: it moves past
 * a value it has used, and the caller's own step moves past the switch.
 */
#include "engine/device/DeviceOptions.h"

#include <string_view>

namespace engine {
namespace {
// Command-line state: it lives for the process and a restart keeps it, as a new process
// started with the same arguments would.
DeviceOptions g_current;
}  // namespace

bool DeviceOptions::Consume(int argc, char** argv, int& i, DeviceOptions& options, std::string& error) {
  std::string a = argv[i];
  // Advances i only when there is a value to take, so after an error i still points at the switch.
  // Null means `error` is already set, and the callers then return true because the switch itself
  // was recognised.
  auto value = [&]() -> const char* {
    if (i + 1 >= argc) {
      error = a + " needs a value";
      return nullptr;
    }
    // An option in the value's place means the value was left out.
    if (std::string_view(argv[i + 1]).starts_with("--")) {
      error = a + " needs a value, not the option " + argv[i + 1];
      return nullptr;
    }
    return argv[++i];
  };
  if (a == "--deny-permission") {
    const char* v = value();
    if (!v) return true;
    // An empty name would otherwise be stored as the bare prefix "android.permission.".
    if (!*v) {
      error = "--deny-permission needs a permission name";
      return true;
    }
    options.deniedPermissions.insert(PermissionName(v));
    return true;
  }
  if (a == "--cameras") {
    const char* v = value();
    if (!v) return true;
    std::string s = v;
    if (s == "none") options.cameras = Cameras::None;
    else if (s == "rear") options.cameras = Cameras::Rear;
    else if (s == "rear+front") options.cameras = Cameras::RearAndFront;
    else error = "--cameras takes none, rear or rear+front";
    return true;
  }
  if (a == "--ads-fail") {
    options.adsFail = true;
    return true;
  }
  if (a == "--ads-silent") {
    options.adsSilent = true;
    return true;
  }
  return false;
}

const char* DeviceOptions::Usage() {
  return "  --deny-permission NAME    refuse a permission (CAMERA, RECORD_AUDIO or a full name)\n"
         "  --cameras none|rear|rear+front  which cameras exist (default: this machine's webcams)\n"
         "  --ads-fail                every advertisement load fails\n"
         "  --ads-silent              the advertising services never finish initialising\n";
}

std::string DeviceOptions::PermissionName(const std::string& name) {
  // A dot marks a full name, so a name from another namespace is kept and only a short one gets
  // the prefix.
  if (name.find('.') != std::string::npos) return name;
  return "android.permission." + name;
}

void DeviceOptions::SetCurrent(const DeviceOptions& options) { g_current = options; }

const DeviceOptions& DeviceOptions::Current() { return g_current; }

}  // namespace engine
