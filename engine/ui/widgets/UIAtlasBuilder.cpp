#include "engine/ui/widgets/UIAtlasBuilder.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr int kMargin = 2;  // repeated edge pixels around every picture
}

void UIAtlasBuilder::Draw(const std::string& name, int width, int height,
                          const std::function<void(UiPainter&)>& paint, Border border) {
  auto picture = UiImage::Make(width, height);
  UiPainter painter(*picture);
  if (paint) paint(painter);
  Add(name, picture, border);
}

void UIAtlasBuilder::Add(const std::string& name, UiImageRef picture, Border border) {
  if (!picture) return;
  for (auto& e : entries_) {
    if (e.name == name) {
      e.picture = std::move(picture);
      e.border = border;
      return;
    }
  }
  entries_.push_back({name, std::move(picture), border});
}

bool UIAtlasBuilder::Has(const std::string& name) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; });
}

UIAtlasRef UIAtlasBuilder::Build(const std::string& atlasName, float pixelsPerUnit) const {
  // Shelf packing, tallest first: simple, and tight enough for interface art.
  std::vector<const Entry*> order;
  for (auto& e : entries_) order.push_back(&e);
  std::stable_sort(order.begin(), order.end(),
                   [](const Entry* a, const Entry* b) { return a->picture->height() > b->picture->height(); });

  struct Place {
    const Entry* e;
    int x, y;
  };
  std::vector<Place> places;
  int size = 64;
  for (;; size *= 2) {
    places.clear();
    int x = 0, y = 0, shelf = 0;
    bool fits = true;
    for (const Entry* e : order) {
      int w = e->picture->width() + 2 * kMargin, h = e->picture->height() + 2 * kMargin;
      if (w > size) {
        fits = false;
        break;
      }
      if (x + w > size) {
        y += shelf;
        x = 0;
        shelf = 0;
      }
      if (y + h > size) {
        fits = false;
        break;
      }
      places.push_back({e, x + kMargin, y + kMargin});
      x += w;
      shelf = std::max(shelf, h);
    }
    if (fits || size >= 4096) {
      if (!fits) Log::Error(Cat("[ui] atlas \"", atlasName, "\" does not fit in 4096 x 4096; some sprites are missing"));
      break;
    }
  }

  auto texture = UiImage::Make(size, size);
  auto atlas = std::make_shared<UIAtlas>(atlasName, texture, pixelsPerUnit);
  for (const Place& p : places) {
    const UiImage& pic = *p.e->picture;
    int w = pic.width(), h = pic.height();
    for (int y = (w > 0 && h > 0) ? -kMargin : h + kMargin; y < h + kMargin; ++y)
      for (int x = -kMargin; x < w + kMargin; ++x)
        texture->SetPixel(p.x + x, p.y + y, pic.GetPixel(std::clamp(x, 0, w - 1), std::clamp(y, 0, h - 1)));
    UISpriteData s;
    s.name = p.e->name;
    s.x = p.x;
    s.y = p.y;
    s.width = w;
    s.height = h;
    s.borderLeft = p.e->border.left;
    s.borderBottom = p.e->border.bottom;
    s.borderRight = p.e->border.right;
    s.borderTop = p.e->border.top;
    atlas->AddSprite(s);
  }
  return atlas;
}

}  // namespace engine
