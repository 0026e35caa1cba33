#pragma once
// Clips and helpers shared by the audio tests.

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace audiotest {

inline std::shared_ptr<engine::AudioClip> Sine(float hz, float seconds, int rate = 48000, float amplitude = 0.5f,
                                               int channels = 1) {
  int frames = static_cast<int>(std::lround(seconds * rate));
  std::vector<float> data(static_cast<size_t>(frames) * channels);
  for (int i = 0; i < frames; ++i)
    for (int c = 0; c < channels; ++c)
      data[static_cast<size_t>(i) * channels + c] =
          amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * hz * i / rate));
  return engine::AudioClip::FromSamples("sine", std::move(data), channels, rate);
}

inline std::shared_ptr<engine::AudioClip> Constant(float value, float seconds, int rate = 48000) {
  int frames = static_cast<int>(std::lround(seconds * rate));
  return engine::AudioClip::FromSamples("constant", std::vector<float>(static_cast<size_t>(frames), value), 1, rate);
}

// A clip whose every sample holds its own frame index (scaled), to read positions from the mix.
inline std::shared_ptr<engine::AudioClip> Ramp(int frames, int rate = 48000) {
  std::vector<float> data(static_cast<size_t>(frames));
  for (int i = 0; i < frames; ++i) data[static_cast<size_t>(i)] = static_cast<float>(i) / frames;
  return engine::AudioClip::FromSamples("ramp", std::move(data), 1, rate);
}

}  // namespace audiotest
