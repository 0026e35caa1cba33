#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSpectrum.h"
#include "engine/audio/ClipRegistry.h"
#include "engine/audio/Synth.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

float Peak(const AudioClip& clip) {
  float m = 0;
  for (float v : clip.data()) m = std::max(m, std::abs(v));
  return m;
}

// The strongest frequency over 4096 samples from `from`.
float StrongestHz(const AudioClip& clip, size_t from) {
  std::vector<float> window(4096, 0.0f);
  for (size_t i = 0; i < window.size() && from + i < clip.data().size(); ++i) window[i] = clip.data()[from + i];
  std::vector<float> bins(2048);
  AudioSpectrum::Compute(window, bins);
  size_t k = static_cast<size_t>(std::max_element(bins.begin() + 1, bins.end()) - bins.begin());
  return static_cast<float>(k) * clip.frequency() / 4096.0f;
}

}  // namespace

// The interface sounds load by their paths, are never clipped, and start and end at silence so
// that they do not click.
TEST(InterfaceSounds, LoadCleanByPath) {
  engine::testing::Harness h;
  struct Case {
    const char* path;
    float minSeconds, maxSeconds;
  };
  for (Case c : {Case{"Sounds/ButtonClick", 0.02f, 0.06f}, Case{"Sounds/PurchaseChime", 0.5f, 1.0f},
                 Case{"Sounds/MusicLoop", 7.9f, 8.1f}}) {
    auto clip = ClipRegistry::Load(c.path);
    ASSERT_TRUE(clip) << c.path;
    EXPECT_GE(clip->length(), c.minSeconds) << c.path;
    EXPECT_LE(clip->length(), c.maxSeconds) << c.path;
    EXPECT_GT(Peak(*clip), 0.3f) << c.path;
    EXPECT_LE(Peak(*clip), 0.8f + 1e-6f) << c.path;
    if (std::string(c.path) != "Sounds/MusicLoop") {
      EXPECT_EQ(clip->data().front(), 0.0f) << c.path;
      EXPECT_NEAR(clip->data().back(), 0.0f, 1e-4f) << c.path;
    }
  }
}

// The music loop joins its end to its start without a jump, so looping it does not click.
TEST(InterfaceSounds, MusicLoopIsSeamless) {
  engine::testing::Harness h;
  auto music = ClipRegistry::Load("Sounds/MusicLoop");
  ASSERT_TRUE(music);
  const auto& d = music->data();
  float largestStep = 0;
  for (size_t i = 1; i < d.size(); ++i) largestStep = std::max(largestStep, std::abs(d[i] - d[i - 1]));
  EXPECT_LE(std::abs(d.front() - d.back()), std::max(largestStep, 0.02f));
}

// The purchase chime rings at its two bell notes, E6 and then B6.
TEST(InterfaceSounds, ChimeRingsItsNotes) {
  engine::testing::Harness h;
  auto chime = ClipRegistry::Load("Sounds/PurchaseChime");
  ASSERT_TRUE(chime);
  float tolerance = chime->frequency() / 4096.0f;
  EXPECT_NEAR(StrongestHz(*chime, 0), Synth::NoteFrequency(19), 2 * tolerance);
  EXPECT_NEAR(StrongestHz(*chime, static_cast<size_t>(0.1 * chime->frequency())), Synth::NoteFrequency(26),
              2 * tolerance);
}
