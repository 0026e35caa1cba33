/*
 * Shows one item of a group after checking that it exists, and offers helpers that switch, test or
 * find scene objects. Both Show methods log and return before touching the scene when the item is
 * missing. The helpers skip unset references, so a scene may leave some out.
 */
#include "GameController/FurnishGroup.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"

using engine::GameObject;

namespace {

void NoItem(std::string_view room, int group, int n) {
  engine::Log::Warning("[" + std::string(room) + "] group " + std::to_string(group) + " has no item " +
                       std::to_string(n) + " in this room; it keeps its look");
}

}  // namespace

void FurnishGroup::ShowObject(std::string_view room, int group, const Objects& objects, int n) {
  // Checked before the loop, because hiding the others first would leave nothing shown when item n
  // is out of range or unset.
  if (n < 0 || n >= static_cast<int>(objects.size()) || !objects[static_cast<size_t>(n)]) {
    NoItem(room, group, n);
    return;
  }
  for (size_t i = 0; i < objects.size(); ++i)
    if (objects[i]) objects[i]->SetActive(static_cast<int>(i) == n);
}

void FurnishGroup::ShowTexture(std::string_view room, int group, const Textures& textures, const Renderers& renderers,
                               int n) {
  if (n < 0 || n >= static_cast<int>(textures.size()) || !textures[static_cast<size_t>(n)]) {
    NoItem(room, group, n);
    return;
  }
  for (const engine::Ref<engine::MeshRenderer>& r : renderers) {
    if (!r) continue;
    std::vector<std::shared_ptr<engine::Material>> own = r->materials();
    // A renderer with no materials or a null first one is passed over, and the rest still get the
    // texture.
    if (!own.empty() && own.front()) own.front()->SetMainTexture(textures[static_cast<size_t>(n)]);
  }
}

void FurnishGroup::SetShown(std::initializer_list<const engine::Ref<GameObject>*> objects, bool shown) {
  for (const engine::Ref<GameObject>* go : objects)
    if (*go) (*go)->SetActive(shown);
}

bool FurnishGroup::AnyShown(std::initializer_list<const engine::Ref<GameObject>*> objects) {
  for (const engine::Ref<GameObject>* go : objects)
    if (*go && (*go)->activeSelf()) return true;
  return false;
}

GameObject* FurnishGroup::FindInRoom(std::string_view name) {
  const std::vector<GameObject*> roots = engine::SceneManager::GetActiveScene().GetRootGameObjects();
  // All roots are compared before any subtree is searched, so a root of that name wins over a
  // nested object under an earlier root.
  for (GameObject* go : roots)
    if (go->name == name && !go->IsDestroying()) return go;
  for (GameObject* go : roots)
    if (engine::Transform* t = go->transform()->FindDeep(name)) return t->gameObject();
  return nullptr;
}
