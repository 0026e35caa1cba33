#pragma once
// The piano scene as a player finds it: opened on a 450 × 750 phone, so it shows on a 750 × 450
// landscape screen, with every advertisement ready at once. Points are GUI pixels (from the
// top-left), as the keyboard is laid out; fingers are pressed and lifted there.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "LittleGame/Piano/PianoTouchScript.h"
#include "engine/ads/AdPlaceholder.h"
#include "engine/ads/AdScript.h"
#include "engine/ads/StandInAdService.h"
#include "engine/ads/StandInVideoAdService.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/HarnessUi.h"
#include "game/GameFixture.h"

namespace pianotest {

using engine::Rect;
using engine::Vector2;

// How strongly a clip holds the frequency `hz` over half a second from 0.1 s in (a Hann-windowed
// single-frequency transform).
inline double Strength(const engine::AudioClip& clip, double hz) {
  const std::vector<float>& x = clip.data();
  const size_t from = static_cast<size_t>(0.1 * clip.frequency());
  const size_t n = std::min(static_cast<size_t>(0.5 * clip.frequency()), x.size() - std::min(x.size(), from));
  const double w = 2 * std::numbers::pi * hz / clip.frequency();
  double re = 0, im = 0;
  for (size_t i = 0; i < n; ++i) {
    const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(n));
    re += x[from + i] * hann * std::cos(w * static_cast<double>(i));
    im -= x[from + i] * hann * std::sin(w * static_cast<double>(i));
  }
  return std::hypot(re, im);
}

// The frequency within half a semitone of `near` that the clip holds most strongly.
inline double Fundamental(const engine::AudioClip& clip, double near) {
  double best = near, strongest = -1;
  for (double cents = -50; cents <= 50; cents += 0.25) {
    const double hz = near * std::pow(2.0, cents / 1200);
    const double s = Strength(clip, hz);
    if (s > strongest) strongest = s, best = hz;
  }
  return best;
}

inline double Cents(double hz, double reference) { return 1200 * std::log2(hz / reference); }

// The header's controls on the 750 × 450 screen: its height is a third of the screen (150).
inline constexpr Rect kSustainButton{172, 82.33f, 42.86f, 42.86f};
inline constexpr Rect kInstrumentButtons[3] = {
    {283, 82.33f, 42.86f, 42.86f}, {394, 82.33f, 42.86f, 42.86f}, {505, 82.33f, 42.86f, 42.86f}};
// 20 of a 200-wide screen, 2 down from the top, at the right edge.
inline constexpr Rect kBackButton{675, 7.5f, 75, 75};
// One white key's width: 16 across.
inline constexpr float kWhite = 750.0f / 16;
// The lower half of the keys, where every white key answers, and the upper half.
inline constexpr float kLowerY = 400, kUpperY = 200;

class PianoTest : public gametest::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    using engine::AdScript;
    engine::StandInAdService::Get().ScriptInit({AdScript::Init::Complete, 0.0});
    engine::StandInAdService::Get().SetDefaultLoad({AdScript::Load::Ad, 0.0});
    engine::StandInVideoAdService::Get().ScriptInit({AdScript::Init::Complete, 0.0});
    engine::StandInVideoAdService::Get().SetDefaultLoad({AdScript::Load::Ad, 0.0});
  }

  // Opens the piano; its first frame lays the keyboard out.
  void Open() {
    h().Load("PianoScene");
    h().Step();
    ASSERT_NE(Piano(), nullptr);
  }
  static PianoTouchScript* Piano() {
    engine::GameObject* go = engine::GameObject::Find("Piano");
    return go ? go->GetComponent<PianoTouchScript>() : nullptr;
  }
  static PianoTouchScript& P() { return *Piano(); }
  static std::string Active() { return engine::SceneManager::ActiveSceneName(); }
  static int Coins() { return engine::Prefs::GetInt("GameData_current_coin", -1); }

  // Scrolls the keyboard (in pixels) and lets the next GUI pass lay it out there.
  void ScrollTo(float pixels) {
    P().hSliderValue = pixels;
    h().Step();
  }
  Vector2 Screen(Vector2 gui) { return engine::testing::GuiToScreen(h(), gui); }
  void Press(Vector2 gui, int finger = 0) { h().Press(Screen(gui), finger); }
  void Move(Vector2 gui, int finger = 0) { h().Move(Screen(gui), finger); }
  void Release(Vector2 gui, int finger = 0) { h().Release(Screen(gui), finger); }
  void TapGui(Rect r) { engine::testing::TapGuiRect(h(), r); }

  // The keys marked down now.
  static std::vector<int> KeysDown() {
    std::vector<int> down;
    for (int k = 0; k < PianoTouchScript::kKeys; ++k)
      if (P().playedSound[k]) down.push_back(k);
    return down;
  }
  static engine::AudioSource& Voice(int key, int voice) {
    return *(voice == 1 ? P().Sounds1 : P().Sounds2)[static_cast<size_t>(key)];
  }
  // Presses one finger at the point, lifts it, and says which keys were down while it lay there.
  std::vector<int> KeysUnder(Vector2 gui) {
    Press(gui);
    h().Step();
    std::vector<int> down = KeysDown();
    Release(gui);
    h().Step(2);
    return down;
  }
  // A press and a lift in the middle of the key's play rectangle (a white key's lower half).
  void StrikeKey(int key) {
    const Vector2 at = P().playRects[static_cast<size_t>(key)].center();
    Press(at);
    h().Step();
    Release(at);
    h().Step();
  }
  // The scroll that brings a key into view near the left edge.
  static float ScrollFor(int key) {
    const int white = key < PianoTouchScript::kWhiteKeys ? key : PianoTouchScript::values1[key - 52];
    return std::clamp((static_cast<float>(white) - 1) * kWhite, 0.0f, 750 * 2.25f);
  }
  // The note a key's voice sounds on instrument 1, in hertz: its clip plays the note
  // -Inst1Offset semitones above A2 (110 Hz) at pitch 1.
  static double Sounding(int key, int voice = 1) {
    return 110 * std::pow(2.0, -P().Inst1Offset / 12.0) * Voice(key, voice).pitch();
  }

  // Steps until the scene is active, closing any advertisement on the way.
  bool Reaches(const std::string& scene, double seconds = 3) {
    return h().RunUntil(
        [&] {
          if (engine::AdPlaceholder* card = engine::AdPlaceholder::Showing()) card->Close();
          return Active() == scene;
        },
        seconds);
  }
};

}  // namespace pianotest
