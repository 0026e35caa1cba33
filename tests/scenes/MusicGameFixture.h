#pragma once
// The guitar game's real scene as a player meets it (every advertisement ready at once, 100
// coins in the purse), with the pieces a test reads: the play logic, the song clock and the
// strings, and ways to put the song's clock where a note stands at a chosen place on the neck.

#include <string>

#include "LittleGame/Guitar/ControlInput.h"
#include "LittleGame/Guitar/GuitarGameplay.h"
#include "LittleGame/Guitar/MainMenu.h"
#include "LittleGame/Guitar/MyMath.h"
#include "LittleGame/Guitar/SongData.h"
#include "LittleGame/Guitar/SongPlayer.h"
#include "LittleGameSceneFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"

namespace musicgame {

using engine::KeyCode;

inline constexpr float kFrame = 1.0f / 60;
inline constexpr KeyCode kKeys[5] = {KeyCode::A, KeyCode::S, KeyCode::D, KeyCode::F, KeyCode::G};

class MusicGameTest : public littlegame::LittleGameSceneTest {
 protected:
  // Opens the scene and lets its first frame run.
  void Open() {
    h().Load("MusicGame");
    h().Step();
    ASSERT_NE(engine::GameObject::Find("GameController"), nullptr);
  }
  // Opens the scene, taps "Play" and waits for the clip to sound (two beats into the song's
  // clock, two before the chart's first beat).
  void OpenAndPlay() {
    Open();
    ASSERT_TRUE(Tap("UI Root/PlayPanel/Play"));
    ASSERT_TRUE(h().RunUntil([&] { return Source().isPlaying(); }, 5));
  }

  static engine::GameObject& Controller() { return *engine::GameObject::Find("GameController"); }
  static GuitarGameplay& G() { return *Controller().GetComponent<GuitarGameplay>(); }
  static MainMenu& Menu() { return *Controller().GetComponent<MainMenu>(); }
  static SongPlayer& Player() { return *Controller().GetComponent<SongPlayer>(); }
  static engine::AudioSource& Source() { return *Controller().GetComponent<engine::AudioSource>(); }
  static ControlInput& Strings() { return *engine::GameObject::Find("Guitar")->GetComponent<ControlInput>(); }
  static const SongData& Song() { return *G().Playlist.front(); }
  static const Note& NoteAt(int i) { return Song().Notes[static_cast<size_t>(i)]; }
  static engine::GameObject& NoteObject(int i) { return *G().NoteObjects[static_cast<size_t>(i)].get(); }
  static float NoteZ(int i) { return NoteObject(i).transform()->position().z; }
  // Shown, and neither hit nor missed yet.
  static bool NoteShown(int i) {
    auto* r = NoteObject(i).GetComponent<engine::Renderer>();
    return NoteObject(i).activeSelf() && r->enabled();
  }
  static float ClipLength() { return Song().BackgroundTrack->length(); }

  // Sets the clock and the audio so that after the next frame the clock reads `seconds`.
  static void SetClock(float seconds) {
    Source().SetTime(seconds - kFrame);
    Player().SmoothAudioTime = seconds - kFrame;
  }
  // The clock's seconds at which note i stands at z on the neck.
  static float SecondsWhenNoteAt(int i, float z) {
    const float beat = NoteAt(i).Time - 0.5f - z * GuitarGameplay::kBeatsOnNeck / GuitarGameplay::kNeckLength;
    return MyMath::BeatsToSeconds(beat + Song().AudioStartBeatOffset, Song().BeatsPerMinute);
  }
  // After the next frame note i stands at z.
  static void PlaceNote(int i, float z) { SetClock(SecondsWhenNoteAt(i, z)); }
  // Runs the song on to its end from half a second before it.
  bool RunToEnd() {
    SetClock(ClipLength() - 0.5f);
    return h().RunUntil([&] { return Shown("UI Root/FinishPanel"); }, 5);
  }
  static engine::GameObject* StringPart(int i, const std::string& part) {
    return engine::GameObject::Find("Guitar/StringButton" + std::to_string(i + 1) + "/" + part);
  }
};

}  // namespace musicgame
