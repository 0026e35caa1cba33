#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSpectrum.h"

namespace engine {

struct AudioMixer::Voice {
  std::shared_ptr<const AudioClip> clip;
  uint64_t pos = 0;   // clip frames, 32.32 fixed point
  uint64_t step = 0;  // per output frame
  float volume = 1, pitch = 1;
  bool loop = false, mute = false, paused = false;
  float gain = 0, target = 0, gainStep = 0;
  int rampLeft = 0;
  uint32_t generation = 0;
  bool active = false;
  bool fading = false;  // a copy left behind by a stop or pause; ends when silent
};

namespace {

constexpr double kFixedOne = 4294967296.0;
constexpr float kFracScale = 1.0f / 4294967296.0f;

// Adds up to `n` frames of the voice into `out` with a gain starting at g and moving by dg per
// frame. Returns the frames rendered: fewer than n when a non-looping voice reached its end
// (its position is then at or past the end).
// Ramp is false for a constant gain, which keeps the running gain out of the inner loops;
// Channels is the clip's channel count when 1 or 2 (known to the compiler), else 0.
template <bool Ramp, int Channels>
int RenderFixed(const float* data, int channels, uint64_t length, bool loop, uint64_t& pos, uint64_t step, float* out,
                int n, float g, float dg) {
  const uint64_t end = length << 32;
  const uint64_t lastSafe = (length - 1) << 32;  // below it the next frame is inside the clip
  const bool stereo = Channels == 2 || (Channels == 0 && channels >= 2);
  const size_t stride = Channels ? static_cast<size_t>(Channels) : static_cast<size_t>(channels);
  int i = 0;
  while (i < n) {
    if (pos < lastSafe) {
      uint64_t can = (lastSafe - pos + step - 1) / step;
      int m = static_cast<int>(std::min<uint64_t>(can, static_cast<uint64_t>(n - i)));
      float* o = out + 2 * i;
      if (stereo) {
        for (int k = 0; k < m; ++k) {
          const float* s = data + (pos >> 32) * stride;
          float f = static_cast<float>(static_cast<uint32_t>(pos)) * kFracScale;
          o[2 * k] += (s[0] + (s[stride] - s[0]) * f) * g;
          o[2 * k + 1] += (s[1] + (s[stride + 1] - s[1]) * f) * g;
          if constexpr (Ramp) g += dg;
          pos += step;
        }
      } else {
        for (int k = 0; k < m; ++k) {
          const float* s = data + (pos >> 32) * stride;
          float f = static_cast<float>(static_cast<uint32_t>(pos)) * kFracScale;
          float v = (s[0] + (s[stride] - s[0]) * f) * g;
          o[2 * k] += v;
          o[2 * k + 1] += v;
          if constexpr (Ramp) g += dg;
          pos += step;
        }
      }
      i += m;
    } else {
      // The last frame of the clip: it leads into the first when looping, else holds.
      const float* s = data + (pos >> 32) * stride;
      const float* next = loop ? data : s;
      float f = static_cast<float>(static_cast<uint32_t>(pos)) * kFracScale;
      float l = s[0] + (next[0] - s[0]) * f;
      float r = stereo ? s[1] + (next[1] - s[1]) * f : l;
      out[2 * i] += l * g;
      out[2 * i + 1] += r * g;
      if constexpr (Ramp) g += dg;
      pos += step;
      ++i;
    }
    if (pos >= end) {
      if (!loop) return i;
      pos %= end;
    }
  }
  return i;
}

template <bool Ramp>
int Render(const float* data, int channels, uint64_t length, bool loop, uint64_t& pos, uint64_t step, float* out,
           int n, float g, float dg) {
  if (channels == 1) return RenderFixed<Ramp, 1>(data, channels, length, loop, pos, step, out, n, g, dg);
  if (channels == 2) return RenderFixed<Ramp, 2>(data, channels, length, loop, pos, step, out, n, g, dg);
  return RenderFixed<Ramp, 0>(data, channels, length, loop, pos, step, out, n, g, dg);
}

}  // namespace

AudioMixer::AudioMixer(int sampleRate)
    : sampleRate_(std::max(sampleRate, 8000)),
      rampFrames_(std::max(1, sampleRate_ / 250)),
      startRampFrames_(std::max(1, sampleRate_ / 1000)),
      block_(2 * kBlockFrames) {
  for (auto& h : history_) h.assign(kHistoryFrames, 0.0f);
}

AudioMixer::~AudioMixer() = default;

uint32_t AudioMixer::Allocate() {
  uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = static_cast<uint32_t>(voices_.size());
    voices_.emplace_back();
  }
  Voice& v = voices_[slot];
  uint32_t generation = v.generation;
  v = Voice{};
  v.generation = generation;
  v.active = true;
  active_.push_back(slot);
  return slot;
}

