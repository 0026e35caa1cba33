#pragma once
// A sprite atlas: one picture holding many named sprites. Atlases are drawn by code: content
// registers a builder under the atlas's name, and the first Find builds it and keeps it for the
// run of the process (the pictures never change afterwards). "Interface" is the atlas the
// interface pieces draw from (UIFactory): the game registers its own at start-up; until then,
// or without one, it holds the engine's plain pieces (UIPlainArt).
//
// Sizes: an atlas holds `pixelsPerUnit` pixels for each layout unit, so a sprite of 96 pixels
// in an atlas of 2 pixels a unit reads 48 units wide when made pixel perfect.

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/widgets/UISpriteData.h"
#include "engine/ui/draw/UiImage.h"

namespace engine {

class UIAtlasBuilder;
class UIAtlas;
using UIAtlasRef = std::shared_ptr<UIAtlas>;

class UIAtlas {
 public:
  UIAtlas(std::string name, UiImageRef texture, float pixelsPerUnit);
  // An atlas whose sprites are placed but not yet painted: `paint` fills a clear texture of
  // width × height the first time its pixels are asked for, so a picture nobody shows costs
  // neither time nor memory.
  using Painter = std::function<void(UiImage&)>;
  UIAtlas(std::string name, int width, int height, float pixelsPerUnit, Painter paint);

  const std::string& name() const { return name_; }
  // The pixels, painted on first use.
  const UiImageRef& texture() const;
  bool painted() const;
  // The texture's size, without painting it.
  int textureWidth() const { return width_; }
  int textureHeight() const { return height_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }

  // Null when the atlas has no sprite of that name.
  const UISpriteData* GetSprite(std::string_view name) const;
  bool HasSprite(std::string_view name) const { return GetSprite(name) != nullptr; }
  std::vector<std::string> SpriteNames() const;
  void AddSprite(const UISpriteData& sprite);

  // ---- atlases by name ----
  using Builder = std::function<void(UIAtlasBuilder&)>;
  // Registers (or replaces) the builder of an atlas; a built copy of the same name is dropped,
  // unless the builder is the same function (and pixels per unit) as before.
  static void Register(const std::string& name, Builder builder, float pixelsPerUnit = 2);
  // The atlas, built on first use; null with a warning for a name nobody registered.
  static UIAtlasRef Find(const std::string& name);
  static bool IsRegistered(const std::string& name);
  static const char* const kInterface;  // "Interface"

 private:
  std::string name_;
  UiImageRef texture_;
  float pixelsPerUnit_;
  int width_ = 0, height_ = 0;
  mutable UiImageRef painting_;  // the lazy texture's pixels, made at first use
  mutable Painter paint_;
  mutable std::once_flag painted_;
  std::map<std::string, UISpriteData, std::less<>> sprites_;
};

}  // namespace engine
