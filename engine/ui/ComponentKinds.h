#pragma once
// Fast "is this component a T" for the interface's per-frame walks (hit tests run several
// times a frame over every widget and its parents). The answer is worked out once per
// component type with dynamic_cast and remembered by the type's identity; components of other
// types are then skipped without a cast. Main thread only, as the interface is.

#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class ComponentKinds {
 public:
  template <class T>
  static bool Is(const Component* c) {
    if (!c) return false;
    static std::vector<std::pair<const std::type_info*, bool>> known;
    const std::type_info* t = &typeid(*c);
    for (const auto& [ti, is] : known)
      if (ti == t) return is;
    bool is = dynamic_cast<const T*>(c) != nullptr;
    known.emplace_back(t, is);
    return is;
  }

  // The component as a T, or null. Types below Component are reached without a cast at run time.
  template <class T>
  static T* As(Component* c) {
    if (!Is<T>(c)) return nullptr;
    if constexpr (std::is_base_of_v<Component, T>) return static_cast<T*>(c);
    else return dynamic_cast<T*>(c);
  }
  template <class T>
  static const T* As(const Component* c) {
    return As<T>(const_cast<Component*>(c));
  }

  // The first T on the object, or null.
  template <class T>
  static T* Find(const GameObject* go);
  // The first T on the object or the nearest parent.
  template <class T>
  static T* FindInParent(const GameObject* go);
};

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {

template <class T>
T* ComponentKinds::Find(const GameObject* go) {
  if (!go) return nullptr;
  for (auto& c : go->components())
    if (T* t = As<T>(c.get())) return t;
  return nullptr;
}

template <class T>
T* ComponentKinds::FindInParent(const GameObject* go) {
  for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
    if (T* found = Find<T>(t->gameObject())) return found;
  return nullptr;
}

}  // namespace engine
