#pragma once
// A fresh process for each game test: every process static back at its start value, a headless
// engine on a temporary store, the source tree's content as the only content root.

#include <gtest/gtest.h>

#include <memory>

#include "content/Content.h"
#include "engine/core/ProcessStatic.h"
#include "engine/storage/Resources.h"
#include "engine/testing/Harness.h"

namespace gametest {

class GameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::StaticResets::ResetAll();
    engine::Resources::ClearRegistered();
    harness_ = std::make_unique<engine::testing::Harness>();
    engine::Resources::SetContentRoots({content::SourceDir()});
  }
  void TearDown() override {
    harness_.reset();
    engine::Resources::ClearRegistered();
  }
  engine::testing::Harness& h() { return *harness_; }

 private:
  std::unique_ptr<engine::testing::Harness> harness_;
};

}  // namespace gametest
