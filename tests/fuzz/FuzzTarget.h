#pragma once
// The frame of every fuzz target: the game's log kept off the terminal, a saved store in memory,
// and a failed check reported and stopped at, so the fuzzer keeps the input.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "GameManager/GameSaveManager.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/PrefsStore.h"
#include "engine/testing/Harness.h"

namespace fuzzchecks {

// The readers log every damaged text they meet: the fuzzer would spend its time writing them.
inline const bool kQuiet = (engine::Log::SetStderrEnabled(false), true);

inline void Report(const std::string& fault) {
  if (fault.empty()) return;
  std::fprintf(stderr, "check failed: %s\n", fault.c_str());
  std::abort();
}

// A running engine (the manager is a component) over a store that lives in memory, made once.
inline GameSaveManager& Manager() {
  static GameSaveManager* manager = [] {
    static engine::testing::Harness harness;
    static engine::PrefsStore memory;
    memory.OpenInMemory();
    engine::Prefs::SetStore(&memory);
    return GameSaveManager::Instance();
  }();
  return *manager;
}

}  // namespace fuzzchecks
