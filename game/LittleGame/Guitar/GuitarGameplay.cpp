/*
 * Builds one object per song note and, while the song clock plays, derives each note's place from
 * the current beat rather than from accumulated movement. StartPlaying prepares the notes and
 * starts Countdown, which starts the clock; Update then passes each note to UpdateNote, which
 * leads to HitNote, a miss or neither. NoteObjects and the song's Notes share one index, so their
 * order must match. A note's renderer doubles as its state: once an active note's renderer is off,
 * that note has been judged. Holds and texts run as routines beside Update.
 */
#include "LittleGame/Guitar/GuitarGameplay.h"

#include <algorithm>
#include <cmath>

#include "LittleGame/Guitar/MainMenu.h"
#include "LittleGame/Guitar/MyMath.h"
#include "LittleGame/Guitar/SongData.h"
#include "LittleGame/Guitar/SongPlayer.h"
#include "LittleGame/Guitar/StringButton.h"
#include "LittleGame/LittleGameExit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Time.h"
#include "engine/ui/widgets/UILabel.h"

using namespace engine;

namespace {

// The helpers here accept null and pass it on, so nested lookups such as RendererOf(Child(string,
// part)) need no check at each step.
Renderer* RendererOf(GameObject* go) { return go ? go->GetComponent<Renderer>() : nullptr; }

void ShowRenderer(GameObject* go, bool on) {
  if (Renderer* r = RendererOf(go)) r->SetEnabled(on);
}

GameObject* Child(GameObject* go, const char* name) {
  Transform* t = go ? go->transform()->Find(name) : nullptr;
  return t ? t->gameObject() : nullptr;
}

void Write(const Ref<UILabel>& label, int value) {
  if (label) label->SetText(std::to_string(value));
}

}  // namespace

// ---- the scene's first frame ----

void GuitarGameplay::Start() {
  GameObject* guitar = GameObject::Find("Guitar");
  // The leading :: names the class, because the member ControlInput hides it inside this class.
  ControlInput = Ref<::ControlInput>(guitar ? guitar->GetComponent<::ControlInput>() : nullptr);
  GuitarNeckObject = Ref<GameObject>(Child(gameObject(), "Guitar Neck"));
  Player = Ref<SongPlayer>(GetComponent<SongPlayer>());
  NoteObjects.clear();
  HasHitNoteOnStringIndexThisFrame.fill(false);
  if (!ControlInput) Log::Error("GuitarGameplay: no string input on \"Guitar\"; the strings cannot be played");
  PaintStrings();
  Best_Score = Prefs::GetFloat(kBestKey, 0);
  Write(score_best_label, static_cast<int>(Best_Score));
}

// Indices count from 0 and scene names from 1: index 0 finds "StringButton1".
GameObject* GuitarGameplay::StringPart(int stringIndex, const char* child) const {
  return Child(GameObject::Find("StringButton" + std::to_string(stringIndex + 1)), child);
}

void GuitarGameplay::PaintStrings() {
  if (Colors.size() != ::ControlInput::NumStrings) Colors.assign(::ControlInput::NumStrings, Color(0, 0, 0, 0));
  for (int i = 0; i < ::ControlInput::NumStrings; ++i) {
    GameObject* string = GameObject::Find("StringButton" + std::to_string(i + 1));
    StringButton* button = string ? string->GetComponent<StringButton>() : nullptr;
    if (!button) continue;
    const Color c = button->Color;
    // Colors remembers what was painted last, so an unchanged string is skipped.
    if (c == Colors[static_cast<size_t>(i)]) continue;
    Colors[static_cast<size_t>(i)] = c;
    for (const char* part : {"Paddle", "Socket"})
      if (Renderer* r = RendererOf(Child(string, part)))
        if (auto m = r->sharedMaterial()) m->SetColor(c);
    if (GameObject* light = Child(string, "Light"))
      if (Light* l = light->GetComponent<Light>()) l->color = c;
    ShowRenderer(Child(string, "KeyCode Label"), false);
  }
}

