/*
 * Maps resource paths to functions that make materials. Load asks the current world's render
 * system for a cached material first, and runs the generator only on a miss.
 */
#include "engine/render/MaterialRegistry.h"

#include <filesystem>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"

namespace engine {
namespace {
std::map<std::string, MaterialRegistry::Generator>& Generators() {
  // Built at the first call, so registration also works during static initialisation.
  static std::map<std::string, MaterialRegistry::Generator> generators;
  return generators;
}
}  // namespace

// Registering a path again replaces its generator, but materials already cached stay.
void MaterialRegistry::Register(const std::string& path, Generator generator) { Generators()[path] = std::move(generator); }
bool MaterialRegistry::Has(const std::string& path) { return Generators().count(path) > 0; }

std::vector<std::string> MaterialRegistry::Paths() {
  std::vector<std::string> out;
  for (const auto& [path, g] : Generators()) out.push_back(path);
  return out;
}

void MaterialRegistry::Clear() { Generators().clear(); }

std::shared_ptr<Material> MaterialRegistry::Load(const std::string& path) {
  // Without a world there is no cache, so each call makes a new material.
  RenderSystem* rs = World::Current() ? &World::Get().GetSystem<RenderSystem>() : nullptr;
  if (rs)
    if (auto cached = rs->CachedMaterial(path)) return cached;
  auto it = Generators().find(path);
  std::shared_ptr<Material> m = it != Generators().end() && it->second ? it->second() : nullptr;
  if (!m) {
    Log::Warning(Cat("MaterialRegistry: no material at '", path, "'"));
    return nullptr;
  }
  // Unnamed materials take the last path part: "Skin/Skin_13" becomes "Skin_13".
  if (m->name.empty()) m->name = std::filesystem::path(path).filename().string();
  if (rs) rs->CacheMaterial(path, m);
  return m;
}

}  // namespace engine
