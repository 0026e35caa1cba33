#include "engine/audio/AudioListener.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

namespace engine {

float AudioListener::volume() {
  AudioSystem* audio = AudioSystem::Current();
  return audio ? audio->listenerVolume() : 1.0f;
}

void AudioListener::SetVolume(float volume) {
  if (AudioSystem* audio = AudioSystem::Current()) audio->SetListenerVolume(volume);
}

bool AudioListener::pause() {
  AudioSystem* audio = AudioSystem::Current();
  return audio && audio->listenerPaused();
}

void AudioListener::SetPause(bool paused) {
  if (AudioSystem* audio = AudioSystem::Current()) audio->SetListenerPaused(paused);
}

void AudioListener::GetSpectrumData(std::span<float> samples, int channel) {
  AudioSystem* audio = AudioSystem::Current();
  if (!audio || !audio->mixer().GetSpectrum(samples, channel)) {
    std::fill(samples.begin(), samples.end(), 0.0f);
    if (audio) Log::Warning(Cat("AudioListener.GetSpectrumData: refused ", samples.size(), " bins of channel ", channel));
  }
}

void AudioListener::GetOutputData(std::span<float> samples, int channel) {
  AudioSystem* audio = AudioSystem::Current();
  if (!audio || !audio->mixer().GetOutput(samples, channel)) std::fill(samples.begin(), samples.end(), 0.0f);
}

void AudioListener::OnEnable() { World::Get().GetSystem<AudioSystem>().AddListener(this); }

void AudioListener::OnDisable() {
  if (AudioSystem* audio = World::Get().FindSystem<AudioSystem>()) audio->RemoveListener(this);
}

}  // namespace engine
