#pragma once
// The guitar game's play logic, on the game's main object beside SongPlayer and MainMenu.
//
// A run sets the playlist's song on the song clock, makes one hidden note object per note, and
// counts down "4", "3", "2", "1", "Go" (half a beat, then a beat each); at "Go" the clock starts.
// While the clock runs, every frame: the neck scrolls, each note within 6 beats of now shows and
// moves (20 units for 6 beats, from z = 20 toward the player at z = 0), a string pressed in this
// frame hits the first shown note of that string in the hit zone (0.95 < z < 2.4), and a shown
// note that reaches z = 0 is missed.
//
// A hit scores 10 x the multiplier of the frame before; the multiplier is the streak of hits
// over ten, rounded up, from 1 to 10; a miss breaks the streak. A hold (a note with a Length)
// goes on scoring 10 x the multiplier a second while its string stays held, until its length has
// run; letting go ends it for good. From the fifth hit on each hit wins a coin. At the song's end
// a score above the saved best ("Sound_Game", a float) is saved, the coins are paid and the
// finish panel shows; leaving earlier pays nothing and saves nothing.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "LittleGame/Guitar/ControlInput.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/time/Routine.h"

namespace engine {
class GameObject;
class UILabel;
}  // namespace engine
class MainMenu;
class SongData;
class SongPlayer;

class GuitarGameplay : public engine::Behaviour {
 public:
  static inline const std::string kBestKey = "Sound_Game";
  static constexpr float kNeckLength = 20;  // world units, for kBeatsOnNeck beats
  static constexpr float kBeatsOnNeck = 6;
  static constexpr float kHitZoneBeginning = 2.4f;
  static constexpr float kHitZoneEnd = 0.95f;
  static constexpr float kNoteScore = 10;
  static constexpr int kFreeHits = 4;  // hits that win no coin

  // ---- set in the scene ----
  engine::Ref<engine::GameObject> NotePrefab;
  std::vector<std::shared_ptr<SongData>> Playlist;
  engine::Ref<engine::GameObject> GuitarNeckObject;
  engine::Ref<::ControlInput> ControlInput;
  engine::Ref<SongPlayer> Player;
  std::vector<engine::Ref<engine::GameObject>> NoteObjects;
  std::vector<engine::Color> Colors;
  float Score = 0, Best_Score = 0, Multiplier = 1, Streak = 0, MaxStreak = 0, NumNotesHit = 0, NumNotesMissed = 0;
  int coin_num = 0;
  std::array<bool, ::ControlInput::NumStrings> HasHitNoteOnStringIndexThisFrame{};
  engine::Ref<engine::UILabel> score_label, score_best_label, coin_label, coin_finished_label, TimeText;

  // ---- operations ----
  void StartPlaying(int playlistIndex);
  void OnSongFinished();
  engine::Color GetColor(int i);
  float GetScore() const { return Score; }
  int GetCoin() const { return coin_num; }
  float GetMaximumStreak() const { return MaxStreak; }
  float GetNumNotesHit() const { return NumNotesHit; }
  float GetNumNotesMissed() const { return NumNotesMissed; }
  const std::vector<std::shared_ptr<SongData>>& GetPlaylist() const { return Playlist; }
  float GetNeckMoveOffset() const;
  static engine::Vector3 GetStartPosition(int stringIndex) { return {static_cast<float>(stringIndex) - 2, 0, 20}; }
  static float GetGuitarNeckLength() { return kNeckLength; }
  static float GetHitZoneBeginning() { return kHitZoneBeginning; }
  static float GetHitZoneEnd() { return kHitZoneEnd; }
  void StopPlaying();
  void ResetGameStateValues();
  void SetInGameUserInterfaceVisibility(bool) {}
  engine::Routine StartAudio(float delay);
  // Shows a text on TimeText for `duration` beats, the last `fade` of them fading out.
  engine::Routine DisplayText(std::string text, float duration, float fade);

  void Start() override;
  void Update() override;

 private:
  engine::Routine Countdown();
  engine::Routine Hold(int noteIndex);
  engine::GameObject* MakeNote(int stringIndex, float length);
  void UpdateNote(int index, float beat);
  void HitNote(int index);
  void PaintStrings();
  void WriteLabels();
  float Beat() const;
  float SecondsPerBeat() const;
  engine::GameObject* StringPart(int stringIndex, const char* child) const;

  std::shared_ptr<SongData> song_;  // the song of this run
};
