#pragma once
// The generic base of components that live for the whole run and are made on first use.
//
// Instance(): under a lock, the first T in the loaded scenes, or else a T on a new object
// "(singleton) T"; either way it is kept across scene loads. More than one T is an error (the
// first is kept). Once the instance has been destroyed (the run is ending), Instance() returns
// nullptr with a warning and never makes another. A restart of the harness starts afresh.
//
// A T whose Awake asks for Instance() gets itself: the new object is activated after the
// instance is published and the lock released.

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>
#include <vector>

#include "Utilities/SceneLinks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/World.h"

template <class T>
class Singleton : public engine::Behaviour {
 public:
  static T* Instance();

  // The type's name as the game writes it ("GameSaveManager").
  static std::string TypeName();

 protected:
  void OnDestroy() override;

 private:
  static inline Link<T> _instance;
  static inline std::mutex _lock;
  static inline engine::ProcessStatic<bool> applicationIsQuitting{false};
};

template <class T>
T* Singleton<T>::Instance() {
  if (applicationIsQuitting) {
    engine::Log::Warning("[Singleton] Instance '" + TypeName() +
                         "' already destroyed on application quit. Won't create again - returning null.");
    return nullptr;
  }
  engine::GameObject* created = nullptr;
  {
    std::lock_guard<std::mutex> lock(_lock);
    if (_instance) return _instance.get();
    if (!engine::World::Current()) {
      engine::Log::Error("[Singleton] No engine is running; cannot make '" + TypeName() + "'");
      return nullptr;
    }
    std::vector<T*> found = engine::Object::FindObjectsOfType<T>();
    if (!found.empty()) {
      _instance.Set(found.front());
      if (found.size() > 1)
        engine::Log::Error(
            "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopenning the "
            "scene might fix it.");
      // A scene's own instance must outlive its scene too, or the run would lose it at the next load.
      engine::Object::DontDestroyOnLoad(found.front()->gameObject());
      return _instance.get();
    }
    created = engine::GameObject::Create("(singleton) " + TypeName());
    created->SetActive(false);
    _instance.Set(created->template AddComponent<T>());
    engine::Object::DontDestroyOnLoad(created);
  }
  created->SetActive(true);
  return _instance.get();
}

template <class T>
void Singleton<T>::OnDestroy() {
  if (_instance.Holds(this)) applicationIsQuitting = true;
  _instance.Clear(this);
}

template <class T>
std::string Singleton<T>::TypeName() {
  const char* mangled = typeid(T).name();
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}
