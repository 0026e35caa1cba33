#pragma once
// The pet's sounds, synthesised: barks, yips, whines, pants, a snore and a crunch, registered
// under "Sounds/Pet/NAME".

#include <memory>
#include <string>

namespace engine {
class AudioClip;
}

namespace content {

class PetSounds {
 public:
  static void Register();
  // The clip at the path (made once per run), or none with a warning.
  static std::shared_ptr<engine::AudioClip> Load(const std::string& path);
};

}  // namespace content
