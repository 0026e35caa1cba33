#pragma once
// The game's mixer: any number of voices, each a clip played from a position with its own volume,
// pitch (resampled, 0.05x to 20x), loop and mute, summed into float stereo at the device's rate,
// then scaled by the listener volume.
//
// It runs on the main thread: each frame the audio system asks the device how many frames it
// wants and mixes exactly those (headless: the frame's unscaled time; SDL: what keeps its queue
// filled), so positions and the spectrum behave the same in a window and in tests.
//
// No clicks: a voice fades in over 1 ms when it starts or resumes, and a stopped or paused voice
// leaves a 4 ms fading copy behind while its own state changes at once (a stopped voice reads
// stopped and at position 0 straight away). Volume, mute and listener volume changes ramp over
// 4 ms. A listener volume of 0 gives exact zeros once its ramp has run.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {

class AudioClip;

// A voice's identity; reads as stopped once the voice has ended or was stopped.
struct VoiceHandle {
  uint32_t slot = UINT32_MAX;
  uint32_t generation = 0;
  bool empty() const { return slot == UINT32_MAX; }
};

struct VoiceSettings {
  float volume = 1;  // 0 and up (a one-shot's volume scale may exceed 1)
  float pitch = 1;   // clamped to 0.05..20
  bool loop = false;
  bool mute = false;
  double startSample = 0;  // clip frame to start from
};

class AudioMixer {
 public:
  static constexpr float kMinPitch = 0.05f;
  static constexpr float kMaxPitch = 20.0f;
  static constexpr int kBlockFrames = 256;
  static constexpr int kHistoryFrames = 16384;  // enough for 8192 spectrum bins

  explicit AudioMixer(int sampleRate = 48000);
  ~AudioMixer();
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  int sampleRate() const { return sampleRate_; }

  // Starts a voice; an empty handle for a missing or empty clip.
  VoiceHandle Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings);
  void Stop(VoiceHandle voice);
  // True while the voice exists, paused or not.
  bool Exists(VoiceHandle voice) const;
  bool IsPaused(VoiceHandle voice) const;
  void SetPaused(VoiceHandle voice, bool paused);
  void SetVolume(VoiceHandle voice, float volume);
  void SetPitch(VoiceHandle voice, float pitch);
  void SetLoop(VoiceHandle voice, bool loop);
  void SetMute(VoiceHandle voice, bool mute);
  // The play position in clip frames (fractional); 0 for a voice that no longer exists.
  double Position(VoiceHandle voice) const;
  void SetPosition(VoiceHandle voice, double clipFrames);

  // The listener: a global volume (0..1) and a pause that freezes every voice.
  float listenerVolume() const { return listenerVolume_; }
  void SetListenerVolume(float volume);
  bool listenerPaused() const { return listenerPaused_; }
  void SetListenerPaused(bool paused);

  // Mixes `frames` stereo frames into `out` (interleaved left, right), replacing its contents.
  void Mix(float* out, int frames);
  // The spectrum of the newest 2 x bins.size() output frames of a channel (0 left, 1 right);
  // see AudioSpectrum for the scale. False (bins zeroed) for a bad bin count or channel.
  bool GetSpectrum(std::span<float> bins, int channel) const;
  // The newest out.size() output samples of a channel, oldest first (at most kHistoryFrames).
  bool GetOutput(std::span<float> out, int channel) const;

  // Voices that sound or hold a place (paused ones and fading copies included).
  int VoiceCount() const { return static_cast<int>(active_.size()); }
  int64_t framesMixed() const { return framesMixed_; }

 private:
  struct Voice;
  Voice* Find(VoiceHandle voice);
  const Voice* Find(VoiceHandle voice) const;
  uint32_t Allocate();
  void Release(uint32_t slot);
  void LeaveFadingCopy(const Voice& voice);
  void Retarget(Voice& voice, int rampFrames);
  void MixBlock(float* out, int frames);
  uint64_t StepFor(const Voice& voice) const;

  int sampleRate_;
  int rampFrames_;
  int startRampFrames_;
  std::vector<Voice> voices_;
  std::vector<uint32_t> free_;
  std::vector<uint32_t> active_;
  std::vector<float> block_;
  float listenerVolume_ = 1;
  bool listenerPaused_ = false;
  float masterGain_ = 1, masterStep_ = 0;
  int masterRamp_ = 0;
  std::vector<float> history_[2];
  int historyAt_ = 0;  // next write index
  int64_t framesMixed_ = 0;
};

}  // namespace engine
