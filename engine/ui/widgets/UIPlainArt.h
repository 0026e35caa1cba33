#pragma once
// The engine's own "Interface" atlas, used until a game registers its own under that name:
// plain grey pieces, enough for the engine's tools and for a scene built before any look is
// set. Sprite names (the defaults of UIFactory::Look):
//   sliced: panel, button, field, bar_bg, bar_fill (white, for tinting)
//   plain:  white, circle, toggle_off, toggle_on

namespace engine {

class UIAtlasBuilder;

class UIPlainArt {
 public:
  static constexpr float kPixelsPerUnit = 1;
  static void Draw(UIAtlasBuilder& builder);
};

}  // namespace engine