Color GuitarGameplay::GetColor(int i) {
  // A colour asked for before Start has run paints the strings first, so that the list is filled.
  if (Colors.size() != ::ControlInput::NumStrings) PaintStrings();
  return i >= 0 && i < static_cast<int>(Colors.size()) ? Colors[static_cast<size_t>(i)] : Color(0, 0, 0, 0);
}

// ---- a run ----

void GuitarGameplay::ResetGameStateValues() {
  Score = 0;
  NumNotesMissed = 0;
  coin_num = 0;
  Multiplier = 1;
  Streak = 0;
  MaxStreak = 0;
  NumNotesHit = 0;
}

void GuitarGameplay::StartPlaying(int playlistIndex) {
  // This check and the next come before any change, so a refused start leaves the current run as
  // it was.
  if (playlistIndex < 0 || playlistIndex >= static_cast<int>(Playlist.size()) ||
      !Playlist[static_cast<size_t>(playlistIndex)]) {
    Log::Error("GuitarGameplay: the playlist has no song " + std::to_string(playlistIndex));
    return;
  }
  if (!Player || !NotePrefab) {
    Log::Error("GuitarGameplay: no song clock or note template; nothing to play");
    return;
  }
  ResetGameStateValues();
  song_ = Playlist[static_cast<size_t>(playlistIndex)];
  Player->SetSong(song_);
  // A run of its own: the notes of an earlier run would otherwise stay in the scene for good.
  for (const Ref<GameObject>& note : NoteObjects)
    if (note) Destroy(note.get());
  NoteObjects.clear();
  // One object per note in song order, which lets UpdateNote use the same index for both lists.
  for (const Note& note : song_->Notes) NoteObjects.emplace_back(MakeNote(note.StringIndex, note.Length));
  StartRoutine("Countdown", Countdown());
}

GameObject* GuitarGameplay::MakeNote(int stringIndex, float length) {
  GameObject* go = Instantiate(NotePrefab.get(), GetStartPosition(stringIndex), kIdentity);
  go->transform()->SetRotation(Euler(-90, 0, 0));
  const Color color = GetColor(stringIndex);
  if (Renderer* r = RendererOf(go)) r->material()->SetColor(color);
  if (length > 0) {
    GameObject* trail = Primitives::CreateObject(PrimitiveType::Plane, "Trail");
    // Kept flat on the neck, whatever the note's own turn.
    trail->transform()->SetParent(go->transform(), true);
    // The neck runs 20 / 6, about 3.3 units a beat, and the plane is taken as 10 units long. A
    // length of 2 gives scale 0.66, so 6.6 units, with the centre moved back by 3.3 so that the
    // trail starts at the note.
    trail->transform()->SetLocalScale({0.03f, 1, length * 0.33f});
    trail->transform()->SetLocalPosition({0, length * 0.33f * -10 * 0.5f, 0.01f});
    auto material = Material::Create("Self-Illumin/Diffuse");
    material->SetColor(Color(color.r * 0.2f, color.g * 0.2f, color.b * 0.2f, color.a * 0.2f));
    RendererOf(trail)->SetMaterial(material);
    ShowRenderer(trail, false);
  }
  ShowRenderer(go, false);
  // Stays inactive until UpdateNote finds it within kBeatsOnNeck of the current beat.
  go->SetActive(false);
  return go;
}

float GuitarGameplay::SecondsPerBeat() const { return song_ ? MyMath::BeatsToSeconds(1, song_->BeatsPerMinute) : 0.5f; }

float GuitarGameplay::Beat() const { return Player ? Player->GetCurrentBeat(false) : 0; }

// The share of the neck passed in this frame: 360 is 60 seconds times 6 beats. At 120 beats a
// minute, a frame of 0.02 s is 0.04 beats, or about 0.0067 of the neck.
float GuitarGameplay::GetNeckMoveOffset() const { return song_ ? Time::deltaTime() * song_->BeatsPerMinute / 360 : 0; }

Routine GuitarGameplay::Countdown() {
  const float beat = SecondsPerBeat();
  co_await WaitForSeconds{beat / 2};
  for (const char* text : {"4", "3", "2", "1"}) {
    StartRoutine("DisplayText", DisplayText(text, 1, 0));
    co_await WaitForSeconds{beat};
  }
  StartRoutine("DisplayText", DisplayText("Go", 1.5f, 1));
  if (Player) Player->Play();
}

