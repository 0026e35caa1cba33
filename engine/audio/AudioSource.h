#pragma once
// A sound player on a game object: one clip played, paused and stopped, plus any number of
// one-shots on top.
//
// - Play starts the clip from the beginning (or from a time set while stopped), cutting off the
//   sound it was playing; one-shots already playing go on. PlayOneShot plays a clip once on top
//   of whatever plays, scaled by volumeScale; one-shots follow the source's volume, pitch and
//   mute, and count as playing.
// - A playing source's time advances with unscaled time x pitch (the stepped clock headless).
//   A non-looping source stops at the clip's end; its time then reads 0. Stop also rewinds to 0.
// - isPlaying: the clip or a one-shot is sounding; false while paused.
// - Pitch is resampled, clamped to 0.05..20; volume is 0..1; mute silences without stopping.
// - Disabling the source (or deactivating its object) stops it; enabling it with playOnAwake
//   and a clip starts it. Play on a disabled source is refused with a warning.
// - Changing the clip stops the clip that was playing.
// No clicks: starts, stops, pauses and volume changes fade over a few milliseconds.

#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class AudioClip;

class AudioSource : public Behaviour {
 public:
  AudioSource() = default;
  // A copy takes the settings, never the sounds playing.
  AudioSource(const AudioSource& other);
  ~AudioSource() override;

  // Plays a clip once at a world position (heard from the listener, falling off with distance
  // beyond 1 unit); nothing to keep, nothing to stop.
  static void PlayClipAtPoint(std::shared_ptr<AudioClip> clip, const Vector3& position, float volume = 1);

  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  void SetClip(std::shared_ptr<AudioClip> clip);

  void Play();
  void Stop();
  void Pause();
  void UnPause();
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);

  bool isPlaying() const;
  // Seconds into the clip (of the clip's own time, so pitch 2 moves it twice as fast).
  float time() const;
  void SetTime(float seconds);
  int timeSamples() const;
  void SetTimeSamples(int samples);

  float volume() const { return volume_; }
  void SetVolume(float volume);
  float pitch() const { return pitch_; }
  void SetPitch(float pitch);
  bool loop() const { return loop_; }
  void SetLoop(bool loop);
  bool mute() const { return mute_; }
  void SetMute(bool mute);
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct OneShot {
    VoiceHandle voice;
    float scale;
  };
  AudioMixer* Mixer() const;
  void StopVoices();
  void PruneOneShots() const;
  double PositionSamples() const;

  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  bool mute_ = false;
  bool playOnAwake_ = true;
  VoiceHandle voice_;
  mutable std::vector<OneShot> oneShots_;
  bool paused_ = false;
  double startSamples_ = 0;  // where the next Play starts, set while stopped
};

}  // namespace engine
