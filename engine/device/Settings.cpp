/*
 * Looks settings up by dotted key in two settings.json files, the content's and one in a user
 * directory, with the user's value winning. The getters go through Find, which has Current load
 * both files and keep them until the source paths change or Reload drops them. A file that is
 * absent or rejected leaves a null value, where lookups find nothing, so the other file or the
 * caller's default decides.
 */
#include "engine/device/Settings.h"

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/ProcessStatic.h"
#include "engine/device/JsonValue.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/PrefsStore.h"
#include "engine/storage/Resources.h"

namespace engine {
namespace {

struct Loaded {
  std::string sourceKey;  // what the values were read from; a change rereads them
  JsonValue content;
  JsonValue user;
};

ProcessStatic<std::shared_ptr<Loaded>> g_loaded{nullptr};
ProcessStatic<std::filesystem::path> g_userDir{{}};

// A directory set through SetUserDir comes first, then the one holding the prefs store's file.
// Empty when neither is known, and then no user file is read.
std::filesystem::path UserDir() {
  if (!g_userDir.get().empty()) return g_userDir.get();
  if (PrefsStore* store = Prefs::Store(); store && !store->Path().empty()) return store->Path().parent_path();
  return {};
}

JsonValue ParseOrReport(const std::string& text, const std::string& where) {
  std::string error;
  auto v = JsonValue::Parse(text, &error);
  if (!v) {
    Log::Error(Cat("Settings in ", where, " are not valid JSON (", error, "); ignoring them"));
    return {};
  }
  if (!v->IsObject()) {
    Log::Error(Cat("Settings in ", where, " are not a JSON object; ignoring them"));
    return {};
  }
  return *v;
}

const Loaded& Current() {
  std::filesystem::path userFile = UserDir().empty() ? std::filesystem::path() : UserDir() / "settings.json";
  std::string key = userFile.string();
  // User file "/u/settings.json" with roots "/a" and "/b" gives "/u/settings.json|/a|/b". Only
  // paths take part, so an edit inside a file goes unseen until Reload.
  for (auto& root : Resources::ContentRoots()) key += "|" + root.string();
  auto& loaded = g_loaded.get();
  if (loaded && loaded->sourceKey == key) return *loaded;

  auto fresh = std::make_shared<Loaded>();
  fresh->sourceKey = key;
  if (auto text = Resources::LoadText("settings.json")) fresh->content = ParseOrReport(*text, "the content's settings.json");
  else Log::Warning("No settings.json in the content; every setting takes its default");
  std::error_code ec;
  // The error_code overload reports a failed check as false instead of throwing.
  if (!userFile.empty() && std::filesystem::is_regular_file(userFile, ec)) {
    std::ifstream in(userFile, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    fresh->user = ParseOrReport(s.str(), userFile.string());
  }
  // Frees the previous reading, so a pointer from an earlier Find must not be kept across lookups.
  loaded = fresh;
  return *loaded;
}

const JsonValue* Find(std::string_view key) {
  const Loaded& l = Current();
  // Decided key by key, and by presence, not kind: a user value of the wrong kind still hides the
  // content's, and the getter then returns its default.
  if (const JsonValue* v = l.user.Path(key)) return v;
  return l.content.Path(key);
}

}  // namespace

std::string Settings::GetString(std::string_view key, std::string_view def) {
  const JsonValue* v = Find(key);
  // AsString has no fallback of its own, so the kind is checked here.
  return v && v->IsString() ? v->AsString() : std::string(def);
}

double Settings::GetNumber(std::string_view key, double def) {
  const JsonValue* v = Find(key);
  return v ? v->AsNumber(def) : def;
}

bool Settings::GetBool(std::string_view key, bool def) {
  const JsonValue* v = Find(key);
  return v ? v->AsBool(def) : def;
}

bool Settings::Has(std::string_view key) { return Find(key) != nullptr; }

// No Reload is needed after this, as a different directory changes the key that Current compares.
void Settings::SetUserDir(const std::filesystem::path& dir) { g_userDir = dir; }

void Settings::Reload() { g_loaded = nullptr; }

}  // namespace engine
