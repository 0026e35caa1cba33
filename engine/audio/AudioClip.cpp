/*
 * Creates clips from silence, given samples or a decoded file, and copies sample data in and out.
 * The factories check sizes before the constructor runs, since it divides by the channel count.
 * Offsets and samples_ count frames, whereas spans and data_ count single values, so each copy
 * first multiplies its offset by channels_. Reads and writes treat the clip as a ring.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>

#include "engine/audio/OggFile.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"

namespace engine {

// Needs a positive channel count, which is not checked here.
AudioClip::AudioClip(std::string name, std::vector<float> interleaved, int channels, int frequency)
    : name_(std::move(name)), data_(std::move(interleaved)), channels_(channels), frequency_(frequency) {
  // Drops a trailing partial frame: 7 values in stereo give 3 frames and data_ is cut to 6, so its
  // size stays a multiple of channels_.
  samples_ = static_cast<int>(data_.size() / static_cast<size_t>(channels_));
  data_.resize(static_cast<size_t>(samples_) * static_cast<size_t>(channels_));
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels, int frequency) {
  if (lengthSamples <= 0 || channels <= 0 || frequency <= 0) {
    Log::Warning(Cat("AudioClip.Create: refused '", name, "' with ", lengthSamples, " samples, ", channels,
                     " channels at ", frequency, " Hz"));
    return nullptr;
  }
  // Both factors are widened before multiplying, so the product is not computed in int.
  std::vector<float> data(static_cast<size_t>(lengthSamples) * static_cast<size_t>(channels), 0.0f);
  return std::make_shared<AudioClip>(std::move(name), std::move(data), channels, frequency);
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> interleaved, int channels,
                                                  int frequency) {
  // At least one value per channel is required, so an accepted clip has one whole frame or more.
  if (channels <= 0 || frequency <= 0 || interleaved.size() < static_cast<size_t>(std::max(channels, 1))) {
    Log::Warning(Cat("AudioClip.FromSamples: refused '", name, "' with ", interleaved.size(), " values, ", channels,
                     " channels at ", frequency, " Hz"));
    return nullptr;
  }
  return std::make_shared<AudioClip>(std::move(name), std::move(interleaved), channels, frequency);
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Warning(Cat("AudioClip.Load: cannot open ", path.string()));
    return nullptr;
  }
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string ext = path.extension().string();
  // The extension is lowered so ".WAV" matches too. The unsigned char parameter matters because
  // std::tolower is undefined for negative values other than EOF.
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  std::string name = path.stem().string();
  if (ext == ".wav") return WavFile::Decode(bytes, name);
  if (ext == ".ogg") return OggFile::Decode(bytes, name);
  Log::Warning(Cat("AudioClip.Load: unknown sound format ", path.string()));
  return nullptr;
}

bool AudioClip::GetData(std::span<float> data, int offsetSamples) const {
  if (offsetSamples < 0 || offsetSamples >= samples_) {
    Log::Warning(Cat("AudioClip.GetData: offset ", offsetSamples, " outside '", name_, "' of ", samples_, " samples"));
    return false;
  }
  const size_t total = data_.size();
  size_t from = static_cast<size_t>(offsetSamples) * static_cast<size_t>(channels_);
  size_t done = 0;
  // Each pass copies up to the clip's end, then restarts at 0. Reading 6 values from frame 3 of a
  // 4-frame mono clip copies 1, 4 and 1 values, so a span longer than the clip repeats it.
  while (done < data.size()) {
    size_t n = std::min(data.size() - done, total - from);
    std::copy_n(data_.begin() + static_cast<std::ptrdiff_t>(from), n, data.begin() + static_cast<std::ptrdiff_t>(done));
    done += n;
    from = 0;
  }
  return true;
}

bool AudioClip::SetData(std::span<const float> data, int offsetSamples) {
  if (offsetSamples < 0 || offsetSamples >= samples_) {
    Log::Warning(Cat("AudioClip.SetData: offset ", offsetSamples, " outside '", name_, "' of ", samples_, " samples"));
    return false;
  }
  const size_t total = data_.size();
  // Capped at one clip length so that wrapping never overwrites values just written. Sending 6
  // values to frame 3 of a 4-frame mono clip stores the first at index 3 and the next three at 0
  // to 2.
  size_t count = std::min(data.size(), total);
  size_t to = static_cast<size_t>(offsetSamples) * static_cast<size_t>(channels_);
  size_t done = 0;
  while (done < count) {
    size_t n = std::min(count - done, total - to);
    std::copy_n(data.begin() + static_cast<std::ptrdiff_t>(done), n, data_.begin() + static_cast<std::ptrdiff_t>(to));
    done += n;
    to = 0;
  }
  return true;
}

}  // namespace engine