// The text is taken by value because the routine outlives the call, and a reference to a temporary
// string would dangle after the first wait.
Routine GuitarGameplay::DisplayText(std::string text, float duration, float fade) {
  if (!TimeText) co_return;
  const float beat = SecondsPerBeat();
  TimeText->SetText(text);
  TimeText->SetAlpha(1);
  co_await WaitForSeconds{(duration - fade) * beat};
  const float fadeTime = fade * beat;
  float left = fadeTime;
  // Comparing the text makes an older routine give way once a newer text is on the label. With a
  // fade of 0 the loop is skipped, so the division by fadeTime is never reached.
  while (left > 0 && TimeText && TimeText->text() == text) {
    TimeText->SetAlpha(left / fadeTime);
    left -= Time::deltaTime();
    co_await NextFrame{};
  }
  if (TimeText && TimeText->text() == text) TimeText->SetText("");
}

Routine GuitarGameplay::StartAudio(float delay) {
  co_await WaitForSeconds{delay};
  if (Player) Player->Play();
}

// Stopping the routines also ends a countdown still under way, which would otherwise start the
// clock later. The clock itself is not touched here.
void GuitarGameplay::StopPlaying() {
  for (const Ref<GameObject>& note : NoteObjects)
    if (note) Destroy(note.get());
  NoteObjects.clear();
  StopAllRoutines();
}

// ---- every frame ----

void GuitarGameplay::Update() {
  if (!Player || !Player->IsPlaying() || !song_) return;
  HasHitNoteOnStringIndexThisFrame.fill(false);
  const float beat = Beat();
  if (Renderer* neck = RendererOf(GuitarNeckObject.get())) {
    auto material = neck->material();
    material->SetMainTextureOffset({material->mainTextureOffset().x, (beat - 0.5f) / -kBeatsOnNeck + 1});
  }
  // The smaller count keeps both lists in range, for instance when StopPlaying has emptied
  // NoteObjects while the song is still set.
  const size_t count = std::min(NoteObjects.size(), song_->Notes.size());
  for (size_t i = 0; i < count; ++i) UpdateNote(static_cast<int>(i), beat);
  WriteLabels();
  // Set after the notes, so this frame's hits used the earlier value. A streak of 10 gives 1 and
  // 11 gives 2, so the twelfth hit in a row is the first to score 20; from 91 on it stays at 10.
  Multiplier = static_cast<float>(std::clamp(Mathf::CeilToInt(Streak / 10), 1, 10));
}

void GuitarGameplay::UpdateNote(int index, float beat) {
  const Note& note = song_->Notes[static_cast<size_t>(index)];
  GameObject* go = NoteObjects[static_cast<size_t>(index)].get();
  if (!go || note.Time >= beat + kBeatsOnNeck) return;
  if (!go->activeSelf()) {
    go->SetActive(true);
    ShowRenderer(go, true);
    if (note.Length > 0) ShowRenderer(Child(go, "Trail"), true);
  }
  Vector3 p = go->transform()->position();
  // A note at beat 10 stands at z = 8.33 on beat 7 and reaches 0 on beat 9.5. The move comes
  // before the renderer check because a hit note, though hidden, still carries its trail along the
  // neck.
  p.z = (note.Time - beat - 0.5f) / kBeatsOnNeck * kNeckLength;
  go->transform()->SetPosition(p);

  Renderer* renderer = RendererOf(go);
  if (!renderer || !renderer->enabled()) return;
  const int s = note.StringIndex;
  const bool onString = s >= 0 && s < ::ControlInput::NumStrings;
  // The zone spans about 0.43 beats, so two close notes of a string can be inside together. The
  // per-string flag gives the press to the one earlier in the list and leaves the other for a new
  // press.
  if (onString && ControlInput && ControlInput->WasButtonJustPressed(s) &&
      !HasHitNoteOnStringIndexThisFrame[static_cast<size_t>(s)] && p.z > kHitZoneEnd && p.z < kHitZoneBeginning) {
    HitNote(index);
    return;
  }
  if (p.z <= 0) {
    renderer->SetEnabled(false);
    Multiplier = 1;
    Streak = 0;
    NumNotesMissed += 1;
  }
}

