/*
 * Decodes a whole Ogg Vorbis file from memory into one interleaved float clip with stb_vorbis,
 * block by block, and returns null when there is no stream or no sound in it.
 */
#include "engine/audio/OggFile.h"

#include <climits>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

// The decoder's implementation lives in this one translation unit.
#include <stb_vorbis.h>

namespace engine {

std::shared_ptr<AudioClip> OggFile::Decode(std::span<const uint8_t> bytes, std::string name) {
  // The decoder takes the length as an int, hence the upper limit.
  if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) {
    Log::Warning(Cat("OGG '", name, "': no data"));
    return nullptr;
  }
  int error = 0;
  stb_vorbis* vorbis = stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &error, nullptr);
  if (!vorbis) {
    Log::Warning(Cat("OGG '", name, "': not an Ogg Vorbis stream (decoder error ", error, ")"));
    return nullptr;
  }
  stb_vorbis_info info = stb_vorbis_get_info(vorbis);
  const int channels = info.channels;
  std::vector<float> samples;
  unsigned int expected = stb_vorbis_stream_length_in_samples(vorbis);
  // The length only sizes the reservation; it is 0 when unknown, and the loop runs until the
  // decoder gives no more frames.
  if (expected > 0) samples.reserve(static_cast<size_t>(expected) * static_cast<size_t>(channels));
  std::vector<float> block(4096 * static_cast<size_t>(channels));
  for (;;) {
    // The size passed in counts floats but the result counts frames per channel: a stereo block of
    // 8192 floats holds at most 4096 frames.
    int frames = stb_vorbis_get_samples_float_interleaved(vorbis, channels, block.data(), static_cast<int>(block.size()));
    if (frames <= 0) break;
    samples.insert(samples.end(), block.begin(), block.begin() + frames * channels);
  }
  stb_vorbis_close(vorbis);
  if (samples.empty() || channels <= 0) {
    Log::Warning(Cat("OGG '", name, "': no samples"));
    return nullptr;
  }
  return AudioClip::FromSamples(std::move(name), std::move(samples), channels, static_cast<int>(info.sample_rate));
}

}  // namespace engine
