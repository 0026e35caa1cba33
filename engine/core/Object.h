#pragma once
// Object is the base of GameObject and Component: an identity, a liveness token for Ref<T>,
// and the static operations that create, copy, find and destroy objects.

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Object;
class GameObject;
class Transform;
class Component;

// Shared by an object and every Ref to it; cleared when the object goes.
struct ObjectLife {
  Object* object = nullptr;
};

// The untyped part of Ref<T>. Copies made while a live object tree is being cloned are
// recorded, so that references pointing inside the tree can be moved to the copies.
class RefBase {
 public:
  RefBase() = default;
  explicit RefBase(Object* object);
  RefBase(const RefBase& other);
  RefBase& operator=(const RefBase& other);
  ~RefBase();

  Object* GetObject() const { return life_ && life_->object ? object_ : nullptr; }
  // Points at another object (used by the clone fix-up).
  void Rebind(Object* object);

 private:
  friend class CloneContext;
  std::shared_ptr<ObjectLife> life_;
  Object* object_ = nullptr;
};

// A weak handle: reads as empty once its object has been destroyed (at the end of the frame
// for Destroy, at once for DestroyImmediate). Every pointer kept past the current call is one.
template <class T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : RefBase(ToObject(object)) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : RefBase(other) {}

  T* get() const { return static_cast<T*>(GetObject()); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  operator T*() const { return get(); }

  // A reference of another type to the same object, empty when the object is not a U.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(get()));
  }

 private:
  template <class U>
  static Object* ToObject(U* p) {
    return p ? static_cast<Object*>(p) : nullptr;
  }
};

template <class A, class B>
bool operator==(const Ref<A>& a, const Ref<B>& b) {
  return a.GetObject() == b.GetObject();
}
template <class A>
bool operator==(const Ref<A>& a, std::nullptr_t) {
  return a.get() == nullptr;
}
template <class A, class B>
bool operator==(const Ref<A>& a, const B* b) {
  return a.GetObject() == static_cast<const Object*>(b);
}

class Object {
 public:
  Object();
  // A copy is a new object with its own identity; cloning relies on this.
  Object(const Object& other);
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

  uint64_t GetInstanceID() const { return id_; }
  // True until the object has gone (removed at the end of the frame, or destroyed at once).
  bool IsAlive() const { return life_->object != nullptr; }
  // True from the moment Destroy or DestroyImmediate was called on it or an ancestor.
  bool IsDestroying() const { return destroying_; }

  // Destroys a GameObject (with its children and components) or a single component at the
  // end of the frame, or after `delay` seconds of game time.
  static void Destroy(Object* object, float delay = 0);
  static void Destroy(const RefBase& object, float delay = 0) { Destroy(object.GetObject(), delay); }
  // Runs OnDisable and OnDestroy inside the call; from then on the object is out of every
  // find and its Refs read empty. May be called from the object's own Awake.
  static void DestroyImmediate(Object* object);
  static void DestroyImmediate(const RefBase& object) { DestroyImmediate(object.GetObject()); }
  // Moves the root of the object's tree into the kept scene, which scene loads leave alone.
  static void DontDestroyOnLoad(Object* object);

  // A deep copy of the object's tree in the active scene, optionally under a parent: every
  // component is copied, and Refs that point inside the tree point at the copies.
  static GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr,
                                 bool worldPositionStays = false);
  static GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                                 Transform* parent = nullptr);
  // Copies a component's object and returns the copy's component of the same place.
  template <class T, class = std::enable_if_t<std::is_base_of_v<Component, T>>>
  static T* Instantiate(const T* original, Transform* parent = nullptr, bool worldPositionStays = false);

  // Components of a type in the loaded scenes (the active and the kept one), on active objects,
  // in creation order.
  template <class T>
  static T* FindObjectOfType();
  template <class T>
  static std::vector<T*> FindObjectsOfType();

 protected:
  friend class GameObject;
  friend class Scene;
  friend class World;
  friend class RefBase;
  void MarkGone();

  std::shared_ptr<ObjectLife> life_;
  uint64_t id_ = 0;
  bool destroying_ = false;
};

}  // namespace engine
