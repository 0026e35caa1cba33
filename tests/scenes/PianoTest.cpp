// The piano game on its real scene: where each key answers a finger, that every key sounds its
// note on every instrument, the two voices of a key, sustain, sliding and many fingers, the
// coins for time, the two exits paying once, and the screen turned sideways while it is shown.

#include <algorithm>
#include <cmath>
#include <set>

#include "PianoFixture.h"
#include "engine/audio/ClipRegistry.h"
#include "engine/device/Screen.h"
#include "engine/storage/Prefs.h"

namespace {

using namespace pianotest;
using engine::Screen;
using engine::ScreenOrientation;

}  // namespace

// The scene opens sideways, with the header a third of the screen, instrument 1, sustain on and
// the keyboard scrolled 2.1 screen widths along.
TEST_F(PianoTest, OpensSideways) {
  ASSERT_EQ(Screen::width(), 450);
  Open();
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
  EXPECT_EQ(Screen::width(), 750);
  EXPECT_EQ(Screen::height(), 450);
  EXPECT_EQ(P().yOffset, 150);
  EXPECT_TRUE(P().inst1);
  EXPECT_TRUE(P().sustain);
  EXPECT_FLOAT_EQ(P().hSliderValue, 2.1f * 750);
  // White key 0 starts 2.1 screen widths to the left of the screen.
  EXPECT_FLOAT_EQ(P().Rects[0].x, -2.1f * 750);
}

// Where each key answers a finger on the 750 × 450 screen: every white key in its lower half; in
// the upper half the black keys and the strips beside them; D, G and A (A0 apart) only below;
// C8 over its whole upper half; nothing in the header.
TEST_F(PianoTest, KeyHitTable) {
  Open();
  struct Case {
    float scroll;
    Vector2 point;
    std::vector<int> keys;
  } cases[] = {
      {0, {20, kLowerY}, {0}},          // A0
      {0, {70, kLowerY}, {1}},          // B0
      {0, {740, kLowerY}, {15}},        // the 16th white key, at the right edge
      {0, {10, kUpperY}, {0}},          // A0's upper left half
      {0, {30, kUpperY}, {52}},         // A#0
      {0, {80, kUpperY}, {1}},          // B0's upper right half
      {0, {100, kUpperY}, {2}},         // C1's upper left half
      {0, {130, kUpperY}, {53}},        // C#1
      {0, {150, kUpperY}, {53}},        // D1's upper half is the black keys'
      {0, {170, kUpperY}, {54}},        // D#1
      {0, {220, kUpperY}, {4}},         // E1's upper right half
      {0, {300, kUpperY}, {55}},        // G1's upper half: F#1 ...
      {0, {310, kUpperY}, {56}},        // ... and G#1
      {0, {304, kLowerY}, {6}},         // G1 below
      {0, {100, 100}, {}},              // the header
      {1687.5f, {745, kUpperY}, {51}},  // C8, its whole upper half
      {1687.5f, {705, kUpperY}, {51}},
      {1687.5f, {690, kUpperY}, {50}},  // B7's upper right half
      {1687.5f, {650, kUpperY}, {87}},  // A#7
      {1687.5f, {745, kLowerY}, {51}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "scroll " << c.scroll << " at (" << c.point.x << ", " << c.point.y << ")");
    ScrollTo(c.scroll);
    EXPECT_EQ(KeysUnder(c.point), c.keys);
  }
}

