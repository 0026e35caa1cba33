#pragma once
// Clips by resource path ("Sounds/ButtonClick"). Content registers a generator per synthesised
// clip, in one list; Load synthesises each such clip once per process and hands the same clip
// out after. Clips from files are read once per world.
// A path with no generator is looked for as a sound file under the content roots (the path as
// given, or with .wav or .ogg added). Unknown paths give null with a warning.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;

class ClipRegistry {
 public:
  using Generator = std::function<std::shared_ptr<AudioClip>()>;
  // Registration is process-wide, like scenes and prefabs.
  static void Register(const std::string& path, Generator generator);
  // Starts making a synthesised clip on a worker thread, so that its first Load finds it made
  // (or waits for the rest); for the long ones a scene plays at once.
  static void Prepare(const std::string& path);
  static bool Has(const std::string& path);
  static std::vector<std::string> Paths();
  static void Clear();
  static std::shared_ptr<AudioClip> Load(const std::string& path);
};

}  // namespace engine
