#pragma once
// The audio module's per-world part: the output device, the mixer, the microphone, the
// listener's volume and pause, and one-shot sounds played at a point.
//
// Every frame, after everything else (at the end of the frame), it mixes the frame's unscaled
// time of sound: headless that is exactly the stepped clock, so playing positions, isPlaying and
// the spectrum read in tests what they read in a window. Time scale does not touch audio.
// The platform decides the devices (see AudioPlatform). Minimising the application pauses all
// sound; restoring it resumes.
//
// Made on first use by World::GetSystem<AudioSystem>(); a new world (a restart) starts with the
// listener at volume 1, unpaused.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {

class AudioClip;
class AudioListener;
class HeadlessAudioDevice;
class ScriptedMicrophoneDevice;

class AudioSystem : public System {
 public:
  AudioSystem();
  ~AudioSystem() override;

  // The current world's audio system (made when missing); null when no world runs.
  static AudioSystem* Current();

  int Order() const override { return 1000; }
  void EndOfFrame() override;
  void ApplicationPause(bool paused) override;
  void SceneUnloading(Scene& scene) override;

  AudioMixer& mixer() { return engine_->mixer(); }
  MicrophoneRecorder& microphone() { return engine_->microphone(); }
  AudioDevice& output() { return engine_->output(); }
  // The headless parts, for tests to feed the microphone and read the mixed output; null when
  // the platform gave real devices.
  ScriptedMicrophoneDevice* scriptedMicrophone() { return scripted_; }
  HeadlessAudioDevice* headlessOutput() { return headless_; }

  float listenerVolume() const { return listenerVolume_; }
  void SetListenerVolume(float volume);
  bool listenerPaused() const { return listenerPaused_; }
  void SetListenerPaused(bool paused);

  // The listener whose position one-shots at a point are heard from: the first enabled one.
  void AddListener(AudioListener* listener);
  void RemoveListener(AudioListener* listener);
  AudioListener* listener() const;

  // Plays a clip once at a world position: its volume falls off as 1 / distance from the
  // listener beyond 1 unit (full volume within 1 unit, or with no listener). Scene loads stop it.
  void PlayAtPoint(std::shared_ptr<AudioClip> clip, const Vector3& position, float volume);

  // Clips loaded by path in this world (see ClipRegistry).
  std::shared_ptr<AudioClip> CachedClip(const std::string& path) const;
  void CacheClip(const std::string& path, std::shared_ptr<AudioClip> clip);

 private:
  void UpdatePause();

  std::unique_ptr<AudioEngine> engine_;
  ScriptedMicrophoneDevice* scripted_ = nullptr;
  HeadlessAudioDevice* headless_ = nullptr;
  float listenerVolume_ = 1;
  bool listenerPaused_ = false;
  bool applicationPaused_ = false;
  std::vector<Ref<AudioListener>> listeners_;
  std::vector<VoiceHandle> pointVoices_;
  std::map<std::string, std::shared_ptr<AudioClip>> clips_;
};

}  // namespace engine
