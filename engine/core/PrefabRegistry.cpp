/*
 * Keeps a process-wide map of builders and, per world, the templates they made. Load looks up the
 * builder first, then the world's cached template, and runs the builder only when no live template
 * is found; Instantiate clones what Load returns and passes its nullptr on.
 */
#include "engine/core/PrefabRegistry.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

std::map<std::string, PrefabRegistry::Builder>& Builders() {
  static std::map<std::string, PrefabRegistry::Builder> b;
  return b;
}

// Templates live in the current world's asset store; a new world builds them again.
struct PrefabTemplates : System {
  std::map<std::string, Ref<GameObject>> built;
};

}  // namespace

void PrefabRegistry::Register(const std::string& path, Builder builder) { Builders()[path] = std::move(builder); }
bool PrefabRegistry::Has(const std::string& path) { return Builders().count(path) > 0; }
void PrefabRegistry::Clear() { Builders().clear(); }

std::vector<std::string> PrefabRegistry::Paths() {
  std::vector<std::string> out;
  for (auto& [p, b] : Builders()) out.push_back(p);
  return out;
}

GameObject* PrefabRegistry::Load(const std::string& path) {
  auto it = Builders().find(path);
  if (it == Builders().end()) {
    Log::Warning(Cat("No prefab at '", path, "'"));
    return nullptr;
  }
  World& w = World::Get();
  auto& templates = w.GetSystem<PrefabTemplates>().built;
  // A Ref that reads empty means the template was destroyed, so it is built again and the entry
  // overwritten below.
  if (auto t = templates.find(path); t != templates.end() && t->second) return t->second.get();
  Scene* previous = &w.targetScene();
  // Whatever target was set is put back after the build, so a builder may itself load another
  // prefab.
  w.SetTargetScene(&w.assetScene());
  GameObject* root = it->second();
  w.SetTargetScene(previous);
  if (!root) {
    Log::Error(Cat("The prefab '", path, "' built nothing"));
    return nullptr;
  }
  templates[path] = root;
  return root;
}

GameObject* PrefabRegistry::Instantiate(const std::string& path, Transform* parent) {
  GameObject* t = Load(path);
  return t ? Object::Instantiate(t, parent, false) : nullptr;
}

}  // namespace engine
