#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      clip_(other.clip_),
      volume_(other.volume_),
      pitch_(other.pitch_),
      loop_(other.loop_),
      mute_(other.mute_),
      playOnAwake_(other.playOnAwake_) {}

AudioSource::~AudioSource() { StopVoices(); }

void AudioSource::PlayClipAtPoint(std::shared_ptr<AudioClip> clip, const Vector3& position, float volume) {
  if (AudioSystem* audio = AudioSystem::Current()) audio->PlayAtPoint(std::move(clip), position, volume);
}

AudioMixer* AudioSource::Mixer() const {
  World* world = World::Current();
  AudioSystem* audio = world ? world->FindSystem<AudioSystem>() : nullptr;
  return audio ? &audio->mixer() : nullptr;
}

void AudioSource::PruneOneShots() const {
  AudioMixer* mixer = Mixer();
  std::erase_if(oneShots_, [&](const OneShot& s) { return !mixer || !mixer->Exists(s.voice); });
}

void AudioSource::StopVoices() {
  if (AudioMixer* mixer = Mixer()) {
    mixer->Stop(voice_);
    for (const OneShot& s : oneShots_) mixer->Stop(s.voice);
  }
  voice_ = {};
  oneShots_.clear();
  paused_ = false;
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  if (clip == clip_) return;
  if (AudioMixer* mixer = Mixer()) mixer->Stop(voice_);
  voice_ = {};
  startSamples_ = 0;
  clip_ = std::move(clip);
}

void AudioSource::Play() {
  if (!isActiveAndEnabled()) {
    Log::Warning(Cat("AudioSource.Play: '", name(), "' is disabled or inactive"));
    return;
  }
  AudioMixer& mixer = World::Get().GetSystem<AudioSystem>().mixer();
  mixer.Stop(voice_);
  voice_ = {};
  if (paused_) {
    // Play after Pause restarts; the paused one-shots go with the old sound.
    for (const OneShot& s : oneShots_) mixer.Stop(s.voice);
    oneShots_.clear();
    paused_ = false;
  }
  double start = startSamples_;
  startSamples_ = 0;
  if (!clip_) return;
  voice_ = mixer.Play(clip_, {.volume = volume_, .pitch = pitch_, .loop = loop_, .mute = mute_, .startSample = start});
}

void AudioSource::Stop() {
  StopVoices();
  startSamples_ = 0;
}

void AudioSource::Pause() {
  AudioMixer* mixer = Mixer();
  if (!mixer || paused_) return;
  PruneOneShots();
  if (!mixer->Exists(voice_) && oneShots_.empty()) return;
  paused_ = true;
  mixer->SetPaused(voice_, true);
  for (const OneShot& s : oneShots_) mixer->SetPaused(s.voice, true);
}

void AudioSource::UnPause() {
  AudioMixer* mixer = Mixer();
  if (!mixer || !paused_) return;
  paused_ = false;
  mixer->SetPaused(voice_, false);
  for (const OneShot& s : oneShots_) mixer->SetPaused(s.voice, false);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (!clip) {
    Log::Warning(Cat("AudioSource.PlayOneShot: '", name(), "' was given no clip"));
    return;
  }
  if (!isActiveAndEnabled()) {
    Log::Warning(Cat("AudioSource.PlayOneShot: '", name(), "' is disabled or inactive"));
    return;
  }
  AudioMixer& mixer = World::Get().GetSystem<AudioSystem>().mixer();
  PruneOneShots();
  float scale = std::max(0.0f, volumeScale);
  VoiceHandle v = mixer.Play(std::move(clip), {.volume = volume_ * scale, .pitch = pitch_, .mute = mute_});
  if (v.empty()) return;
  if (paused_) mixer.SetPaused(v, true);
  oneShots_.push_back({v, scale});
}

bool AudioSource::isPlaying() const {
  if (paused_) return false;
  AudioMixer* mixer = Mixer();
  if (!mixer) return false;
  if (mixer->Exists(voice_)) return true;
  PruneOneShots();
  return !oneShots_.empty();
}

double AudioSource::PositionSamples() const {
  AudioMixer* mixer = Mixer();
  if (mixer && mixer->Exists(voice_)) return mixer->Position(voice_);
  return startSamples_;
}

float AudioSource::time() const {
  if (!clip_) return 0;
  return static_cast<float>(PositionSamples() / clip_->frequency());
}

void AudioSource::SetTime(float seconds) {
  if (!clip_) return;
  SetTimeSamples(static_cast<int>(std::floor(static_cast<double>(seconds) * clip_->frequency())));
}

int AudioSource::timeSamples() const { return static_cast<int>(std::floor(PositionSamples())); }

void AudioSource::SetTimeSamples(int samples) {
  if (!clip_) return;
  if (samples < 0 || samples >= clip_->samples()) {
    Log::Warning(Cat("AudioSource.timeSamples: ", samples, " is outside '", clip_->name(), "'"));
    samples = std::clamp(samples, 0, clip_->samples() - 1);
  }
  AudioMixer* mixer = Mixer();
  if (mixer && mixer->Exists(voice_))
    mixer->SetPosition(voice_, samples);
  else
    startSamples_ = samples;
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (AudioMixer* mixer = Mixer()) {
    mixer->SetVolume(voice_, volume_);
    for (const OneShot& s : oneShots_) mixer->SetVolume(s.voice, volume_ * s.scale);
  }
}

void AudioSource::SetPitch(float pitch) {
  pitch_ = std::clamp(pitch, AudioMixer::kMinPitch, AudioMixer::kMaxPitch);
  if (AudioMixer* mixer = Mixer()) {
    mixer->SetPitch(voice_, pitch_);
    for (const OneShot& s : oneShots_) mixer->SetPitch(s.voice, pitch_);
  }
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  if (AudioMixer* mixer = Mixer()) mixer->SetLoop(voice_, loop_);
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  if (AudioMixer* mixer = Mixer()) {
    mixer->SetMute(voice_, mute_);
    for (const OneShot& s : oneShots_) mixer->SetMute(s.voice, mute_);
  }
}

void AudioSource::OnEnable() {
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace engine
