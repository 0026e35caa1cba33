/*
 * Creates objects and components, tracks their activation and finds objects by name, path or tag.
 * Each scene owns its objects in one flat list, while the hierarchy lives in the Transforms.
 * Creation, attachment and changes of activation are reported to the World, and the searches go
 * through its loaded objects.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {

GameObject* GameObject::Create(std::string name, Transform* parent) {
  World& w = World::Get();
  Scene& scene = w.targetScene();
  // Uses new directly because the constructor is private and make_unique could not reach it.
  auto owned = std::unique_ptr<GameObject>(new GameObject());
  GameObject* go = owned.get();
  go->name = std::move(name);
  go->scene_ = &scene;
  go->seq_ = w.NextSeq();
  auto t = std::make_unique<Transform>();
  t->gameObject_ = go;
  t->seq_ = w.NextSeq();
  go->transform_ = t.get();
  // The Transform is always the first entry of components_.
  go->components_.push_back(std::move(t));
  scene.objects_.push_back(std::move(owned));
  if (parent) go->transform_->SetParent(parent, false);
  // A null component reports the new object itself; AttachComponent passes the component it added.
  w.OnComponentAttached(go, nullptr);
  return go;
}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  for (const Transform* t = transform_; t; t = t->parent())
    if (!t->gameObject()->activeSelf_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // The World is told only when the effective state changes. Under an inactive parent,
  // SetActive(true) flips activeSelf_, but both readings are false and nothing runs.
  bool before = activeInHierarchy();
  activeSelf_ = active;
  bool after = activeInHierarchy();
  if (before == after || !scene_ || scene_->IsAssets() || IsDestroying()) return;
  World* w = World::Current();
  if (!w) return;
  if (after)
    w->ActivateTree(this, false);
  else
    w->DeactivateTree(this);
}

void GameObject::AttachComponent(std::unique_ptr<Component> component, Component::CloneFn clone) {
  Component* c = component.get();
  c->gameObject_ = this;
  c->clone_ = clone;
  World& w = World::Get();
  c->seq_ = w.NextSeq();
  components_.push_back(std::move(component));
  // Comes last, because Awake may run inside this call and needs the component to be linked,
  // numbered and listed already.
  w.OnComponentAttached(this, c);
}

void GameObject::SendMessage(std::string_view method, const MessageArg& arg) {
  bool handled = false;
  // Handlers may add components: walk a snapshot.
  std::vector<Behaviour*> targets;
  for (auto& c : components_)
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) targets.push_back(b);
  for (Behaviour* b : targets) {
    // An earlier handler may have destroyed this one.
    if (b->IsDestroying()) continue;
    // The call stands left of the ||, so that every behaviour gets the message even after one has
    // handled it.
    handled = b->ReceiveMessage(method, arg) || handled;
  }
  if (!handled) Log::Warning(Cat("SendMessage ", method, " has no receiver on '", name, "'"));
}

GameObject* GameObject::Find(std::string_view path) {
  World* w = World::Current();
  if (!w || path.empty()) return nullptr;
  bool rooted = path.front() == '/';
  if (rooted) path.remove_prefix(1);
  // A bare name matches at any depth, whereas a leading slash limits the search to root objects.
  if (!rooted && path.find('/') == std::string_view::npos) {
    for (GameObject* go : w->LoadedObjects())
      if (go->name == path && go->activeInHierarchy()) return go;
    return nullptr;
  }
  size_t slash = path.find('/');
  std::string_view rootName = path.substr(0, slash);
  // "UI/HUD/Shop" splits into the root "UI" and the rest "HUD/Shop"; with "/UI" the rest is empty
  // and the root itself is the result.
  std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  for (GameObject* go : w->LoadedObjects()) {
    if (go->transform_->parent() || go->name != rootName) continue;
    GameObject* found = go;
    if (!rest.empty()) {
      Transform* t = go->transform_->Find(rest);
      found = t ? t->gameObject() : nullptr;
    }
    // If the path is missing or inactive under this root, the search goes on to the next root of
    // the same name.
    if (found && found->activeInHierarchy()) return found;
  }
  return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  World* w = World::Current();
  if (!w) return nullptr;
  for (GameObject* go : w->LoadedObjects())
    if (go->tag == tag && go->activeInHierarchy()) return go;
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  World* w = World::Current();
  if (!w) return out;
  for (GameObject* go : w->LoadedObjects())
    if (go->tag == tag && go->activeInHierarchy()) out.push_back(go);
  return out;
}

// ---- Scene ----

Scene::Scene(std::string name, Kind kind) : name_(std::move(name)), kind_(kind) {}
Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  // The list holds children as well, so roots are picked out by having no parent.
  for (auto& go : objects_)
    if (!go->transform()->parent()) out.push_back(go.get());
  return out;
}

}  // namespace engine
