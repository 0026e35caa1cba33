/*
 * Finds a texture by path: first in the current world's cache, then from a registered generator,
 * then from a picture file. The generators are shared by the whole process, while finished
 * textures are cached in the world's render system. Without a world, nothing is cached and each
 * Load makes the texture again.
 */
#include "engine/render/TextureRegistry.h"

#include <filesystem>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/Resources.h"

namespace engine {
namespace {

std::map<std::string, TextureRegistry::Generator>& Generators() {
  static std::map<std::string, TextureRegistry::Generator> generators;
  return generators;
}

std::shared_ptr<Texture2D> FromFiles(const std::string& path) {
  auto file = Resources::FindFile(path, {"", ".png", ".jpg"});
  return file ? Texture2D::FromFile(*file) : nullptr;
}

}  // namespace

// Registering a path again replaces its generator; textures already cached stay.
void TextureRegistry::Register(const std::string& path, Generator generator) { Generators()[path] = std::move(generator); }
bool TextureRegistry::Has(const std::string& path) { return Generators().count(path) > 0; }

std::vector<std::string> TextureRegistry::Paths() {
  std::vector<std::string> out;
  for (const auto& [path, g] : Generators()) out.push_back(path);
  return out;
}

void TextureRegistry::Clear() { Generators().clear(); }

std::shared_ptr<Texture2D> TextureRegistry::Load(const std::string& path) {
  RenderSystem* rs = World::Current() ? &World::Get().GetSystem<RenderSystem>() : nullptr;
  if (rs)
    if (auto cached = rs->CachedTexture(path)) return cached;
  auto it = Generators().find(path);
  // A generator that returns null does not fall back to files.
  std::shared_ptr<Texture2D> t = it != Generators().end() && it->second ? it->second() : FromFiles(path);
  // Failures are not cached, so the next Load tries and warns again.
  if (!t) {
    Log::Warning(Cat("TextureRegistry: no texture at '", path, "'"));
    return nullptr;
  }
  if (t->name.empty()) t->name = std::filesystem::path(path).filename().string();
  if (rs) rs->CacheTexture(path, t);
  return t;
}

}  // namespace engine
