#pragma once
// Layers by name. The table is the project's: "Default" 0, "TransparentFX" 1, "Ignore Raycast" 2,
// "Water" 4, "UI" 5, "Floor" 8, "Item" 9. A mask has bit n set for layer n.

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
 public:
  int value = 0;

  LayerMask() = default;
  LayerMask(int mask) : value(mask) {}
  operator int() const { return value; }

  // -1 for an unknown name.
  static int NameToLayer(std::string_view name);
  // Empty for a layer without a name.
  static std::string LayerToName(int layer);
  // The mask of the named layers; unknown names are left out with a warning.
  static int GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace engine
