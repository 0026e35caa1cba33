#include <gtest/gtest.h>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Tests read the log through LogCapture; PETHOME_TEST_LOG=1 shows it too.
  const char* show = std::getenv("PETHOME_TEST_LOG");
  engine::Log::SetStderrEnabled(show && *show == '1');
  return RUN_ALL_TESTS();
}
