#include <gtest/gtest.h>

#include <filesystem>

#include "AudioTestClips.h"
#include "engine/audio/ClipRegistry.h"
#include "engine/audio/WavFile.h"
#include "engine/storage/Resources.h"
#include "engine/testing/Harness.h"

using namespace engine;

// A registered clip is made once per world and the same clip is handed out after; a restart
// makes it anew.
TEST(ClipRegistry, GeneratesOncePerWorld) {
  engine::testing::Harness h;
  int made = 0;
  ClipRegistry::Register("Test/Beep", [&] {
    ++made;
    return audiotest::Sine(440, 0.1f);
  });
  auto a = ClipRegistry::Load("Test/Beep");
  auto b = ClipRegistry::Load("Test/Beep");
  ASSERT_TRUE(a);
  EXPECT_EQ(a, b);
  EXPECT_EQ(made, 1);
  h.Restart();
  EXPECT_NE(ClipRegistry::Load("Test/Beep"), a);
  EXPECT_EQ(made, 2);
}

// A path without a generator is read from a sound file under the content roots; a path that is
// nowhere, or leaves the roots, gives null and a warning.
TEST(ClipRegistry, FallsBackToFilesUnderTheContentRoots) {
  engine::testing::Harness h;
  auto root = std::filesystem::temp_directory_path() / "pethome_clip_roots";
  std::filesystem::create_directories(root / "sounds");
  ASSERT_TRUE(WavFile::Save(*audiotest::Sine(440, 0.1f, 22050), root / "sounds" / "beep.wav"));
  auto before = Resources::ContentRoots();
  Resources::SetContentRoots({root});
  auto clip = ClipRegistry::Load("sounds/beep");
  EXPECT_TRUE(clip && clip->frequency() == 22050);
  EXPECT_FALSE(ClipRegistry::Load("sounds/missing"));
  EXPECT_FALSE(ClipRegistry::Load("../pethome_clip_roots/sounds/beep.wav"));
  EXPECT_EQ(h.Log().Count("ClipRegistry: no clip"), 2);
  Resources::SetContentRoots(before);
  std::filesystem::remove_all(root);
}
