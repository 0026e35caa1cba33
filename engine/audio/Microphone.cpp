/*
 * Forwards each call to the recorder of the current world's AudioSystem, looked up afresh every
 * time, so nothing is held across a world restart. With no world the answers match a machine
 * without a microphone: an empty list, a null clip, not recording, position 0, and End does
 * nothing.
 */
#include "engine/audio/Microphone.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"

namespace engine {

std::vector<std::string> Microphone::devices() {
  AudioSystem* audio = AudioSystem::Current();
  return audio ? audio->microphone().devices() : std::vector<std::string>{};
}

std::shared_ptr<AudioClip> Microphone::Start(const std::string& device, bool loop, int lengthSeconds, int frequency) {
  AudioSystem* audio = AudioSystem::Current();
  return audio ? audio->microphone().Start(device, loop, lengthSeconds, frequency) : nullptr;
}

void Microphone::End(const std::string& device) {
  if (AudioSystem* audio = AudioSystem::Current()) audio->microphone().End(device);
}

bool Microphone::IsRecording(const std::string& device) {
  AudioSystem* audio = AudioSystem::Current();
  return audio && audio->microphone().IsRecording(device);
}

int Microphone::GetPosition(const std::string& device) {
  AudioSystem* audio = AudioSystem::Current();
  return audio ? audio->microphone().GetPosition(device) : 0;
}

}  // namespace engine
