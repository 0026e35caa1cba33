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
  // The same, but `paint` runs only when the atlas's pixels are first asked for (see UIAtlas), so
  // it must own everything it uses (capture by value). An atlas with such a picture is painted
  // whole at that moment.
  void DrawLater(const std::string& name, int width, int height, std::function<void(UiPainter&)> paint,
                 Border border = {});
  void Add(const std::string& name, UiImageRef picture, Border border = {});
  // The atlas becomes a copy of atlas `source` (its sprites, their places and borders) whose every
  // pixel is `recolour`ed from the source's, painted when first asked for like the source. Pictures
  // added besides are ignored.
  void DeriveFrom(const std::string& source, std::function<Color(Color)> recolour);
  bool Has(const std::string& name) const;
  int count() const { return static_cast<int>(entries_.size()); }

  // Packs every picture into a texture as small as fits (up to 4096 × 4096).
  UIAtlasRef Build(const std::string& atlasName, float pixelsPerUnit) const;

 private:
  struct Entry {
    std::string name;
    UiImageRef picture;  // null while it waits for `paint`
    Border border;
    int width = 0, height = 0;
    std::function<void(UiPainter&)> paint;
  };
  void Put(Entry entry);
  UIAtlasRef BuildDerived(const std::string& atlasName, float pixelsPerUnit) const;
  std::vector<Entry> entries_;
  std::string source_;
  std::function<Color(Color)> recolour_;
};

}  // namespace engine
