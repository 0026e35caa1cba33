#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>

#include "AudioTestClips.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipRegistry.h"
#include "engine/audio/WavFile.h"
#include "engine/storage/Resources.h"
#include "engine/testing/Harness.h"

using namespace engine;

// A registered clip is made once per process: the same clip is handed out after, in this world
// and in a new one; registering another generator for the path makes it anew.
TEST(ClipRegistry, GeneratesOncePerProcess) {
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
  EXPECT_EQ(ClipRegistry::Load("Test/Beep"), a);
  EXPECT_EQ(made, 1);
  ClipRegistry::Register("Test/Beep", [&] {
    ++made;
    return audiotest::Sine(220, 0.1f);
  });
  EXPECT_NE(ClipRegistry::Load("Test/Beep"), a);
  EXPECT_EQ(made, 2);
}

// A clip prepared ahead is made on a worker and handed out by the first Load, once.
TEST(ClipRegistry, PreparedClipIsMadeOnceAndLoaded) {
  engine::testing::Harness h;
  std::atomic<int> made{0};
  ClipRegistry::Register("Test/Prepared", [&] {
    ++made;
    return audiotest::Sine(330, 0.2f);
  });
  ClipRegistry::Prepare("Test/Prepared");
  ClipRegistry::Prepare("Test/Prepared");
  auto clip = ClipRegistry::Load("Test/Prepared");
  ASSERT_TRUE(clip);
  EXPECT_EQ(ClipRegistry::Load("Test/Prepared"), clip);
  EXPECT_EQ(made.load(), 1);
  ClipRegistry::Prepare("Test/Unknown");  // nothing to make, nothing happens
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