void AudioMixer::Release(uint32_t slot) {
  Voice& v = voices_[slot];
  v.active = false;
  v.fading = false;
  v.clip.reset();
  ++v.generation;
  free_.push_back(slot);
  // active_ is compacted by the mixing pass and by Stop.
  auto it = std::find(active_.begin(), active_.end(), slot);
  if (it != active_.end()) {
    *it = active_.back();
    active_.pop_back();
  }
}

AudioMixer::Voice* AudioMixer::Find(VoiceHandle h) {
  if (h.slot >= voices_.size()) return nullptr;
  Voice& v = voices_[h.slot];
  return v.active && !v.fading && v.generation == h.generation ? &v : nullptr;
}

const AudioMixer::Voice* AudioMixer::Find(VoiceHandle h) const {
  return const_cast<AudioMixer*>(this)->Find(h);
}

uint64_t AudioMixer::StepFor(const Voice& v) const {
  double ratio = static_cast<double>(v.pitch) * v.clip->frequency() / sampleRate_;
  return std::max<uint64_t>(1, static_cast<uint64_t>(std::llround(ratio * kFixedOne)));
}

void AudioMixer::Retarget(Voice& v, int rampFrames) {
  float target = v.mute || v.paused ? 0.0f : v.volume;
  if (target == v.target && v.rampLeft == 0 && v.gain == target) return;
  v.target = target;
  v.rampLeft = rampFrames;
  v.gainStep = (target - v.gain) / static_cast<float>(rampFrames);
}

VoiceHandle AudioMixer::Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& s) {
  if (!clip || clip->samples() <= 0) return {};
  uint32_t slot = Allocate();
  Voice& v = voices_[slot];
  v.clip = std::move(clip);
  v.volume = std::max(0.0f, s.volume);
  v.pitch = std::clamp(s.pitch, kMinPitch, kMaxPitch);
  v.loop = s.loop;
  v.mute = s.mute;
  v.step = StepFor(v);
  double start = std::clamp(s.startSample, 0.0, static_cast<double>(v.clip->samples()) - 1e-6);
  v.pos = static_cast<uint64_t>(start * kFixedOne);
  v.gain = 0;
  Retarget(v, startRampFrames_);
  return {slot, v.generation};
}

void AudioMixer::LeaveFadingCopy(const Voice& v) {
  if (listenerPaused_ || v.paused || (v.gain == 0 && v.target == 0)) return;
  Voice copy = v;
  uint32_t slot = Allocate();
  Voice& f = voices_[slot];
  copy.generation = f.generation;
  copy.active = true;
  copy.fading = true;
  copy.paused = false;
  copy.mute = true;  // ramps to silence
  f = std::move(copy);
  Retarget(f, rampFrames_);
}

void AudioMixer::Stop(VoiceHandle h) {
  Voice* v = Find(h);
  if (!v) return;
  LeaveFadingCopy(*v);
  Release(h.slot);
}

bool AudioMixer::Exists(VoiceHandle h) const { return Find(h) != nullptr; }

bool AudioMixer::IsPaused(VoiceHandle h) const {
  const Voice* v = Find(h);
  return v && v->paused;
}

void AudioMixer::SetPaused(VoiceHandle h, bool paused) {
  Voice* v = Find(h);
  if (!v || v->paused == paused) return;
  if (paused) {
    LeaveFadingCopy(*v);
    v = &voices_[h.slot];  // the copy may have grown the slot table
    v->paused = true;
    v->gain = 0;
    v->rampLeft = 0;
    v->target = 0;
  } else {
    v->paused = false;
    Retarget(*v, startRampFrames_);
  }
}

void AudioMixer::SetVolume(VoiceHandle h, float volume) {
  if (Voice* v = Find(h)) {
    v->volume = std::max(0.0f, volume);
    Retarget(*v, rampFrames_);
  }
}

void AudioMixer::SetPitch(VoiceHandle h, float pitch) {
  if (Voice* v = Find(h)) {
    v->pitch = std::clamp(pitch, kMinPitch, kMaxPitch);
    v->step = StepFor(*v);
  }
}

void AudioMixer::SetLoop(VoiceHandle h, bool loop) {
  if (Voice* v = Find(h)) v->loop = loop;
}

void AudioMixer::SetMute(VoiceHandle h, bool mute) {
  if (Voice* v = Find(h)) {
    v->mute = mute;
    Retarget(*v, rampFrames_);
  }
}

double AudioMixer::Position(VoiceHandle h) const {
  const Voice* v = Find(h);
  return v ? static_cast<double>(v->pos) / kFixedOne : 0.0;
}

void AudioMixer::SetPosition(VoiceHandle h, double clipFrames) {
  Voice* v = Find(h);
  if (!v) return;
  double frames = std::clamp(clipFrames, 0.0, static_cast<double>(v->clip->samples()) - 1e-6);
  LeaveFadingCopy(*v);
  v = &voices_[h.slot];
  v->pos = static_cast<uint64_t>(frames * kFixedOne);
  v->gain = 0;
  Retarget(*v, startRampFrames_);
}

