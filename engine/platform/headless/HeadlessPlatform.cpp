#include "engine/platform/headless/HeadlessPlatform.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace engine {

std::filesystem::path HeadlessPlatform::ExecutableDir() const {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::current_path() : exe.parent_path();
}

std::filesystem::path HeadlessPlatform::DefaultDataDir() const {
  // The same folder the windowed game uses, so a headless run sees the player's saves.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "pethome";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local/share/pethome";
  return std::filesystem::current_path() / "pethome-data";
}

}  // namespace engine
