// The cost of mixing: 200 playing voices (mixed pitches, mono and stereo clips, looping) for one
// second of 48 kHz audio. "mix_per_audio" is the seconds of one core spent per second of sound;
// the game wants it below 0.05.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/Synth.h"

namespace {

void MixTwoHundredVoices(benchmark::State& state) {
  using namespace engine;
  AudioMixer mixer(48000);
  Synth tone(2.0f, 44100);
  tone.Tone(0, 1.5f, 440, 0.5f, Waveform::Triangle);
  auto mono = tone.ToClip("mono");
  std::vector<float> stereo(2 * 48000);
  for (size_t i = 0; i < stereo.size(); ++i) stereo[i] = std::sin(static_cast<float>(i) * 0.01f) * 0.3f;
  auto wide = AudioClip::FromSamples("stereo", stereo, 2, 48000);
  const int voices = static_cast<int>(state.range(0));
  for (int i = 0; i < voices; ++i) {
    float pitch = std::pow(2.0f, static_cast<float>(i % 25 - 12) / 12.0f);
    mixer.Play(i % 4 == 0 ? wide : mono, {.volume = 0.004f, .pitch = pitch, .loop = true});
  }
  std::vector<float> out(2 * 800);
  for (auto _ : state) {
    // One second of sound in frames of 1/60 s, as the audio system mixes it.
    for (int f = 0; f < 60; ++f) mixer.Mix(out.data(), 800);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["mix_per_audio"] =
      benchmark::Counter(1.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["voices"] = mixer.VoiceCount();
}

}  // namespace

BENCHMARK(MixTwoHundredVoices)->Arg(200)->Unit(benchmark::kMillisecond);
