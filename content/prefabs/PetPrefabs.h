#pragma once
// The pet's content by resource path: the breed models ("Pet/Dog", "Pet/Akita", ... one prefab
// per breed, in the spawner's breed order), the hats and glasses with every breed's suffix
// ("Dress/Hat/Hat_1_Akita"), the default dog's skin materials ("Skin/Skin_1" to "Skin/Skin_16",
// "Skin/Skin_13" the beige of a fresh save) and eye materials ("Eye/Eye_1" to "Eye/Eye_6").

#include <string>
#include <vector>

namespace content {

class PetPrefabs {
 public:
  static void Register();
  // The breed prefab paths by breed index.
  static const std::vector<std::string>& BreedPaths();
  // The hat and glasses paths without suffix.
  static const std::vector<std::string>& HatPaths();
  static const std::vector<std::string>& GlassesPaths();
};

}  // namespace content
