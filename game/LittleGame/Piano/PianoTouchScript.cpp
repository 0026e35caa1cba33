/*
 * Runs an on-screen piano: OnGUI lays out and draws the keys, Update tests touches against those
 * rectangles, and Strike sounds the keys hit. They share playRects and topRects as hit areas and
 * playedSound for the keys that are down, so Update works with the layout of the latest GUI pass.
 * A key has two audio sources that take turns, so a repeated note starts on one while the other is
 * turned down. Time spent in the scene earns coins, which are paid through the exit helper.
 */
#include "LittleGame/Piano/PianoTouchScript.h"

#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/gui/GUI.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

// A point as the log shows it: "(x, y)" with one decimal.
std::string PointText(Vector2 p) {
  char text[48];
  std::snprintf(text, sizeof text, "(%.1f, %.1f)", static_cast<double>(p.x), static_cast<double>(p.y));
  return text;
}

}  // namespace

void PianoTouchScript::Start() {
  for (int k = 0; k < kKeys; ++k) {
    for (auto* voices : {&Sounds1, &Sounds2}) {
      GameObject* go =
          GameObject::Create("Key " + std::to_string(k) + (voices == &Sounds1 ? " voice 1" : " voice 2"), transform());
      auto* source = go->AddComponent<AudioSource>();
      source->SetPlayOnAwake(false);
      source->SetClip(Instrument1);
      voices->push_back(Ref<AudioSource>(source));
    }
  }
  playedSound.fill(false);
  // 1 sends a key's next strike to Sounds1, 2 to Sounds2.
  note.fill(1);
  yOffset = Screen::height() / 3;
  CurrentVol = Vol1;
  OctaveOffset = Inst1Offset;
  TransposeOffset = 0;
  H = static_cast<float>(Screen::height() - yOffset);
  W = static_cast<float>(Screen::width());
  keys = vSliderValue;
  // With a width of 1600 and 16 keys across, 62 keys span 6200; half of that less one screen puts
  // the slider at 1500.
  hSliderValue = W * 62 / keys * 0.5f - W;
}

void PianoTouchScript::Update() {
  H = static_cast<float>(Screen::height() - yOffset);
  W = static_cast<float>(Screen::width());
  time_add += Time::deltaTime();
  if (time_add >= kSecondsPerCoin) {
    // Time beyond the threshold is dropped, so a frame adds at most one coin.
    time_add = 0;
    coin_num += 1;
  }

  const std::vector<Touch>& touches = Input::touches();
  if (touches.empty()) {
    MouseUpMethod();
    return;
  }
  // Touches count y from the bottom; the keys are laid out from the top.
  const float height = static_cast<float>(Screen::height());
  auto point = [height](const Touch& t) { return Vector2(t.position.x, height - t.position.y); };

  for (const Touch& touch : touches) {
    const Vector2 p = point(touch);
    switch (touch.phase) {
      // A new touch strikes even a key that is already down, so a second finger on it repeats the
      // note.
      case TouchPhase::Began:
        for (int k = 0; k < kKeys; ++k)
          if (Holds(k, p)) Strike(k);
        break;
      case TouchPhase::Moved:
        // A sliding finger strikes a key on entering it; playedSound keeps further movement there
        // from striking again.
        for (int k = 0; k < kKeys; ++k)
          if (Holds(k, p) && !playedSound[k]) Strike(k);
        break;
      case TouchPhase::Stationary: LogTouch(touch.fingerId, " is stationary at position ", p); break;
      case TouchPhase::Ended: LogTouch(touch.fingerId, " ended at position ", p); break;
      case TouchPhase::Canceled: LogTouch(touch.fingerId, " cancelled", p); break;
    }
  }

  // Ten finger slots; with fewer fingers the rest repeat the first, with more the rest are not
  // counted, so a key under an eleventh finger alone goes up again at once.
  const size_t n = touches.size();
  // With two touches, slots 0 and 1 take their points and the others copy touch 0. The phase is
  // not checked, so an ended touch still in the list holds its key for this frame.
  for (size_t j = 0; j < fingerPos.size(); ++j) fingerPos[j] = point(touches[j < n ? j : 0]);
  for (int k = 0; k < kKeys; ++k) {
    bool held = false;
    for (const Vector2& p : fingerPos) held = held || Holds(k, p);
    if (held) continue;
    // Cleared under sustain too, so the key is drawn up and a slide can strike it again while its
    // sound rings on.
    playedSound[k] = false;
    if (!sustain) Silence(k);
  }
}

