#pragma once
// A clip of sound held in memory: float samples, interleaved by channel, at its own sample rate.
//
// `samples()` counts frames (one value per channel), as a sample position does everywhere in the
// audio module. Clips are shared: sources and playing voices hold them by shared_ptr, so a clip
// dropped by its owner plays on until its voices end. Only the main thread touches clip data
// (the mixer runs there too), so writing samples into a playing clip is safe and heard at once.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  // A silent clip; refused (null, with a warning) when a size is not positive.
  static std::shared_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels, int frequency);
  // A clip over the given interleaved samples (their count is rounded down to whole frames).
  static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<float> interleaved, int channels,
                                                int frequency);
  // A WAV or OGG file by its extension; null (with a warning) when it cannot be read.
  static std::shared_ptr<AudioClip> Load(const std::filesystem::path& path);

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  int frequency() const { return frequency_; }
  int channels() const { return channels_; }
  int samples() const { return samples_; }
  // Seconds.
  float length() const { return static_cast<float>(samples_) / static_cast<float>(frequency_); }

  // Copies data.size() values (interleaved) starting at frame `offsetSamples`. Reading past the
  // end wraps to the start, so a span of a looping recording can be read in one call. False
  // (and nothing read) for an offset outside the clip.
  bool GetData(std::span<float> data, int offsetSamples) const;
  // Writes data.size() values (interleaved) from frame `offsetSamples`, wrapping like GetData;
  // values beyond one whole clip length are ignored.
  bool SetData(std::span<const float> data, int offsetSamples);

  // The interleaved samples, for the mixer and the codecs.
  const std::vector<float>& data() const { return data_; }
  // Writable in place; the clip keeps its size.
  std::span<float> mutableData() { return data_; }

  AudioClip(std::string name, std::vector<float> interleaved, int channels, int frequency);

 private:
  std::string name_;
  std::vector<float> data_;
  int channels_ = 1;
  int frequency_ = 44100;
  int samples_ = 0;
};

}  // namespace engine