void GuitarGameplay::HitNote(int index) {
  const Note& note = song_->Notes[static_cast<size_t>(index)];
  GameObject* go = NoteObjects[static_cast<size_t>(index)].get();
  // The index needs no check here, since UpdateNote calls this only for a valid string.
  HasHitNoteOnStringIndexThisFrame[static_cast<size_t>(note.StringIndex)] = true;
  // Marks the note as judged, so it can be neither hit again nor missed; the trail has its own
  // renderer and stays visible.
  ShowRenderer(go, false);
  Streak += 1;
  Score += Multiplier * kNoteScore;
  NumNotesHit += 1;
  // The count already includes this hit: 4 hits win nothing, and 20 hits win 16 coins.
  if (NumNotesHit > kFreeHits) coin_num += 1;
  MaxStreak = std::max(MaxStreak, Streak);
  if (note.Length > 0) {
    StartRoutine("Hold", Hold(index));
  } else if (GameObject* flame = StringPart(note.StringIndex, "Flame")) {
    if (auto* ps = flame->GetComponent<ParticleSystem>()) ps->Play();
  }
}

Routine GuitarGameplay::Hold(int index) {
  // A copy, since the routine runs over many frames and song_ may be replaced meanwhile.
  const Note note = song_->Notes[static_cast<size_t>(index)];
  Ref<GameObject> trail(Child(NoteObjects[static_cast<size_t>(index)].get(), "Trail"));
  Ref<ParticleSystem> sparks;
  if (GameObject* go = StringPart(note.StringIndex, "Sparks"))
    sparks = Ref<ParticleSystem>(go->GetComponent<ParticleSystem>());
  if (trail)
    if (Renderer* r = RendererOf(trail.get())) r->material()->SetColor(GetColor(note.StringIndex));
  if (sparks) sparks->Play();
  const Vector3 s = trail ? trail->transform()->localScale() : Vector3(1, 1, 1);
  const Vector3 p = trail ? trail->transform()->localPosition() : Vector3(0, 0, 0);
  // The hit zone lies roughly one beat ahead of a note's Time, hence the + 1. A note at beat 10
  // with length 2 is held from about beat 9 to beat 11, with progress 0.5 at beat 10.
  while (ControlInput && ControlInput->IsButtonPressed(note.StringIndex) && Beat() + 1 <= note.Time + note.Length) {
    const float progress = Mathf::Clamp01((Beat() + 1 - note.Time) / note.Length);
    if (trail) {
      trail->transform()->SetLocalScale({s.x, s.y, (1 - progress) * s.z});
      // Shifting the centre while shrinking keeps the far end fixed and eats the trail from the
      // near end. A trail of 6.6 at progress 0.5 is 3.3 long with its centre at -4.95, so it still
      // ends at -6.6.
      trail->transform()->SetLocalPosition({p.x, p.y * (1 + progress), p.z});
    }
    // A press slightly early earns nothing extra until progress leaves 0; frame time makes the
    // rate independent of the frame rate.
    if (progress > 0) Score += Multiplier * kNoteScore * Time::deltaTime();
    co_await NextFrame{};
  }
  ShowRenderer(trail.get(), false);
  if (sparks) sparks->Stop();
}

void GuitarGameplay::WriteLabels() {
  Write(score_label, static_cast<int>(Score));
  // Lets the best label climb with a record run; the stored value changes only in OnSongFinished.
  if (Score > Best_Score) Write(score_best_label, static_cast<int>(Score));
  Write(coin_label, coin_num);
  Write(coin_finished_label, coin_num);
}

// ---- the end of the song ----

void GuitarGameplay::OnSongFinished() {
  // A score equal to the best is not written again, while the coins are paid whatever the score.
  if (Score > Best_Score) Prefs::SetFloat(kBestKey, Score);
  LittleGameExit::PayCoins(coin_num);
  if (auto* menu = GetComponent<MainMenu>()) menu->ShowFinishMenu();
}