void PianoTouchScript::MouseUpMethod() {
  playedSound.fill(false);
  if (sustain) return;
  for (auto* voices : {&Sounds1, &Sounds2})
    for (const Ref<AudioSource>& voice : *voices)
      if (voice) voice->SetVolume(NoteOffVol);
}

void PianoTouchScript::Strike(int key) {
  if (key >= static_cast<int>(Sounds1.size()) || key >= static_cast<int>(Sounds2.size())) return;
  AudioSource* v = (note[key] == 1 ? Sounds1 : Sounds2)[key].get();
  AudioSource* u = (note[key] == 1 ? Sounds2 : Sounds1)[key].get();
  if (!v || !u) return;
  if (v->isPlaying()) v->Stop();
  // The offsets add up in semitones: a sum of 12 gives pitch 2, 0 gives 1 and -12 gives 0.5.
  v->SetPitch(std::pow(2.0f, static_cast<float>(OctaveOffset + TransposeOffset + pitches1[key]) / 12.0f));
  v->SetVolume(CurrentVol);
  // The other voice is turned down rather than stopped; the next strike swaps the two roles.
  u->SetVolume(NoteOffVol);
  v->Play();
  playedSound[key] = true;
  note[key] = note[key] == 1 ? 2 : 1;
}

bool PianoTouchScript::Holds(int key, Vector2 point) const {
  return playRects[key].Contains(point) || topRects[key].Contains(point);
}

// Lowers the volume without stopping the clip, so a voice may go on playing; Strike stops it and
// restores the volume before reuse.
void PianoTouchScript::Silence(int key) {
  if (key >= static_cast<int>(Sounds1.size()) || key >= static_cast<int>(Sounds2.size())) return;
  for (const Ref<AudioSource>& voice : {Sounds1[key], Sounds2[key]})
    if (voice && voice->isPlaying()) voice->SetVolume(NoteOffVol);
}

void PianoTouchScript::ChooseInstrument(int n) {
  inst1 = n == 1;
  inst2 = n == 2;
  inst3 = n == 3;
  const std::shared_ptr<AudioClip>& clip = n == 1 ? Instrument1 : n == 2 ? Instrument2 : Instrument3;
  // Strike reads the offset and volume, so they take effect from the next note.
  OctaveOffset = n == 1 ? Inst1Offset : n == 2 ? Inst2Offset : Inst3Offset;
  CurrentVol = n == 1 ? Vol1 : n == 2 ? Vol2 : Vol3;
  for (auto* voices : {&Sounds1, &Sounds2})
    for (const Ref<AudioSource>& voice : *voices)
      if (voice) voice->SetClip(clip);
}

void PianoTouchScript::LogTouch(int fingerId, const std::string& what, Vector2 point) const {
  std::string line = "Touch index " + std::to_string(fingerId) + what;
  if (what != " cancelled") line += PointText(point);
  Log::Info(line);
}

