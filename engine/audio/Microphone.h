#pragma once
// The game's microphone: the device list, recording into a clip, the write position.
// An empty device name means the first device. See MicrophoneRecorder for the rules: a looping
// recording wraps its position at the clip's end, a one-shot stops there; a missing or refused
// microphone lists no device, Start returns null (with a warning) and nothing records.
// Headless and in tests the microphone is the scripted one (AudioSystem::scriptedMicrophone).

#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;

class Microphone {
 public:
  static std::vector<std::string> devices();
  static std::shared_ptr<AudioClip> Start(const std::string& device, bool loop, int lengthSeconds, int frequency);
  static void End(const std::string& device);
  static bool IsRecording(const std::string& device);
  static int GetPosition(const std::string& device);
};

}  // namespace engine