// Every key sounds its note of equal temperament: in order of pitch the 88 keys climb a semitone
// at a time from A0 (27.5 Hz) to C8; the white keys climb in their order, and each black key lies
// between the two white keys it sits between.
TEST_F(PianoTest, EveryKeySoundsItsNote) {
  Open();
  std::vector<double> hz(PianoTouchScript::kKeys);
  for (int k = 0; k < PianoTouchScript::kKeys; ++k) {
    SCOPED_TRACE(k);
    ScrollTo(ScrollFor(k));
    StrikeKey(k);
    ASSERT_TRUE(Voice(k, 1).isPlaying());
    hz[static_cast<size_t>(k)] = Sounding(k);
  }
  EXPECT_NEAR(hz[0], 27.5, 0.01);
  EXPECT_NEAR(hz[23], 261.63, 0.01);   // middle C
  EXPECT_NEAR(hz[28], 440.0, 0.01);    // A4
  EXPECT_NEAR(hz[51], 4186.01, 0.05);  // C8
  std::vector<double> sorted = hz;
  std::sort(sorted.begin(), sorted.end());
  for (size_t i = 1; i < sorted.size(); ++i) EXPECT_NEAR(Cents(sorted[i], sorted[i - 1]), 100, 0.01) << i;
  for (int i = 1; i < PianoTouchScript::kWhiteKeys; ++i) EXPECT_GT(hz[i], hz[i - 1]) << i;
  for (int b = 0; b < 36; ++b) {
    const int left = PianoTouchScript::values1[b];
    EXPECT_NEAR(Cents(hz[52 + b], hz[left]), 100, 0.01) << b;
    EXPECT_NEAR(Cents(hz[left + 1], hz[52 + b]), 100, 0.01) << b;
  }
}

// Each instrument's button chooses it: every voice takes its clip and its volume, and A4 still
// sounds 440 Hz, measured on the clip itself.
TEST_F(PianoTest, EveryInstrumentPlaysInTune) {
  Open();
  const char* clips[3] = {"Sounds/Piano/Instrument1", "Sounds/Piano/Instrument2", "Sounds/Piano/Instrument3"};
  const float volumes[3] = {0.4f, 0.5f, 0.5f};
  // Instrument 1 first from another one, so its button is tried too.
  for (int n : {2, 3, 1}) {
    SCOPED_TRACE(n);
    TapGui(kInstrumentButtons[n - 1]);
    EXPECT_EQ(P().inst1, n == 1);
    EXPECT_EQ(P().inst2, n == 2);
    EXPECT_EQ(P().inst3, n == 3);
    auto clip = engine::ClipRegistry::Load(clips[n - 1]);
    ASSERT_TRUE(clip);
    EXPECT_EQ(Voice(0, 1).clip(), clip);
    EXPECT_EQ(Voice(87, 2).clip(), clip);
    ScrollTo(ScrollFor(28));
    const int voice = P().note[28];
    StrikeKey(28);
    const engine::AudioSource& played = Voice(28, voice);
    EXPECT_TRUE(played.isPlaying());
    EXPECT_FLOAT_EQ(played.volume(), volumes[n - 1]);
    const double clipHz = Fundamental(*clip, 440 / played.pitch());
    EXPECT_NEAR(Cents(clipHz * played.pitch(), 440), 0, 3);
  }
}

// Striking a key again plays its other voice and cuts the ringing one off: voice 1, 2, then 1
// again from its start.
TEST_F(PianoTest, StrikesTakeTurnsBetweenTwoVoices) {
  Open();
  ScrollTo(ScrollFor(28));
  StrikeKey(28);
  EXPECT_TRUE(Voice(28, 1).isPlaying());
  EXPECT_FLOAT_EQ(Voice(28, 1).volume(), 0.4f);
  EXPECT_FALSE(Voice(28, 2).isPlaying());
  h().Step(10);
  StrikeKey(28);
  EXPECT_TRUE(Voice(28, 2).isPlaying());
  EXPECT_FLOAT_EQ(Voice(28, 2).volume(), 0.4f);
  EXPECT_FLOAT_EQ(Voice(28, 1).volume(), 0.0f);
  h().Step(10);
  StrikeKey(28);
  EXPECT_TRUE(Voice(28, 1).isPlaying());
  EXPECT_FLOAT_EQ(Voice(28, 1).volume(), 0.4f);
  EXPECT_LT(Voice(28, 1).time(), 0.1f) << "played again from its start";
  EXPECT_FLOAT_EQ(Voice(28, 2).volume(), 0.0f);
}