void PianoTouchScript::OnGUI() {
  // The layout counts in whole pixels where the header's height is divided evenly.
  const int Y = yOffset, M = movedowntopbar;
  const float Yf = static_cast<float>(Y), Mf = static_cast<float>(M);
  auto f = [](int v) { return static_cast<float>(v); };

  // 1. The header.
  RectHead = {0, Mf, W, Yf};
  GUI::DrawTexture(RectHead, Header);

  // 2. The coins of the visit.
  const float x0 = W * 0.25f - f(2 * (Y / 4)) - f(Y / 8);
  const float y0 = Yf / 3.8f - f(Y / 40) + Mf;
  GUI::DrawTexture({x0, y0, Yf / 1.5f, f(Y / 4)}, coin_bg);
  GUI::DrawTexture({x0 + Yf / 1.5f - f(Y / 4), y0, f(Y / 4), f(Y / 4)}, coin);
  GUIStyle number;
  number.fontSize = Y / 6;
  number.textColor = GUI::skin().label.textColor;
  GUI::Label({x0 + Yf / 5.5f, y0 + 5, Yf / 1.5f, f(Y / 4)}, std::to_string(coin_num), number);

  // 3. The slider along the keyboard.
  GUIStyle thumb = style;
  thumb.fixedHeight = f(Y / 8);
  GUI::skin().horizontalSliderThumb = thumb;
  // The range ends at the width of the white keys less one screen, so at full slide the last white
  // key ends at the right edge.
  hSliderValue =
      GUI::HorizontalSlider({W * 0.5f + f(Y / 4) - f(Y / 8), Yf / 3.8f - f(Y / 80) + Mf, Yf / 1.5f, f(Y / 4)},
                            hSliderValue, 0, W * kWhiteKeys / keys - W);
  // Set after the slider, so the first pass scales its range by the count from Start. The key
  // width below uses 16: 100 on a width of 1600.
  keys = 16;

  // 4. Sustain and the three instruments.
  const float o = Yf / 3.5f;
  const float m = Yf / 1.8f - f(Y / 80) + Mf;
  const float c = W * 0.5f, l = f(Y / 8), q = f(Y / 4);
  if (!hidesustain) {
    const Rect r{c - 5 * q - l, m, o, o};
    GUI::DrawTexture(r, sustain ? SustainButton_1 : SustainButton_2);
    if (GUI::InvisibleButton(r)) sustain = !sustain;
  }
  const Rect instRects[3] = {{c - 2 * q - l, m, o, o}, {c + q - l, m, o, o}, {c + 4 * q - l, m, o, o}};
  // With no instrument flag set the icons are left out, but the hit areas below still answer.
  if (inst1 || inst2 || inst3) {
    GUI::DrawTexture(instRects[0], inst1 ? Inst1Button_1 : Inst1Button_2);
    GUI::DrawTexture(instRects[1], inst2 ? Inst2Button_1 : Inst2Button_2);
    GUI::DrawTexture(instRects[2], inst3 ? Inst3Button_1 : Inst3Button_2);
  }
  for (int n = 1; n <= 3; ++n)
    if (GUI::InvisibleButton(instRects[n - 1])) ChooseInstrument(n);

  // 5. The keys: the white ones first, the black ones over them.
  const float w = W / keys;
  const float S = hSliderValue;
  for (int i = 0; i < kWhiteKeys; ++i) {
    const float x = w * f(i) - S;
    // With H 720, Y 360 and M 0, playRects covers y 720 to 1080 and topRects 360 to 720, so the
    // two meet without a gap.
    playRects[i] = {x, H / 2 + Yf + f(M / 2), w, H / 2 - f(M / 2)};
    Rects[i] = {x, Mf + Yf, w, H - Mf};
    topRects[i] = {w * values2[i] - S, Mf + Yf, i == kWhiteKeys - 1 ? w : w / 2, H / 2 - f(M / 2)};
    GUI::DrawTexture(Rects[i], playedSound[i] ? WhiteKeyDown : WhiteKey);
  }
  for (int i = kWhiteKeys; i < kKeys; ++i) {
    playRects[i] = {w * 0.5f + w * f(values1[i - kWhiteKeys]) - S, Mf + Yf, w, H / 2 - f(M / 2)};
    // A black key is hit through playRects alone.
    topRects[i] = {};
    GUI::DrawTexture(playRects[i], playedSound[i] ? BlackKeyDown : BlackKey);
  }

  // 6. The back button, laid out on a screen `_screensize` wide.
  const float s = Screen::width() / _screensize;
  GUI::SetMatrix(glm::scale(Matrix4(1.0f), Vector3(s, s, 1)));
  GUI::skin() = _guiskin;
  if (GUI::Button({_screensize - _buttonsize, _buttonpos.y, _buttonsize, _buttonsize}, BackButton)) {
    // The menu is upright: turn the screen first and leave once it has had a moment to turn.
    Screen::SetOrientation(ScreenOrientation::Portrait);
    // Further taps during the one-second wait do not schedule a second exit.
    if (!IsInvoking("DelayExit")) Invoke("DelayExit", 1, [this] { DelayExit(); });
  }
  GUI::SetMatrix(Matrix4(1.0f));
}

void PianoTouchScript::DelayExit() {
  Log::Info(" =========== Exit");
  exit.BackTOSelectGameScene([this] { EarnCoin(); });
}

// coin_num is not cleared here; the exit helper's leaving_ flag keeps it from being paid twice.
void PianoTouchScript::EarnCoin() { LittleGameExit::PayCoins(coin_num); }

// Leaves at once, without the back button's turn to portrait or its delay.
void PianoTouchScript::EndLittleGame() {
  exit.ExitLittleGame([this] { EarnCoin(); });
}
