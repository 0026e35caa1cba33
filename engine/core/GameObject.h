#pragma once
// A GameObject owns its Transform and its Components and belongs to one Scene.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject final : public Object {
 public:
  // Creates an empty object (with its Transform) in the scene being built, or else the active
  // scene; under a parent when one is given.
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
  ~GameObject() override;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  Transform* transform() const { return transform_; }
  Scene* scene() const { return scene_; }
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);
  bool CompareTag(std::string_view t) const { return tag == t; }

  // Adds a component. During play, Awake and OnEnable run inside the call when the object is
  // active; inside a scene build or a clone they wait for the build to finish.
  template <class T, class... Args>
  T* AddComponent(Args&&... args);

  // These include components on inactive objects.
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // Self first, then children depth first; inactive objects only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // Self, then each parent in turn.
  template <class T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls the method by name on every behaviour of this object that knows it.
  void SendMessage(std::string_view method, const MessageArg& arg = {});

  // An active object by name, or by slash path from a root ("UI Root/HUD/ButtonShop").
  static GameObject* Find(std::string_view nameOrPath);
  // Active objects with the tag, in creation order.
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

 private:
  friend class Object;
  friend class Scene;
  friend class World;
  friend class Transform;
  GameObject() = default;
  void AttachComponent(std::unique_ptr<Component> component, Component::CloneFn clone);

  std::vector<std::unique_ptr<Component>> components_;
  Transform* transform_ = nullptr;
  Scene* scene_ = nullptr;
  bool activeSelf_ = true;
  bool queuedAwake_ = false;  // waiting for the end of a build to get Awake
  uint64_t seq_ = 0;
};

// ---- templates ----

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
  static_assert(!std::is_same_v<T, Transform>, "every object has its Transform already");
  auto owned = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = owned.get();
  Component::CloneFn clone = nullptr;
  if constexpr (std::is_copy_constructible_v<T>) {
    clone = [](const Component& c) -> std::unique_ptr<Component> {
      return std::make_unique<T>(static_cast<const T&>(c));
    };
  }
  AttachComponent(std::move(owned), clone);
  return raw;
}

template <class T>
T* GameObject::GetComponent() const {
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (Transform* child : transform_->children()) {
    if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy()) return out;
  for (T* t : GetComponents<T>()) out.push_back(t);
  for (Transform* child : transform_->children()) {
    for (T* t : child->gameObject()->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
  }
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const Transform* t = transform_; t; t = t->parent())
    if (T* c = t->gameObject()->GetComponent<T>()) return c;
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  return gameObject_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return gameObject_->GetComponentInParent<T>();
}

namespace detail {
// Every live component on an active object of the loaded scenes, in creation order.
std::vector<Component*> LoadedComponents();
}  // namespace detail

template <class T>
T* Object::FindObjectOfType() {
  for (Component* c : detail::LoadedComponents())
    if (auto* t = dynamic_cast<T*>(c)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> Object::FindObjectsOfType() {
  std::vector<T*> out;
  for (Component* c : detail::LoadedComponents())
    if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
  return out;
}

template <class T, class>
T* Object::Instantiate(const T* original, Transform* parent, bool worldPositionStays) {
  if (!original) return nullptr;
  const GameObject* go = original->gameObject();
  int index = 0;
  for (auto& c : go->components()) {
    if (c.get() == original) break;
    ++index;
  }
  GameObject* copy = Instantiate(go, parent, worldPositionStays);
  if (!copy || index >= static_cast<int>(copy->components().size())) return nullptr;
  return static_cast<T*>(copy->components()[index].get());
}

}  // namespace engine