// With sustain on, a note rings on after the finger lifts until its clip ends; with sustain off,
// a key no finger holds falls silent at once, the others ring on, and lifting every finger
// silences everything.
TEST_F(PianoTest, Sustain) {
  Open();
  ScrollTo(0);
  const Vector2 a{kWhite * 2.5f, kLowerY}, b{kWhite * 4.5f, kLowerY};  // C1 and E1
  Press(a);
  h().Step();
  Release(a);
  h().Advance(1);
  EXPECT_TRUE(Voice(2, 1).isPlaying());
  EXPECT_FLOAT_EQ(Voice(2, 1).volume(), 0.4f);
  const float left = Voice(2, 1).clip()->length() / Voice(2, 1).pitch() - 1;
  h().Advance(left + 0.1);
  EXPECT_FALSE(Voice(2, 1).isPlaying()) << "the clip has ended";

  TapGui(kSustainButton);
  ASSERT_FALSE(P().sustain);
  Press(a, 0);
  Press(b, 1);
  h().Step();
  Release(a, 0);
  h().Step(2);  // a lifted finger still counts in the frame it lifts
  EXPECT_FLOAT_EQ(Voice(2, 2).volume(), 0.0f) << "the lifted key";
  EXPECT_FLOAT_EQ(Voice(4, 1).volume(), 0.4f) << "the key still held";
  Release(b, 1);
  h().Step(2);
  for (int k = 0; k < PianoTouchScript::kKeys; ++k) {
    EXPECT_FLOAT_EQ(Voice(k, 1).volume(), 0.0f) << k;
    EXPECT_FLOAT_EQ(Voice(k, 2).volume(), 0.0f) << k;
  }
  EXPECT_TRUE(KeysDown().empty());
  TapGui(kSustainButton);
  EXPECT_TRUE(P().sustain);
}

// A finger sliding along the keys strikes each key it enters once; held still, it strikes
// nothing more; lifted and put down again, it strikes again.
TEST_F(PianoTest, SlidingFingerStrikesEachKeyOnce) {
  Open();
  ScrollTo(0);
  Vector2 at{10, kLowerY};
  Press(at);
  h().Step();
  for (float x = at.x; x < kWhite * 5.5f; x += 8) {
    at.x = x;
    Move(at);
    h().Step();
    const int under = static_cast<int>(at.x / kWhite);
    EXPECT_EQ(KeysDown(), std::vector<int>{under}) << at.x;
  }
  h().Step(30);  // held still on key 5
  EXPECT_TRUE(h().Log().Contains("Touch index 0 is stationary at position ("));
  Release(at);
  h().Step();
  for (int k = 0; k <= 5; ++k) {
    EXPECT_TRUE(Voice(k, 1).isPlaying()) << k;
    EXPECT_FALSE(Voice(k, 2).isPlaying()) << k << " struck only once";
  }
  for (int k = 6; k < PianoTouchScript::kKeys; ++k) EXPECT_FALSE(Voice(k, 1).isPlaying()) << k;
  EXPECT_TRUE(h().Log().Contains("Touch index 0 ended at position"));
  Press(at);
  h().Step();
  EXPECT_TRUE(Voice(5, 2).isPlaying()) << "a new touch strikes again";
}

