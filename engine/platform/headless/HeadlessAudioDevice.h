#pragma once
// The audio output without a sound card: it takes as many frames as the stepped clock's unscaled
// time gives (rounded, with no drift over many frames) and drops them, or keeps them for a test.

#include <cstdint>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

class HeadlessAudioDevice : public AudioDevice {
 public:
  explicit HeadlessAudioDevice(int sampleRate = 48000) : sampleRate_(sampleRate) {}

  std::string Name() const override { return "headless"; }
  int SampleRate() const override { return sampleRate_; }
  int FramesWanted(double elapsedSeconds) override;
  void Submit(const float* interleavedStereo, int frames) override;

  // Keeps every submitted frame in output() (interleaved stereo) while on.
  void SetKeepOutput(bool keep) { keep_ = keep; }
  const std::vector<float>& output() const { return output_; }
  void ClearOutput() { output_.clear(); }
  int64_t framesSubmitted() const { return submitted_; }

 private:
  int sampleRate_;
  double seconds_ = 0;
  int64_t wanted_ = 0;
  int64_t submitted_ = 0;
  bool keep_ = false;
  std::vector<float> output_;
};

}  // namespace engine
