#pragma once
// Collects pictures drawn by code and packs them into one atlas texture. Each picture is
// packed with a margin whose pixels repeat its edge, so that filtering never bleeds one
// sprite into its neighbour.

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/widgets/UIAtlas.h"
#include "engine/ui/draw/UiPainter.h"

namespace engine {

// Pixels of a picture's edges that stay unstretched when it is drawn sliced.
struct UISpriteBorder {
  int left = 0, bottom = 0, right = 0, top = 0;
};

class UIAtlasBuilder {
 public:
  using Border = UISpriteBorder;

  // Adds a picture of width × height pixels drawn by `paint`; a later picture of the same name
  // replaces the earlier one.
  void Draw(const std::string& name, int width, int height, const std::function<void(UiPainter&)>& paint,
            Border border = {});
  void Add(const std::string& name, UiImageRef picture, Border border = {});
  bool Has(const std::string& name) const;
  int count() const { return static_cast<int>(entries_.size()); }

  // Packs every picture into a texture as small as fits (up to 4096 × 4096).
  UIAtlasRef Build(const std::string& atlasName, float pixelsPerUnit) const;

 private:
  struct Entry {
    std::string name;
    UiImageRef picture;
    Border border;
  };
  std::vector<Entry> entries_;
};

}  // namespace engine
