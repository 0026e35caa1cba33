/*
 * Finds clips by path from two sources: generators in a process-wide map, and sound files cached
 * in the current world's AudioSystem. Load tries the generator first, and a registered path does
 * not fall through to the files even when its generator returns null. Prepare runs a generator
 * ahead of time and leaves a future in the entry for Load to collect. The map has no lock, so
 * calls that use it belong on one thread.
 */
#include "engine/audio/ClipRegistry.h"

#include <filesystem>
#include <future>
#include <map>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/storage/Resources.h"

namespace engine {
namespace {

struct Generated {
  ClipRegistry::Generator generator;
  // Made on first use and kept for the process: synthesis is slow (the music loop takes tens of
  // milliseconds) and its samples never change.
  std::shared_ptr<AudioClip> clip;
  std::shared_future<std::shared_ptr<AudioClip>> making;  // while Prepare's worker runs
};

std::map<std::string, Generated>& Generators() {
  static std::map<std::string, Generated> generators;
  return generators;
}

std::shared_ptr<AudioClip> FromFiles(const std::string& path) {
  auto file = Resources::FindFile(path, {"", ".wav", ".ogg"});
  return file ? AudioClip::Load(*file) : nullptr;
}

}  // namespace

void ClipRegistry::Register(const std::string& path, Generator generator) {
  using Making = std::shared_ptr<AudioClip> (*)();
  Generated& entry = Generators()[path];
  // The game registers its sounds again at every restart of a test harness; a clip made by the
  // same function stays.
  const Making* was = entry.generator.target<Making>();
  const Making* now = generator.target<Making>();
  // target gives null unless the generator holds a plain function pointer of this type, so
  // registering a lambda again replaces the entry and drops its clip.
  if (was && now && *was == *now) return;
  if (entry.making.valid()) entry.making.wait();
  entry = Generated{std::move(generator), nullptr, {}};
}

void ClipRegistry::Prepare(const std::string& path) {
  auto it = Generators().find(path);
  if (it == Generators().end() || it->second.clip || it->second.making.valid() || !it->second.generator) return;
  // launch::async forces a real thread, where the default policy could put the work off until Load
  // asks. The worker runs its own copy of the generator and does not touch the map.
  it->second.making = std::async(std::launch::async, it->second.generator).share();
}

bool ClipRegistry::Has(const std::string& path) { return Generators().count(path) > 0; }

std::vector<std::string> ClipRegistry::Paths() {
  std::vector<std::string> paths;
  for (const auto& [path, entry] : Generators()) paths.push_back(path);
  return paths;
}

void ClipRegistry::Clear() {
  for (auto& [path, entry] : Generators())
    if (entry.making.valid()) entry.making.wait();
  Generators().clear();
}

std::shared_ptr<AudioClip> ClipRegistry::Load(const std::string& path) {
  auto it = Generators().find(path);
  if (it != Generators().end()) {
    Generated& entry = it->second;
    if (!entry.clip && entry.making.valid()) {
      // Blocks until the worker is done. If it made nothing, the cleared future lets the generator
      // run once more below, on this thread.
      entry.clip = entry.making.get();
      entry.making = {};
    }
    if (!entry.clip && entry.generator) entry.clip = entry.generator();
    if (!entry.clip) {
      Log::Warning(Cat("ClipRegistry: no clip at '", path, "'"));
      return nullptr;
    }
    // A name the clip already has is kept; otherwise "Sounds/ButtonClick" becomes "ButtonClick".
    if (entry.clip->name().empty()) entry.clip->SetName(std::filesystem::path(path).filename().string());
    return entry.clip;
  }
  AudioSystem* audio = AudioSystem::Current();
  if (audio) {
    if (auto cached = audio->CachedClip(path)) return cached;
  }
  std::shared_ptr<AudioClip> clip = FromFiles(path);
  if (!clip) {
    Log::Warning(Cat("ClipRegistry: no clip at '", path, "'"));
    return nullptr;
  }
  if (clip->name().empty()) clip->SetName(std::filesystem::path(path).filename().string());
  // With no world there is nowhere to keep the clip, so each such Load reads the file again.
  if (audio) audio->CacheClip(path, clip);
  return clip;
}

}  // namespace engine
