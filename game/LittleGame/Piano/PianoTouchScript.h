#pragma once
// The piano little game ("PianoScene"): 88 keys, A0 to C8, drawn in the immediate-mode GUI pass
// across the lower two thirds of a landscape screen, 16 white keys at a time, with a slider in
// the header to scroll along the keyboard.
//
// Keys are numbered 0..51 for the white keys from A0 to C8 and 52..87 for the black keys from A#0
// to A#7. Every finger on the screen plays: a finger that lands strikes the keys under it, a
// sliding finger strikes each key it enters, a finger held still strikes nothing more. A key is
// down while a finger lies on it; only the first ten fingers count for that, so a key under an
// eleventh finger alone goes up again in the frame it was struck. Each key has two voices that
// take turns, so a new strike cuts the ringing one off at once; with sustain off, a key that no
// finger holds falls silent, with sustain on it rings until its clip ends.
//
// Three instruments: each is one clip pitched per key by 2^((offset + key's semitones from A2)/12),
// so a clip sounding the note at its offset (instrument 1: G4 at -22) plays every key in tune.
//
// The game pays one coin for every 20 s in the scene, when the player leaves through the back
// button (the little-game frame's exit with advertisement, a second after the screen is turned
// back upright).

#include <array>
#include <string>
#include <vector>

#include "LittleGame/LittleGameExit.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/gui/GUIBehaviour.h"
#include "engine/gui/GUISkin.h"
#include "engine/gui/GUIStyle.h"
#include "engine/ui/draw/UiTexture.h"

class PianoTouchScript : public engine::GUIBehaviour {
 public:
  static constexpr int kKeys = 88;
  static constexpr int kWhiteKeys = 52;
  static constexpr float kSecondsPerCoin = 20;

  // The white key to whose right edge each black key (key - 52) is centred.
  static constexpr std::array<int, 36> values1 = {0,  2,  3,  5,  6,  7,  9,  10, 12, 13, 14, 16,
                                                  17, 19, 20, 21, 23, 24, 26, 27, 28, 30, 31, 33,
                                                  34, 35, 37, 38, 40, 41, 42, 44, 45, 47, 48, 49};
  // Per white key, the left edge (in white-key widths) of the strip of its upper half that no
  // black key covers; -10 where both neighbours are black, a strip off the keyboard.
  static constexpr std::array<float, 52> values2 = {
      0,     1.5f, 2,   -10,   4.5f,  5,   -10, -10,   8.5f, 9,   -10,   11.5f, 12,  -10, -10,   15.5f, 16,  -10,
      18.5f, 19,   -10, -10,   22.5f, 23,  -10, 25.5f, 26,   -10, -10,   29.5f, 30,  -10, 32.5f, 33,    -10, -10,
      36.5f, 37,   -10, 39.5f, 40,    -10, -10, 43.5f, 44,   -10, 46.5f, 47,    -10, -10, 50.5f, 51};
  // Each key's pitch in semitones from A2; the 89th entry is never used.
  static constexpr std::array<int, 89> pitches1 = {
      -24, -22, -21, -19, -17, -16, -14, -12, -10, -9,  -7,  -5,  -4, -2, 0,  2,  3,  5,  7,  8,  10, 12, 14,
      15,  17,  19,  20,  22,  24,  26,  27,  29,  31,  32,  34,  36, 38, 39, 41, 43, 44, 46, 48, 50, 51, 53,
      55,  56,  58,  60,  62,  63,  -23, -20, -18, -15, -13, -11, -8, -6, -3, -1, 1,  4,  6,  9,  11, 13, 16,
      18,  21,  23,  25,  28,  30,  33,  35,  37,  40,  42,  45,  47, 49, 52, 54, 57, 59, 61, 64};

  // ---- set in the scene ----
  int movedowntopbar = 0;  // extra top margin, in pixels
  float H = 0, W = 0;      // the key area's height and the screen's width
  float keys = 0;          // white keys across the screen
  int yOffset = 0;         // the header's height
  bool hidesustain = false;
  bool sustain = true;
  int OctaveOffset = 0;
  int TransposeOffset = 0;
  std::shared_ptr<engine::AudioClip> Instrument1;
  int Inst1Offset = -22;
  float Vol1 = 0.4f;
  std::shared_ptr<engine::AudioClip> Instrument2;
  int Inst2Offset = -12;
  float Vol2 = 0.5f;
  std::shared_ptr<engine::AudioClip> Instrument3;
  int Inst3Offset = -21;
  float Vol3 = 0.5f;
  // fingerPos1 .. fingerPos10: screen points, y from the top.
  std::array<engine::Vector2, 10> fingerPos{};
  float hSliderValue = 0;  // the keyboard's scroll, in pixels
  float vSliderValue = 10;
  float CurrentVol = 0;
  float NoteOffVol = 0;
  bool inst1 = true, inst2 = false, inst3 = false;
  engine::UiTexture Header, WhiteKey, WhiteKeyDown, BlackKey, BlackKeyDown;
  engine::UiTexture SustainButton_1, SustainButton_2;  // sustain on, off
  // Each instrument's button, chosen and not chosen.
  engine::UiTexture Inst1Button_1, Inst1Button_2, Inst2Button_1, Inst2Button_2, Inst3Button_1, Inst3Button_2;
  engine::GUIStyle style;  // the slider's thumb
  // The two voices of every key.
  std::vector<engine::Ref<engine::AudioSource>> Sounds1, Sounds2;
  std::array<engine::Rect, kWhiteKeys> Rects{};
  std::array<engine::Rect, kKeys> topRects{}, playRects{};
  std::array<bool, kKeys> playedSound{};
  std::array<int, kKeys> note{};  // the voice (1 or 2) of each key's next strike
  engine::Rect RectHead;
  double time_add = 0;  // seconds toward the next coin (double, so that 20 s of frames add up to 20)
  float _screensize = 200;
  float _buttonsize = 20;
  engine::Vector2 _buttonpos{0, 0};
  engine::GUISkin _guiskin;
  engine::UiTexture BackButton, coin_bg, coin;
  int coin_num = 0;  // coins earned in this visit
  // Holds is_ads_show: the first exit of the visit tries the interstitial.
  LittleGameExit exit{LittleGameExit::AdsRule::OncePerLoad, LittleGameExit::PayRule::BothWays};

  // ---- operations ----
  // The exit with advertisement: pays the visit's coins and leaves for the little-game menu.
  void DelayExit();
  // Pays coin_num through the progress controller.
  void EarnCoin();
  // The direct exit: pays, then loads the menu at once.
  void EndLittleGame();
  // Every key up and, without sustain, every voice silenced.
  void MouseUpMethod();
  bool is_ads_show() const { return exit.is_ads_show(); }

  void Start() override;
  void Update() override;
  void OnGUI() override;

 private:
  void Strike(int key);
  // The key's play or top rectangle holds the point (GUI pixels, y from the top).
  bool Holds(int key, engine::Vector2 point) const;
  void Silence(int key);
  void ChooseInstrument(int n);
  void LogTouch(int fingerId, const std::string& what, engine::Vector2 point) const;
};
