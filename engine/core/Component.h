#pragma once
// A Component belongs to one GameObject. Components are copied by their copy constructor when
// their object is cloned; members must be copied in place (the default copy does this), and any
// pointer to another object that must survive the copy is a Ref<T>.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other) : Object(other) {}
  ~Component() override = default;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  using CloneFn = std::unique_ptr<Component> (*)(const Component&);

 protected:
  friend class Object;
  friend class GameObject;
  friend class World;
  GameObject* gameObject_ = nullptr;
  CloneFn clone_ = nullptr;
  uint64_t seq_ = 0;  // creation order, for ordering calls and finds
};

}  // namespace engine
