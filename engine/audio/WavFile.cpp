/*
 * Converts between RIFF WAVE bytes and the float samples of an AudioClip. Decode walks the chunk
 * list, keeps the format fields, stops at the data chunk and turns each sample into a float
 * through ReadSample. Encode goes the other way, writing a 44-byte header and then the samples,
 * and Save writes that result to disk. The format chunk has to come before the data chunk, because
 * the walk ends at the data.
 */
#include "engine/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;

uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
// Each byte is widened before its shift, since a top byte of 128 or more shifted left by 24 would
// not fit a signed int.
uint32_t U32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}

void Put16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v & 0xFF));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>((v >> (8 * i)) & 0xFF));
}
void PutTag(std::vector<uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

// Logs the reason and returns null, so that Decode can reject a file in one return statement.
std::shared_ptr<AudioClip> Fail(const std::string& name, const char* why) {
  Log::Warning(Cat("WAV '", name, "': ", why));
  return nullptr;
}

// Relies on Decode having checked the format and bit depth: a float that is not 32 bits is read as
// 64, and the default case is 32-bit PCM. Integer samples are divided by half their range, giving
// values from -1 to just below 1.
float ReadSample(const uint8_t* p, uint16_t format, int bits) {
  if (format == kFormatFloat) {
    if (bits == 32) {
      float f;
      // Copied rather than cast, because a sample may start at an address that is not aligned for
      // a float.
      std::memcpy(&f, p, 4);
      return f;
    }
    double d;
    std::memcpy(&d, p, 8);
    return static_cast<float>(d);
  }
  switch (bits) {
    // 8-bit PCM is unsigned with silence at 128: 0 gives -1, 128 gives 0 and 255 gives 127/128.
    case 8: return (static_cast<int>(p[0]) - 128) / 128.0f;
    case 16: return static_cast<int16_t>(U16(p)) / 32768.0f;
    case 24: {
      // The three bytes fill the top of the word, so that the shift back down by 8 carries the
      // sign along: FF FF FF becomes FFFFFF00 and then -1.
      int32_t v = static_cast<int32_t>((static_cast<uint32_t>(p[0]) << 8) | (static_cast<uint32_t>(p[1]) << 16) |
                                       (static_cast<uint32_t>(p[2]) << 24)) >> 8;
      return static_cast<float>(v) / 8388608.0f;
    }
    // Divided as a double, because a float cannot hold every 32-bit integer exactly; only the
    // result is narrowed.
    default: return static_cast<float>(static_cast<int32_t>(U32(p)) / 2147483648.0);
  }
}

}  // namespace

std::shared_ptr<AudioClip> WavFile::Decode(std::span<const uint8_t> bytes, std::string name) {
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
    return Fail(name, "not a RIFF WAVE file");
  uint16_t format = 0, channels = 0, bits = 0, blockAlign = 0;
  uint32_t rate = 0;
  bool haveFormat = false;
  const uint8_t* data = nullptr;
  size_t dataSize = 0;
  size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const uint8_t* chunk = bytes.data() + at;
    size_t size = U32(chunk + 4);
    size_t body = at + 8;
    // Cannot wrap below zero, as the loop condition guarantees that the 8-byte chunk header fits.
    size_t available = bytes.size() - body;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (size < 16 || size > available) return Fail(name, "short format chunk");
      const uint8_t* f = chunk + 8;
      format = U16(f);
      channels = U16(f + 2);
      rate = U32(f + 4);
      blockAlign = U16(f + 12);
      bits = U16(f + 14);
      if (format == kFormatExtensible) {
        if (size < 40) return Fail(name, "short extensible format chunk");
        format = U16(f + 24);  // the first two bytes of the sub-format GUID
      }
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      data = chunk + 8;
      dataSize = std::min(size, available);  // a truncated file keeps what it has
      break;
    }
    // A chunk that claims more than is left ends the walk; the checks below then decide by what
    // was found so far.
    if (size > available) break;
    // Chunks are padded to an even length: one of 5 bytes whose body starts at 20 puts the next
    // header at 26.
    at = body + size + (size & 1);
  }
  if (!haveFormat) return Fail(name, "no format chunk");
  if (!data) return Fail(name, "no data chunk");
  if (channels == 0 || rate == 0) return Fail(name, "no channels or no sample rate");
  bool pcmOk = format == kFormatPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
  bool floatOk = format == kFormatFloat && (bits == 32 || bits == 64);
  if (!pcmOk && !floatOk) return Fail(name, "unsupported sample encoding");
  const int bytesPerSample = bits / 8;
  // The header's block size is raised to one whole frame if it is smaller, for example 4 bytes for
  // 16-bit stereo. A larger one is kept, and the extra bytes of each frame are skipped.
  if (blockAlign < channels * bytesPerSample) blockAlign = static_cast<uint16_t>(channels * bytesPerSample);
  // Whole frames only: 10 bytes at 4 per frame give 2 frames, and the last 2 bytes are dropped.
  size_t frames = dataSize / blockAlign;
  if (frames == 0) return Fail(name, "no samples");
  std::vector<float> samples(frames * channels);
  for (size_t i = 0; i < frames; ++i) {
    const uint8_t* frame = data + i * blockAlign;
    for (int c = 0; c < channels; ++c) samples[i * channels + c] = ReadSample(frame + c * bytesPerSample, format, bits);
  }
  return AudioClip::FromSamples(std::move(name), std::move(samples), channels, static_cast<int>(rate));
}

std::vector<uint8_t> WavFile::Encode(const AudioClip& clip, Encoding encoding) {
  const bool isFloat = encoding == Encoding::Float32;
  const uint16_t bits = isFloat ? 32 : 16;
  const uint16_t channels = static_cast<uint16_t>(clip.channels());
  const uint16_t blockAlign = static_cast<uint16_t>(channels * bits / 8);
  const uint32_t dataSize = static_cast<uint32_t>(clip.data().size() * (bits / 8));
  std::vector<uint8_t> out;
  out.reserve(44 + dataSize);
  PutTag(out, "RIFF");
  // The RIFF size leaves out its own tag and size field, so it is the 44-byte header less 8, plus
  // the data.
  Put32(out, 36 + dataSize);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, isFloat ? kFormatFloat : kFormatPcm);
  Put16(out, channels);
  Put32(out, static_cast<uint32_t>(clip.frequency()));
  // Bytes per second: 44100 Hz with 4-byte frames gives 176400.
  Put32(out, static_cast<uint32_t>(clip.frequency()) * blockAlign);
  Put16(out, blockAlign);
  Put16(out, bits);
  PutTag(out, "data");
  Put32(out, dataSize);
  for (float v : clip.data()) {
    if (isFloat) {
      uint32_t u;
      std::memcpy(&u, &v, 4);
      Put32(out, u);
    } else {
      // The same scale as the reader, so values survive within half a step.
      long q = std::clamp(std::lround(static_cast<double>(v) * 32768.0), -32768L, 32767L);
      // The clamp matters at the top, where 1.0 scales to 32768 and is stored as 32767; -1.0 fits
      // exactly as -32768.
      Put16(out, static_cast<uint16_t>(static_cast<int16_t>(q)));
    }
  }
  return out;
}

bool WavFile::Save(const AudioClip& clip, const std::filesystem::path& path, Encoding encoding) {
  std::vector<uint8_t> bytes = Encode(clip, encoding);
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A failed open is caught here too, since the stream then stays in its failed state through the
  // write.
  if (!out) {
    Log::Warning(Cat("WAV: cannot write ", path.string()));
    return false;
  }
  return true;
}

}  // namespace engine
