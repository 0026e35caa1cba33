#pragma once
// The ears of the scene (usually on the main camera) and the global controls of all sound.
//
// volume: every sound the game plays is scaled by it (0..1); at 0 the output is exact silence.
// pause: freezes every playing source (their time stops) until unpaused.
// The spectrum and output samples are those of the mixed output after the volume; the spectrum
// of silence is all zeros (see AudioSpectrum for the scale). Both statics belong to the running
// world: a restart starts at volume 1, unpaused, as a new process would.

#include <span>

#include "engine/core/Behaviour.h"

namespace engine {

class AudioListener : public Behaviour {
 public:
  static float volume();
  static void SetVolume(float volume);
  static bool pause();
  static void SetPause(bool paused);

  // The newest 2 x samples.size() frames of a channel (0 left, 1 right), rectangular window:
  // bin k covers k x rate / (2 x samples.size()) Hz; a sine of amplitude A centred on a bin
  // reads A. A power of two from 64 to 8192 bins; any other count is refused (all zeros).
  static void GetSpectrumData(std::span<float> samples, int channel);
  // The newest samples.size() output samples of a channel, oldest first.
  static void GetOutputData(std::span<float> samples, int channel);

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
