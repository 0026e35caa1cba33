#pragma once
// A process-wide value that the test harness's Restart() sets back to its initial value, as a
// new process would start. Use it for the game's plain statics (open flags, once-per-process
// switches); statics that are Ref<T> need nothing, as they read empty once their object goes.

#include <functional>

namespace engine {

class StaticResets {
 public:
  static int Register(std::function<void()> reset);
  static void Unregister(int id);
  static void ResetAll();
};

template <class T>
class ProcessStatic {
 public:
  explicit ProcessStatic(T initial = T{}) : value_(initial), initial_(initial) {
    id_ = StaticResets::Register([this] { value_ = initial_; });
  }
  ~ProcessStatic() { StaticResets::Unregister(id_); }
  ProcessStatic(const ProcessStatic&) = delete;
  ProcessStatic& operator=(const ProcessStatic&) = delete;
  ProcessStatic& operator=(const T& v) {
    value_ = v;
    return *this;
  }
  operator T&() { return value_; }
  operator const T&() const { return value_; }
  T& get() { return value_; }
  const T& get() const { return value_; }

 private:
  T value_;
  T initial_;
  int id_;
};

}  // namespace engine
