#include "engine/ui/draw/UiDrawer.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>

#include "engine/platform/Platform.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture2D.h"

namespace engine {

std::shared_ptr<Texture2D> UiDrawer::TextureFor(const UiImageRef& image) {
  if (!image) return nullptr;
  Entry& e = cache_[image->id()];
  if (!e.texture || e.texture->width() != image->width() || e.texture->height() != image->height()) {
    e.texture = std::make_shared<Texture2D>(std::max(image->width(), 1), std::max(image->height(), 1));
    e.texture->wrapMode = TextureWrapMode::Clamp;
    e.texture->name = "interface";
    // The picture itself keeps the pixels; the mirror's copy goes once uploaded.
    e.texture->dropPixelsAfterUpload = true;
    e.version = 0;
  }
  e.image = image;
  if (e.version != image->version()) {
    // Interface pictures keep their rows from the top, the renderer's from the bottom.
    const auto& src = image->pixels();
    auto& dst = e.texture->rawData();
    size_t row = static_cast<size_t>(image->width()) * 4;
    int h = image->height();
    dst.resize(src.size());
    if (dst.size() == static_cast<size_t>(h) * row)
      for (int y = 0; y < h; ++y) std::memcpy(&dst[(h - 1 - y) * row], &src[y * row], row);
    e.texture->Apply();
    e.version = image->version();
  }
  return e.texture;
}

void UiDrawer::Draw(const UiDrawList& list) {
  ScreenSize s = World::Get().platform().Screen();
  Draw(list, {0, 0, static_cast<float>(s.width), static_cast<float>(s.height)});
}

void UiDrawer::Draw(const UiDrawList& list, const Rect& area) {
  if (list.empty() || !Graphics::Available()) return;
  bool gui = list.space() == UiDrawList::Space::GuiPixels;
  // Layout units to screen pixels: both axes scale by the same factor, the layout being as wide
  // as the area it is drawn into.
  float k = gui || list.size().x <= 0 ? 1 : area.width / list.size().x;
  const Vector2 origin = gui ? Vector2{0, 0} : area.position();
  const auto& verts = list.vertices();
  const auto& idx = list.indices();
  ScreenBatch& batch = batch_;
  batch.topLeftOrigin = gui;
  for (const UiDrawCommand& cmd : list.commands()) {
    if (cmd.indexCount == 0) continue;
    const Texture* tex = nullptr;
    if (cmd.texture.image()) {
      tex = TextureFor(cmd.texture.image()).get();  // the cache keeps it
    } else if (cmd.texture.gpu()) {
      tex = cmd.texture.gpu().get();
    }
    batch.texture = tex;
    batch.clip = cmd.clipped ? Rect{origin.x + cmd.clip.x * k, origin.y + cmd.clip.y * k, cmd.clip.width * k,
                                    cmd.clip.height * k}
                             : Rect{0, 0, 0, 0};
    if (cmd.clipped && (batch.clip.width <= 0 || batch.clip.height <= 0)) continue;  // clipped away
    batch.vertices.clear();
    batch.indices.clear();
    // The command's vertices, renumbered from 0 in the order they are first used.
    uint32_t low = UINT32_MAX, high = 0;
    for (uint32_t i = cmd.firstIndex; i < cmd.firstIndex + cmd.indexCount; ++i) {
      low = std::min(low, idx[i]);
      high = std::max(high, idx[i]);
    }
    remap_.assign(high - low + 1, UINT32_MAX);
    for (uint32_t i = cmd.firstIndex; i < cmd.firstIndex + cmd.indexCount; ++i) {
      uint32_t v = idx[i];
      uint32_t& to = remap_[v - low];
      if (to == UINT32_MAX) {
        to = static_cast<uint32_t>(batch.vertices.size());
        const UiVertex& u = verts[v];
        batch.vertices.push_back({origin + u.position * k, {u.uv.x, 1 - u.uv.y}, u.color});
      }
      batch.indices.push_back(to);
    }
    Graphics::DrawScreen(batch);
  }
  batch.texture = nullptr;
}

void UiDrawer::EndOfFrame() {
  // Pictures nobody holds any more give their textures back.
  for (auto it = cache_.begin(); it != cache_.end();)
    it = it->second.image.expired() ? cache_.erase(it) : std::next(it);
}

}  // namespace engine