// Ten fingers play and hold ten keys at once; an eleventh finger strikes its key, which goes up
// again in the same frame, and without sustain falls silent there.
TEST_F(PianoTest, TenFingersHoldAndTheEleventhOnlyStrikes) {
  Open();
  ScrollTo(0);
  auto at = [](int finger) { return Vector2{kWhite * (static_cast<float>(finger) + 0.5f), kLowerY}; };
  for (bool sustain : {true, false}) {
    SCOPED_TRACE(sustain ? "sustain on" : "sustain off");
    if (!sustain) TapGui(kSustainButton);
    ASSERT_EQ(P().sustain, sustain);
    for (int f = 0; f < 11; ++f) Press(at(f), f);
    h().Step();
    std::vector<int> ten{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_EQ(KeysDown(), ten);
    for (int k = 0; k <= 10; ++k) {
      const engine::AudioSource& struck = Voice(k, P().note[k] == 1 ? 2 : 1);
      EXPECT_TRUE(struck.isPlaying()) << k;
      EXPECT_FLOAT_EQ(struck.volume(), !sustain && k == 10 ? 0.0f : 0.4f) << k;
    }
    for (int f = 0; f < 11; ++f) Release(at(f), f);
    h().Step(2);
  }
}

// One coin for every 20 s in the scene.
TEST_F(PianoTest, CoinsForTime) {
  struct Case {
    double seconds;
    int coins;
  } cases[] = {{19.9, 0}, {20, 1}, {59, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    h().Load("PianoScene");
    h().Advance(c.seconds);
    EXPECT_EQ(P().coin_num, c.coins);
  }
}

// The back button turns the screen upright at once and leaves a second later through the
// interstitial, paying the coins of the visit once: pressing again while the exit waits, or
// after it has gone, pays nothing more.
TEST_F(PianoTest, BackButtonPaysOnceThroughTheAdvertisement) {
  Open();
  h().Advance(45);
  ASSERT_EQ(P().coin_num, 2);
  const int before = Coins();
  TapGui(kBackButton);
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
  EXPECT_EQ(Screen::width(), 450);
  // Upright, the back button is where a 450-wide screen puts it.
  const Rect uprightBack{405, 4.5f, 45, 45};
  TapGui(uprightBack);
  h().Advance(0.5);
  EXPECT_EQ(Active(), "PianoScene");
  EXPECT_EQ(Coins(), before);
  h().Advance(0.6);
  EXPECT_EQ(h().Log().Count(" =========== Exit"), 1) << "one exit for two presses";
  EXPECT_EQ(Coins(), before + 2);
  ASSERT_NE(engine::AdPlaceholder::Showing(), nullptr) << "the interstitial";
  EXPECT_FALSE(P().is_ads_show());
  TapGui(uprightBack);
  h().Advance(1.5);
  EXPECT_EQ(Coins(), before + 2);
  ASSERT_TRUE(Reaches("SelectLittleGameScene"));
  EXPECT_EQ(Coins(), before + 2);
}

// The direct exit pays the coins of the visit and opens the menu at once; the exit with
// advertisement asked for after it pays nothing.
TEST_F(PianoTest, DirectExitPaysOnce) {
  Open();
  h().Advance(41);
  const int before = Coins();
  P().EndLittleGame();
  P().DelayExit();
  h().Step();
  EXPECT_EQ(Active(), "SelectLittleGameScene");
  EXPECT_EQ(engine::AdPlaceholder::Showing(), nullptr);
  EXPECT_EQ(Coins(), before + 2);
}

// Whichever way the piano is left, the next scene's first frame is upright: by the back button
// to the menu, by the back key to the saved room (which pays its 50 coins, not the visit's).
TEST_F(PianoTest, LeavingTurnsTheScreenBack) {
  engine::Prefs::SetInt("GameData_current_scene_id", 2);
  const std::string gamesButton = "UI Root/HUD/Root/DownButtons/ButtonGames";
  h().Load("KitchenScene");
  h().Advance(1);
  const auto upright = engine::testing::WidgetScreenPoint(h(), gamesButton);
  ASSERT_TRUE(upright);
  Open();
  h().Advance(21);
  const int before = Coins();
  h().PressKey(engine::KeyCode::Escape);
  EXPECT_EQ(Active(), "KitchenScene");
  EXPECT_EQ(Screen::width(), 450);
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
  EXPECT_EQ(Coins(), before + 50);
  // The room is laid out upright, as when it is opened from anywhere else.
  h().Advance(1);
  const auto after = engine::testing::WidgetScreenPoint(h(), gamesButton);
  ASSERT_TRUE(after);
  EXPECT_EQ(*after, *upright);

  Open();
  TapGui(kBackButton);
  ASSERT_TRUE(Reaches("SelectLittleGameScene"));
  EXPECT_EQ(Screen::width(), 450);
  EXPECT_EQ(Screen::height(), 750);
}
