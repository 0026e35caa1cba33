#pragma once
// The audio module's working parts in one place: the output device, the mixer at the device's
// rate, and the microphone. Advance runs once a frame on the main thread with the frame's
// unscaled time: it mixes what the device wants, hands it over, and moves captured samples
// into the recording clips.

#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/MicrophoneDevice.h"
#include "engine/audio/MicrophoneRecorder.h"

namespace engine {


class AudioEngine {
 public:
  // A null output gets a headless one at 48 kHz; a null microphone means none.
  AudioEngine(std::unique_ptr<AudioDevice> output, std::unique_ptr<MicrophoneDevice> microphone);
  ~AudioEngine();
  AudioEngine(const AudioEngine&) = delete;
  AudioEngine& operator=(const AudioEngine&) = delete;

  void Advance(double unscaledSeconds);

  AudioMixer& mixer() { return mixer_; }
  MicrophoneRecorder& microphone() { return recorder_; }
  AudioDevice& output() { return *output_; }
  MicrophoneDevice* microphoneDevice() { return microphone_.get(); }

 private:
  std::unique_ptr<AudioDevice> output_;
  std::unique_ptr<MicrophoneDevice> microphone_;
  AudioMixer mixer_;
  MicrophoneRecorder recorder_;
  std::vector<float> buffer_;
};

}  // namespace engine
