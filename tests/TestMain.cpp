#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/ui/InterfaceLook.h"
#include "engine/core/Log.h"
#include "engine/testing/Harness.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Tests read the log through LogCapture; PETHOME_TEST_LOG=1 shows it too.
  const char* show = std::getenv("PETHOME_TEST_LOG");
  engine::Log::SetStderrEnabled(show && *show == '1');
  // Every test sees the game's look, as the game does from its first frame.
  content::InstallInterfaceLook();
  // Every harness starts with the game's scenes and prefabs and reads the source tree's tables.
  engine::testing::Harness::SetContent(content::Install, content::SourceDir());
  return RUN_ALL_TESTS();
}
