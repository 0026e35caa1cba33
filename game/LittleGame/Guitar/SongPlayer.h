#pragma once
// The song clock of the guitar game: plays a song's clip and turns the time into beats.
//
// The clock (SmoothAudioTime, seconds) runs on frame time while the song plays, so notes move
// smoothly, and is pulled back to the clip's own playback time when the two drift more than
// 0.1 s apart; it is left alone during the lead-in, in the clip's last 3 s, and whenever the
// source is not sounding (a silent source would otherwise hold the song at its start).
//
// Lead-in: SetSong puts the clock AudioStartBeatOffset beats (k) before the clip, so the beat
// count starts at -2k; Play starts the clip once the clock reaches 0 (beat -k).
//
// The end: when the clock reaches the clip's length it stays there, and the song has ended as
// soon as the source has finished the clip (its time at the clip's length or back at 0); then
// the clock stops and GuitarGameplay::OnSongFinished runs, once.
//
// Runs after the string input and before the play logic in every frame.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/time/Routine.h"

namespace engine {
class AudioSource;
}
class GuitarGameplay;
class SongData;

class SongPlayer : public engine::Behaviour {
 public:
  std::shared_ptr<SongData> Song;
  float SmoothAudioTime = 0;
  bool AudioStopEventFired = false;
  bool WasPlaying = false;
  bool IsSongPlaying = false;

  static constexpr float kDriftLimit = 0.1f;  // seconds the clock may differ from the audio
  static constexpr float kTailSeconds = 3;    // at the clip's end the clock is left alone

  void SetSong(std::shared_ptr<SongData> song);
  void Play();
  engine::Routine PlayDelayed(float delay);
  void Pause();
  void Stop();
  bool IsPlaying() const { return IsSongPlaying; }
  // The song's beat now; with `songDataEditor` the clock first takes the audio's time.
  float GetCurrentBeat(bool songDataEditor = false);
  // The end test.
  void OnSongStopped();

  int ExecutionOrder() const override { return -10; }
  void Awake() override;
  void Update() override;

  engine::AudioSource* Source() const;

 private:
  float ClipLength() const;

  engine::Ref<engine::AudioSource> source_;
  engine::Ref<GuitarGameplay> game_;
};
