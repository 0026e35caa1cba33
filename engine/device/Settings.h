#pragma once
// The game's settings: ad unit ids, account and test-device ids, the store and share addresses.
// They come from "settings.json" in the content roots (the first root that has one), and a
// "settings.json" in the user's data folder overrides them key by key. Keys are dotted paths
// ("ads.bannerUnitId"). A file that cannot be parsed is reported once and ignored; a missing
// key gives the caller's default.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class Settings {
 public:
  static std::string GetString(std::string_view key, std::string_view def = {});
  static double GetNumber(std::string_view key, double def = 0);
  static bool GetBool(std::string_view key, bool def = false);
  static bool Has(std::string_view key);

  // The folder whose settings.json overrides the content's. By default the folder of the open
  // preference store (the user's data folder).
  static void SetUserDir(const std::filesystem::path& dir);
  // Forgets what was read, so the next read sees the files as they are now.
  static void Reload();
};

}  // namespace engine
