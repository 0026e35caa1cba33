#pragma once
// Materials by resource path ("Materials/2", "Skin/Skin_13"). Content registers a generator per
// material, in one list; Load makes each material once per world and hands the same (shared)
// material out after, so a change to it shows on every renderer that loaded it. Unknown paths
// give null with a warning.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Material;

class MaterialRegistry {
 public:
  using Generator = std::function<std::shared_ptr<Material>()>;
  // Registration is process-wide, like scenes and prefabs.
  static void Register(const std::string& path, Generator generator);
  static bool Has(const std::string& path);
  static std::vector<std::string> Paths();
  static void Clear();
  static std::shared_ptr<Material> Load(const std::string& path);
};

}  // namespace engine
