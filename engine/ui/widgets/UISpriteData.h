#pragma once
// Where one named picture lies in its atlas: a pixel rectangle (from the atlas's top-left) and
// the borders that stay unstretched when the sprite is drawn sliced.

#include <string>

namespace engine {

struct UISpriteData {
  std::string name;
  int x = 0, y = 0, width = 0, height = 0;
  int borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
  bool HasBorder() const { return (borderLeft | borderBottom | borderRight | borderTop) != 0; }
};

}  // namespace engine
