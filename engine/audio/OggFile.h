#pragma once
// Reading Ogg Vorbis sound files into clips (decoded whole at load, not streamed).

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace engine {

class AudioClip;

class OggFile {
 public:
  // Null (with a warning) for anything that is not a decodable Ogg Vorbis stream.
  static std::shared_ptr<AudioClip> Decode(std::span<const uint8_t> bytes, std::string name);
};

}  // namespace engine
