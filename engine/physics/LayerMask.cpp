/*
 * Translates between layer names and numbers by searching a fixed table, and builds masks from the
 * numbers found.
 */
#include "engine/physics/LayerMask.h"

#include <array>

#include "engine/core/Log.h"

namespace engine {

namespace {
// The project's layer table; unnamed slots are free for later layers.
constexpr std::array<std::string_view, 32> kLayers = {
    "Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", "", "Floor", "Item",
};
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  // Table slots past the listed names are empty, so an empty name must be refused before the
  // search or it would match one.
  if (name.empty()) return -1;
  for (size_t i = 0; i < kLayers.size(); ++i)
    if (kLayers[i] == name) return static_cast<int>(i);
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= static_cast<int>(kLayers.size())) return {};
  return std::string(kLayers[layer]);
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  unsigned mask = 0;
  for (std::string_view n : names) {
    int layer = NameToLayer(n);
    if (layer < 0) {
      Log::Warning(Cat("LayerMask: no layer named '", n, "'"));
      continue;
    }
    // Names for layers 4 and 5 give 16 + 32 = 48. The shift is unsigned so that layer 31 fits too.
    mask |= 1u << layer;
  }
  return static_cast<int>(mask);
}

}  // namespace engine
