#include "engine/audio/ClipRegistry.h"

#include <filesystem>
#include <map>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/storage/Resources.h"

namespace engine {
namespace {

std::map<std::string, ClipRegistry::Generator>& Generators() {
  static std::map<std::string, ClipRegistry::Generator> generators;
  return generators;
}

std::shared_ptr<AudioClip> FromFiles(const std::string& path) {
  auto file = Resources::FindFile(path, {"", ".wav", ".ogg"});
  return file ? AudioClip::Load(*file) : nullptr;
}

}  // namespace

void ClipRegistry::Register(const std::string& path, Generator generator) {
  Generators()[path] = std::move(generator);
}

bool ClipRegistry::Has(const std::string& path) { return Generators().count(path) > 0; }

std::vector<std::string> ClipRegistry::Paths() {
  std::vector<std::string> paths;
  for (const auto& [path, generator] : Generators()) paths.push_back(path);
  return paths;
}

void ClipRegistry::Clear() { Generators().clear(); }

std::shared_ptr<AudioClip> ClipRegistry::Load(const std::string& path) {
  AudioSystem* audio = AudioSystem::Current();
  if (audio) {
    if (auto cached = audio->CachedClip(path)) return cached;
  }
  std::shared_ptr<AudioClip> clip;
  auto it = Generators().find(path);
  if (it != Generators().end()) {
    clip = it->second();
  } else {
    clip = FromFiles(path);
  }
  if (!clip) {
    Log::Warning(Cat("ClipRegistry: no clip at '", path, "'"));
    return nullptr;
  }
  if (clip->name().empty()) clip->SetName(std::filesystem::path(path).filename().string());
  if (audio) audio->CacheClip(path, clip);
  return clip;
}

}  // namespace engine
