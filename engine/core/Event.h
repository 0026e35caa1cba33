#pragma once
// A multicast event with weak subscriptions identified by (object, method). Raising calls the
// subscribers in subscription order from a snapshot, so a handler may unsubscribe itself (or
// others) while it runs; subscribers whose object has gone are skipped and dropped.

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

template <class... Args>
class Event {
 public:
  template <class T>
  void Add(T* object, void (T::*method)(Args...)) {
    if (Contains(object, Key(method))) return;
    Ref<T> ref(object);
    subs_.push_back({RefBase(ref), Key(method), [ref, method](Args... args) {
                       if (T* t = ref.get()) (t->*method)(args...);
                     }});
  }
  template <class T>
  void Remove(T* object, void (T::*method)(Args...)) {
    RemoveKey(object, Key(method));
  }
  // A subscription by an owner and a name of the caller's choosing.
  void Add(Object* owner, const std::string& name, std::function<void(Args...)> fn) {
    if (Contains(owner, name)) return;
    subs_.push_back({RefBase(owner), name, std::move(fn)});
  }
  void Remove(Object* owner, const std::string& name) { RemoveKey(owner, name); }

  void Raise(Args... args) {
    auto snapshot = subs_;
    for (auto& s : snapshot)
      if (s.owner.GetObject()) s.fn(args...);
    std::erase_if(subs_, [](const Sub& s) { return !s.owner.GetObject(); });
  }
  int Count() const {
    int n = 0;
    for (auto& s : subs_) n += s.owner.GetObject() ? 1 : 0;
    return n;
  }
  void Clear() { subs_.clear(); }

 private:
  struct Sub {
    RefBase owner;
    std::string key;
    std::function<void(Args...)> fn;
  };
  template <class M>
  static std::string Key(M method) {
    std::string k(sizeof(M), '\0');
    std::memcpy(k.data(), &method, sizeof(M));
    return "#" + k;
  }
  bool Contains(Object* owner, const std::string& key) const {
    for (auto& s : subs_)
      if (s.owner.GetObject() == owner && s.key == key) return true;
    return false;
  }
  void RemoveKey(Object* owner, const std::string& key) {
    std::erase_if(subs_, [&](const Sub& s) { return s.owner.GetObject() == owner && s.key == key; });
  }
  std::vector<Sub> subs_;
};

}  // namespace engine
