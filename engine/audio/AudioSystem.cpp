/*
 * Owns the world's audio engine and passes frame, pause and scene events on to it. The constructor
 * picks the devices once; after that EndOfFrame drives the engine, while volume, pause and
 * one-shot calls go to its mixer. Listeners are held as Ref and tested before use, and one-shot
 * voices are kept as handles so that unloading a scene can stop them.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioPlatform.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/platform/headless/HeadlessAudioDevice.h"
#include "engine/platform/headless/ScriptedMicrophoneDevice.h"

namespace engine {

AudioSystem::AudioSystem() {
  std::unique_ptr<AudioDevice> output;
  std::unique_ptr<MicrophoneDevice> microphone;
  World* world = World::Current();
  AudioPlatform* hardware = world ? world->platform().Audio() : nullptr;
  if (hardware) {
    output = hardware->CreateAudioDevice();
    microphone = hardware->CreateMicrophoneDevice();
  } else {
    auto scripted = std::make_unique<ScriptedMicrophoneDevice>();
    // The raw pointer is taken before the move, which leaves the unique_ptr empty.
    scripted_ = scripted.get();
    microphone = std::move(scripted);
  }
  // A platform that returns no output still gets the headless one; a microphone it does not return
  // stays null.
  if (!output) {
    auto headless = std::make_unique<HeadlessAudioDevice>();
    headless_ = headless.get();
    output = std::move(headless);
  }
  engine_ = std::make_unique<AudioEngine>(std::move(output), std::move(microphone));
}

AudioSystem::~AudioSystem() = default;

AudioSystem* AudioSystem::Current() {
  World* world = World::Current();
  return world ? &world->GetSystem<AudioSystem>() : nullptr;
}

void AudioSystem::EndOfFrame() { engine_->Advance(World::Get().clock.unscaledDeltaTime); }

void AudioSystem::ApplicationPause(bool paused) {
  applicationPaused_ = paused;
  UpdatePause();
}

void AudioSystem::SceneUnloading(Scene&) {
  for (VoiceHandle v : pointVoices_) mixer().Stop(v);
  pointVoices_.clear();
}

void AudioSystem::SetListenerVolume(float volume) {
  listenerVolume_ = std::clamp(volume, 0.0f, 1.0f);
  mixer().SetListenerVolume(listenerVolume_);
}

void AudioSystem::SetListenerPaused(bool paused) {
  listenerPaused_ = paused;
  UpdatePause();
}

// Sound resumes only when both flags are clear, so restoring the application does not undo a pause
// set by the game.
void AudioSystem::UpdatePause() { mixer().SetListenerPaused(listenerPaused_ || applicationPaused_); }

void AudioSystem::AddListener(AudioListener* listener) {
  // Removing first keeps a listener from being listed twice; one added again goes to the end and
  // loses its precedence.
  RemoveListener(listener);
  listeners_.emplace_back(listener);
}

void AudioSystem::RemoveListener(AudioListener* listener) {
  std::erase_if(listeners_, [&](const Ref<AudioListener>& l) { return !l || l.get() == listener; });
}

AudioListener* AudioSystem::listener() const {
  for (const auto& l : listeners_)
    if (l) return l.get();
  return nullptr;
}

void AudioSystem::PlayAtPoint(std::shared_ptr<AudioClip> clip, const Vector3& position, float volume) {
  if (!clip) return;
  float gain = std::max(0.0f, volume);
  if (AudioListener* l = listener()) {
    float distance = Distance(l->transform()->position(), position);
    // The gain is worked out once, at the start: volume 0.8 at distance 4 plays at 0.2.
    if (distance > 1) gain /= distance;
  }
  // Finished voices are dropped at each new one-shot, so the list does not keep growing through a
  // long scene.
  std::erase_if(pointVoices_, [&](VoiceHandle v) { return !mixer().Exists(v); });
  VoiceHandle v = mixer().Play(std::move(clip), {.volume = gain});
  if (!v.empty()) pointVoices_.push_back(v);
}

std::shared_ptr<AudioClip> AudioSystem::CachedClip(const std::string& path) const {
  auto it = clips_.find(path);
  return it == clips_.end() ? nullptr : it->second;
}

void AudioSystem::CacheClip(const std::string& path, std::shared_ptr<AudioClip> clip) { clips_[path] = std::move(clip); }

}  // namespace engine
