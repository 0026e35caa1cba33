/*
 * Recorder turns engine callbacks into strings in one shared list, which tests compare whole or
 * query by entry; CoreTest empties that list and the scene registry before each test body.
 */
#pragma once
// A small world for the core's tests: scenes registered per test, and a call recorder.

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/PrefabRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/testing/Harness.h"

namespace coretest {

// The static sits in an inline function, so all test files of one program share a single list.
inline std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

inline void Record(const std::string& s) { Calls().push_back(s); }

// Records every lifecycle call as "<call> <object name>".
class Recorder : public engine::Behaviour {
 public:
  int order = 0;
  // False keeps per-frame entries out of exact list comparisons.
  bool updates = true;
  int ExecutionOrder() const override { return order; }
  void Awake() override { Record("Awake " + name()); }
  void OnEnable() override { Record("OnEnable " + name()); }
  void Start() override { Record("Start " + name()); }
  void Update() override {
    if (updates) Record("Update " + name());
  }
  void OnDisable() override { Record("OnDisable " + name()); }
  void OnDestroy() override { Record("OnDestroy " + name()); }
};

// Position of the first match, or -1 if absent; later duplicates don't show here.
inline int IndexOf(const std::string& call) {
  auto& c = Calls();
  for (size_t i = 0; i < c.size(); ++i)
    if (c[i] == call) return static_cast<int>(i);
  return -1;
}

inline int CountOf(const std::string& call) {
  int n = 0;
  for (auto& c : Calls()) n += c == call ? 1 : 0;
  return n;
}

class CoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Calls().clear();
    engine::SceneRegistry::Clear();
    engine::SceneRegistry::Register("Empty", [] {});
  }
  // GoogleTest destroys the fixture after TearDown, so h still exists while the registry is
  // emptied.
  void TearDown() override { engine::SceneRegistry::Clear(); }
  engine::testing::Harness h;
};

}  // namespace coretest
