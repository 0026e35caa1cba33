#pragma once
// Puts the interface's draw lists on the screen through the renderer (Graphics::DrawScreen):
// each command becomes one screen batch with its texture and clip. The interface's own pictures
// (atlases, glyph caches) get renderer textures that follow their versions; the renderer's
// textures are drawn as they are. Nothing is drawn where the renderer draws nothing (headless).

#include <cstdint>
#include <map>
#include <memory>

#include "engine/core/World.h"
#include "engine/render/Graphics.h"
#include "engine/ui/draw/UiDrawList.h"

namespace engine {

class Texture2D;

class UiDrawer : public System {
 public:
  void EndOfFrame() override;

  // Draws the list over everything drawn so far this frame, a layout list stretched over the
  // whole screen or over `area` (screen pixels from the bottom-left: the interface's column of
  // a letter-boxed screen).
  void Draw(const UiDrawList& list);
  void Draw(const UiDrawList& list, const Rect& area);
  // The renderer texture mirroring an interface picture (made or refreshed on demand).
  std::shared_ptr<Texture2D> TextureFor(const UiImageRef& image);
  int cachedTextures() const { return static_cast<int>(cache_.size()); }

 private:
  struct Entry {
    std::weak_ptr<UiImage> image;
    uint64_t version = 0;
    std::shared_ptr<Texture2D> texture;
  };
  std::map<uint64_t, Entry> cache_;
  // Reused from command to command and frame to frame, so that a steady frame allocates nothing.
  ScreenBatch batch_;
  std::vector<uint32_t> remap_;
};

}  // namespace engine
