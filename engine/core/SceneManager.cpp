/*
 * Maps scene names to builders and passes load requests on to the current World, which decides
 * when a builder runs. The registry outlives worlds, while the SceneManager calls need one to
 * exist.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/World.h"

namespace engine {
namespace {
std::map<std::string, SceneRegistry::Builder>& Builders() {
  static std::map<std::string, SceneRegistry::Builder> b;
  return b;
}
}  // namespace

void SceneRegistry::Register(const std::string& name, Builder builder) { Builders()[name] = std::move(builder); }
bool SceneRegistry::Has(const std::string& name) { return Builders().count(name) > 0; }
void SceneRegistry::Clear() { Builders().clear(); }

// The pointer refers into the map, so Clear makes it dangle; registering the same name again
// changes the builder it points to.
const SceneRegistry::Builder* SceneRegistry::Get(const std::string& name) {
  auto it = Builders().find(name);
  return it == Builders().end() ? nullptr : &it->second;
}

std::vector<std::string> SceneRegistry::Names() {
  std::vector<std::string> out;
  for (auto& [n, b] : Builders()) out.push_back(n);
  return out;
}

void SceneManager::LoadScene(const std::string& name) { World::Get().RequestLoad(name); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  return World::Get().RequestLoadAsync(name);
}

Scene& SceneManager::GetActiveScene() { return World::Get().activeScene(); }
const std::string& SceneManager::ActiveSceneName() { return World::Get().activeScene().name(); }

}  // namespace engine
