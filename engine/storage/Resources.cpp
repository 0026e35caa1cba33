/*
 * Finds texts and files by name, trying a text registered in memory first and then each content
 * root. The roots and registered texts share one process-wide state, so the roots must be set
 * before a lookup can reach the disk. Every lookup checks its name before it touches that state.
 * No lock guards it, so no thread may change it while another reads.
 */
#include "engine/storage/Resources.h"

#include <fstream>
#include <iterator>
#include <map>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct ResourceState {
  std::vector<std::filesystem::path> roots;
  std::map<std::string, std::string, std::less<>> registered;
};

ResourceState& State() {
  static ResourceState state;
  return state;
}

// Relative, no "..", no backslash (a separator elsewhere), no drive or root.
bool IsSafeName(std::string_view name) {
  if (name.empty() || name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos)
    return false;
  const std::filesystem::path path{std::string(name)};
  // On Windows "C:a" is not absolute, yet root / "C:a" can drop the root; has_root_path catches
  // that form as well.
  if (path.has_root_path()) return false;
  // Whole parts are compared, so "a..b" passes and "a/../b" does not.
  for (const auto& part : path)
    if (part == "..") return false;
  return true;
}

std::vector<std::string> Candidates(std::string_view name) {
  const std::string n(name);
  return {n, n + ".csv", n + ".txt", "tables/" + n + ".csv", "tables/" + n + ".txt"};
}

void DropByteOrderMark(std::string& text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
}

// Gives nullopt when the file cannot be opened or read, but an empty string for an empty file.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  DropByteOrderMark(text);
  return text;
}

}  // namespace

std::optional<std::string> Resources::LoadText(std::string_view name) {
  if (!IsSafeName(name)) {
    Log::Warning(Cat("[resources] refusing the text name \"", name, "\": names are relative to the content folder"));
    return std::nullopt;
  }
  ResourceState& s = State();
  const std::vector<std::string> candidates = Candidates(name);
  // All spellings are tried in memory before any file, so a text registered as "tables/pets.txt"
  // wins over a file named "pets".
  for (const std::string& c : candidates)
    if (auto it = s.registered.find(c); it != s.registered.end()) return it->second;

  std::error_code ec;
  for (const auto& root : s.roots) {
    for (const std::string& c : candidates) {
      const std::filesystem::path path = root / c;
      if (!std::filesystem::is_regular_file(path, ec)) continue;
      if (auto text = ReadFile(path)) return text;
      // An unreadable file does not end the search; the next spelling or root may still supply the
      // text.
      Log::Warning(Cat("[resources] cannot read ", path.string()));
    }
  }
  return std::nullopt;
}

// Registered texts are not consulted here, and a refused name is not logged.
std::optional<std::filesystem::path> Resources::FindFile(std::string_view name,
                                                         std::initializer_list<const char*> endings) {
  if (!IsSafeName(name)) return std::nullopt;
  std::error_code ec;
  for (const auto& root : State().roots)
    for (const char* ending : endings) {
      std::filesystem::path candidate = root / (std::string(name) + ending);
      if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
  return std::nullopt;
}

void Resources::SetContentRoots(std::vector<std::filesystem::path> roots) { State().roots = std::move(roots); }

const std::vector<std::filesystem::path>& Resources::ContentRoots() { return State().roots; }

void Resources::RegisterText(std::string_view name, std::string text) {
  DropByteOrderMark(text);
  State().registered.insert_or_assign(std::string(name), std::move(text));
}

void Resources::ClearRegistered() { State().registered.clear(); }

std::vector<std::filesystem::path> Resources::DefaultContentRoots(
    const std::filesystem::path& exeDir, const std::optional<std::filesystem::path>& contentOverride,
    const std::filesystem::path& sourceContentDir) {
  std::error_code ec;
  if (contentOverride) {
    // A missing override folder is still returned, so the default folders never stand in for it.
    if (!std::filesystem::is_directory(*contentOverride, ec))
      Log::Warning(Cat("[resources] the content folder ", contentOverride->string(), " does not exist"));
    return {*contentOverride};
  }
  std::vector<std::filesystem::path> roots;
  // lexically_normal drops the ".." without touching the disk: /opt/app/bin gives
  // /opt/app/share/pethome/content.
  for (const auto& candidate :
       {exeDir / "content", (exeDir / ".." / "share" / "pethome" / "content").lexically_normal(), sourceContentDir}) {
    if (!candidate.empty() && std::filesystem::is_directory(candidate, ec)) roots.push_back(candidate);
  }
  return roots;
}

}  // namespace engine
