// The piano's three instruments: each clip sounds the note its semitone offset in the game asks
// for, leads with that note, and starts and ends at silence.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "PianoFixture.h"
#include "engine/audio/ClipRegistry.h"

namespace {

using pianotest::Cents;
using pianotest::Fundamental;
using pianotest::Strength;

}  // namespace

TEST(PianoSounds, EachInstrumentSoundsTheNoteOfItsOffset) {
  engine::testing::Harness h;
  const PianoTouchScript defaults;
  struct Case {
    const char* path;
    int offset;
    double hz;  // the note: G4, A3, F#4
  } cases[] = {{"Sounds/Piano/Instrument1", defaults.Inst1Offset, 392.00},
               {"Sounds/Piano/Instrument2", defaults.Inst2Offset, 220.00},
               {"Sounds/Piano/Instrument3", defaults.Inst3Offset, 369.99}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    auto clip = engine::ClipRegistry::Load(c.path);
    ASSERT_TRUE(clip);
    // The game plays key s semitones above A2 at 2^((offset + s) / 12): at pitch 1 the clip must
    // sound -offset semitones above A2.
    EXPECT_NEAR(110 * std::pow(2.0, -c.offset / 12.0), c.hz, 0.01);
    const double fundamental = Fundamental(*clip, c.hz);
    EXPECT_NEAR(Cents(fundamental, c.hz), 0, 3);
    for (int n = 2; n <= 4; ++n) EXPECT_GT(Strength(*clip, fundamental), Strength(*clip, n * fundamental)) << n;
    // No stray tone a semitone off, which a wrong pitch table would hide behind.
    EXPECT_GT(Strength(*clip, fundamental), 10 * Strength(*clip, fundamental * std::pow(2.0, 1 / 12.0)));
    EXPECT_GE(clip->length(), 2.0f);
    EXPECT_LE(clip->length(), 3.0f);
    float peak = 0;
    for (float v : clip->data()) peak = std::max(peak, std::abs(v));
    EXPECT_GT(peak, 0.5f);
    EXPECT_LE(peak, 0.9f + 1e-6f);
    EXPECT_EQ(clip->data().front(), 0.0f);
    EXPECT_NEAR(clip->data().back(), 0.0f, 1e-6f);
  }
}