void AudioMixer::SetListenerVolume(float volume) {
  listenerVolume_ = std::clamp(volume, 0.0f, 1.0f);
  masterRamp_ = rampFrames_;
  masterStep_ = (listenerVolume_ - masterGain_) / static_cast<float>(rampFrames_);
}

void AudioMixer::SetListenerPaused(bool paused) {
  if (paused == listenerPaused_) return;
  if (paused) {
    // Every sounding voice leaves a fading copy and waits silently.
    size_t count = active_.size();
    for (size_t i = 0; i < count; ++i) {
      uint32_t slot = active_[i];
      if (voices_[slot].fading) continue;
      LeaveFadingCopy(voices_[slot]);
      Voice& v = voices_[slot];
      v.gain = 0;
      v.rampLeft = 0;
      v.target = 0;
    }
    listenerPaused_ = true;
  } else {
    listenerPaused_ = false;
    for (uint32_t slot : active_)
      if (!voices_[slot].fading) Retarget(voices_[slot], startRampFrames_);
  }
}

void AudioMixer::MixBlock(float* out, int frames) {
  std::fill(block_.begin(), block_.begin() + 2 * frames, 0.0f);
  for (size_t i = 0; i < active_.size();) {
    uint32_t slot = active_[i];
    Voice& v = voices_[slot];
    bool frozen = !v.fading && (v.paused || listenerPaused_);
    if (frozen) {
      ++i;
      continue;
    }
    const float* data = v.clip->data().data();
    const int channels = v.clip->channels();
    const uint64_t length = static_cast<uint64_t>(v.clip->samples());
    int done = 0;
    bool ended = false;
    if (v.rampLeft > 0) {
      int n = std::min(frames, v.rampLeft);
      int r = Render<true>(data, channels, length, v.loop, v.pos, v.step, block_.data(), n, v.gain, v.gainStep);
      v.rampLeft -= n;
      v.gain = v.rampLeft == 0 ? v.target : v.gain + v.gainStep * static_cast<float>(n);
      done = r;
      ended = !v.loop && v.pos >= (length << 32);
    }
    if (!ended && done < frames && !(v.fading && v.rampLeft == 0)) {
      int n = frames - done;
      if (v.gain == 0) {
        // Silent (muted or at volume 0): the position moves on without touching the mix.
        const uint64_t end = length << 32;
        uint64_t to = v.pos + v.step * static_cast<uint64_t>(n);
        if (to >= end && !v.loop) {
          ended = true;
        } else {
          v.pos = to % end;
        }
      } else {
        Render<false>(data, channels, length, v.loop, v.pos, v.step, block_.data() + 2 * done, n, v.gain, 0.0f);
        ended = !v.loop && v.pos >= (length << 32);
      }
    }
    if (ended || (v.fading && v.rampLeft == 0)) {
      v.active = false;
      v.fading = false;
      v.clip.reset();
      ++v.generation;
      free_.push_back(slot);
      active_[i] = active_.back();
      active_.pop_back();
      continue;
    }
    ++i;
  }
  for (int f = 0; f < frames; ++f) {
    float g = masterGain_;
    if (masterRamp_ > 0) {
      masterGain_ = --masterRamp_ == 0 ? listenerVolume_ : masterGain_ + masterStep_;
    }
    float l = block_[2 * f] * g;
    float r = block_[2 * f + 1] * g;
    out[2 * f] = l;
    out[2 * f + 1] = r;
    history_[0][historyAt_] = l;
    history_[1][historyAt_] = r;
    historyAt_ = (historyAt_ + 1) % kHistoryFrames;
  }
}

void AudioMixer::Mix(float* out, int frames) {
  while (frames > 0) {
    int n = std::min(frames, kBlockFrames);
    MixBlock(out, n);
    out += 2 * n;
    frames -= n;
    framesMixed_ += n;
  }
}

bool AudioMixer::GetOutput(std::span<float> out, int channel) const {
  if (channel < 0 || channel > 1 || out.size() > static_cast<size_t>(kHistoryFrames)) {
    std::fill(out.begin(), out.end(), 0.0f);
    return false;
  }
  const std::vector<float>& h = history_[channel];
  int start = historyAt_ - static_cast<int>(out.size());
  if (start < 0) start += kHistoryFrames;
  for (size_t i = 0; i < out.size(); ++i) out[i] = h[(static_cast<size_t>(start) + i) % kHistoryFrames];
  return true;
}

bool AudioMixer::GetSpectrum(std::span<float> bins, int channel) const {
  if (!AudioSpectrum::ValidBinCount(static_cast<int>(bins.size())) || channel < 0 || channel > 1) {
    std::fill(bins.begin(), bins.end(), 0.0f);
    return false;
  }
  std::vector<float> samples(2 * bins.size());
  GetOutput(samples, channel);
  AudioSpectrum::Compute(samples, bins);
  return true;
}

}  // namespace engine
