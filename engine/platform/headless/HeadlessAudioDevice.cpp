/*
 * Turns elapsed time into a frame count and tallies, or optionally stores, what is submitted.
 */
#include "engine/platform/headless/HeadlessAudioDevice.h"

#include <algorithm>
#include <cmath>

namespace engine {

int HeadlessAudioDevice::FramesWanted(double elapsedSeconds) {
  seconds_ += std::max(0.0, elapsedSeconds);
  // Rounding the running total carries fractions over: at 22050 Hz, steps of 1/60 s give 368, then
  // 367.
  int64_t total = std::llround(seconds_ * sampleRate_);
  int64_t frames = std::max<int64_t>(0, total - wanted_);
  wanted_ += frames;
  return static_cast<int>(frames);
}

void HeadlessAudioDevice::Submit(const float* interleavedStereo, int frames) {
  submitted_ += frames;
  if (keep_) output_.insert(output_.end(), interleavedStereo, interleavedStereo + 2 * static_cast<size_t>(frames));
}

}  // namespace engine
