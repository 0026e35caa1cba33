/*
 * Keeps numbered reset callbacks behind a mutex and runs them in registration order, since ids
 * only rise and the map sorts by id.
 */
#include "engine/core/ProcessStatic.h"

#include <map>
#include <mutex>

namespace engine {
namespace {
struct Resets {
  std::mutex mutex;
  std::map<int, std::function<void()>> fns;
  int next = 1;
};
Resets& R() {
  static Resets* r = new Resets();  // outlives every static that unregisters at exit
  return *r;
}
}  // namespace

int StaticResets::Register(std::function<void()> reset) {
  std::lock_guard lock(R().mutex);
  int id = R().next++;
  R().fns[id] = std::move(reset);
  return id;
}

void StaticResets::Unregister(int id) {
  std::lock_guard lock(R().mutex);
  R().fns.erase(id);
}

void StaticResets::ResetAll() {
  std::map<int, std::function<void()>> copy;
  {
    // Only the copy is made under the lock: a callback that registers or unregisters would
    // otherwise deadlock on this mutex.
    std::lock_guard lock(R().mutex);
    copy = R().fns;
  }
  for (auto& [id, fn] : copy) fn();
}

}  // namespace engine
