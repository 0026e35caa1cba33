/*
 * Keeps a frame-driven clock beside the audio source and derives the current beat from it. SetSong
 * has to come before Play: it loads the clip and sets the clock, whose sign decides whether Play
 * starts the source at once or through the PlayDelayed routine. Update then advances the clock,
 * tests for the end and corrects drift, in that order.
 */
#include "LittleGame/Guitar/SongPlayer.h"

#include <cmath>

#include "LittleGame/Guitar/GuitarGameplay.h"
#include "LittleGame/Guitar/MyMath.h"
#include "LittleGame/Guitar/SongData.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"

using namespace engine;

void SongPlayer::Awake() {
  source_ = Ref<AudioSource>(GetComponent<AudioSource>());
  game_ = Ref<GuitarGameplay>(GetComponent<GuitarGameplay>());
  if (!source_) Log::Error("SongPlayer: no audio source beside it; the song cannot play");
}

AudioSource* SongPlayer::Source() const { return source_.get(); }

float SongPlayer::ClipLength() const { return source_ && source_->clip() ? source_->clip()->length() : 0; }

void SongPlayer::SetSong(std::shared_ptr<SongData> song) {
  Song = std::move(song);
  if (!Song) {
    Log::Error("SongPlayer: no song to set");
    return;
  }
  if (!Song->BackgroundTrack)
    Log::Error("SongPlayer: \"" + Song->Name + "\" has no clip; it cannot be played to its end");
  if (source_) {
    source_->SetClip(Song->BackgroundTrack);
    source_->SetTime(0);
    source_->SetPitch(1);
  }
  // At 120 beats per minute and an offset of 4 the clock starts at -2 s, and GetCurrentBeat gives
  // -4 - 4 = -8.
  SmoothAudioTime = -MyMath::BeatsToSeconds(Song->AudioStartBeatOffset, Song->BeatsPerMinute);
}

void SongPlayer::Play() {
  if (!Song) return;
  IsSongPlaying = true;
  if (SmoothAudioTime < 0) {
    StartRoutine("PlayDelayed", PlayDelayed(-SmoothAudioTime));
  } else if (source_) {
    source_->Play();
    // The clock takes the source's own position, so after a pause both go on from the same point.
    SmoothAudioTime = source_->time();
  }
}

Routine SongPlayer::PlayDelayed(float delay) {
  co_await WaitForSeconds{delay};
  if (source_) source_->Play();
}

void SongPlayer::Pause() {
  IsSongPlaying = false;
  if (source_) source_->Pause();
}

void SongPlayer::Stop() {
  if (source_) source_->Stop();
  WasPlaying = false;
  IsSongPlaying = false;
}

float SongPlayer::GetCurrentBeat(bool songDataEditor) {
  if (!Song) return 0;
  if (songDataEditor && source_) SmoothAudioTime = source_->time();
  return MyMath::SecondsToBeats(SmoothAudioTime, Song->BeatsPerMinute) - Song->AudioStartBeatOffset;
}

void SongPlayer::Update() {
  if (!IsSongPlaying) return;
  AudioStopEventFired = false;
  WasPlaying = true;
  SmoothAudioTime += Time::deltaTime();
  const float length = ClipLength();
  if (SmoothAudioTime >= length) {
    // Holding the clock here keeps the beat at the song's end while the source finishes.
    SmoothAudioTime = length;
    OnSongStopped();
    if (!IsSongPlaying) return;
  }
  if (!source_ || !source_->isPlaying()) return;
  const float audio = source_->time();
  // With a 60 s clip, a clock of 20.0 against audio at 20.15 jumps to 20.15, while audio at 20.05
  // leaves it alone; beyond 57 s nothing is corrected.
  if (SmoothAudioTime >= 0 && SmoothAudioTime <= length - kTailSeconds &&
      std::abs(SmoothAudioTime - audio) > kDriftLimit)
    SmoothAudioTime = audio;
}

void SongPlayer::OnSongStopped() {
  if (!source_ || !source_->clip()) return;
  const float audio = source_->time();
  // A source time of 0 counts as finished only once a playing Update has set WasPlaying.
  if (audio != source_->clip()->length() && !(WasPlaying && audio == 0)) return;
  IsSongPlaying = false;
  if (game_) game_->OnSongFinished();
}
