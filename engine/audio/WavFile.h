#pragma once
// Reading and writing RIFF WAVE sound files: PCM of 8, 16, 24 or 32 bits, and 32- or 64-bit
// float, plain or in the extensible header. Any channel count and rate the header gives.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip;

class WavFile {
 public:
  enum class Encoding { Pcm16, Float32 };

  // Null (with a warning naming the fault) for anything that is not a readable WAVE file.
  static std::shared_ptr<AudioClip> Decode(std::span<const uint8_t> bytes, std::string name);
  static std::vector<uint8_t> Encode(const AudioClip& clip, Encoding encoding = Encoding::Pcm16);
  static bool Save(const AudioClip& clip, const std::filesystem::path& path, Encoding encoding = Encoding::Pcm16);
};

}  // namespace engine
