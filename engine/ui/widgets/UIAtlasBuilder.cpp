/*
 * Gathers named pictures as entries, finds a place for each on shelves in a square texture, and
 * hands back an atlas with matching sprite records. Pictures either carry pixels already or a
 * paint function to run later; a single one of the latter makes the whole atlas lazy. Once
 * DeriveFrom has named a source, Build takes another path and recolours that atlas, keeping its
 * layout. Building leaves the entries unchanged.
 */
#include "engine/ui/widgets/UIAtlasBuilder.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {
// Added on all four sides, so a picture of 10 x 10 pixels takes up 14 x 14 in the texture.
constexpr int kMargin = 2;  // repeated edge pixels around every picture
}

// Paints at once, so `paint` may refer to the caller's locals, unlike in DrawLater.
void UIAtlasBuilder::Draw(const std::string& name, int width, int height,
                          const std::function<void(UiPainter&)>& paint, Border border) {
  auto picture = UiImage::Make(width, height);
  UiPainter painter(*picture);
  if (paint) paint(painter);
  Add(name, picture, border);
}

void UIAtlasBuilder::DrawLater(const std::string& name, int width, int height, std::function<void(UiPainter&)> paint,
                               Border border) {
  if (width <= 0 || height <= 0) return;
  Put({name, nullptr, border, width, height, std::move(paint)});
}

void UIAtlasBuilder::Add(const std::string& name, UiImageRef picture, Border border) {
  if (!picture) return;
  // Read before the picture is moved into the entry below.
  const int w = picture->width(), h = picture->height();
  Put({name, std::move(picture), border, w, h, nullptr});
}

// A replacement takes over the old entry's slot, so among pictures of equal height the packing
// order stays that of first adding.
void UIAtlasBuilder::Put(Entry entry) {
  for (auto& e : entries_) {
    if (e.name == entry.name) {
      e = std::move(entry);
      return;
    }
  }
  entries_.push_back(std::move(entry));
}

void UIAtlasBuilder::DeriveFrom(const std::string& source, std::function<Color(Color)> recolour) {
  source_ = source;
  recolour_ = std::move(recolour);
}

bool UIAtlasBuilder::Has(const std::string& name) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; });
}

UIAtlasRef UIAtlasBuilder::BuildDerived(const std::string& atlasName, float pixelsPerUnit) const {
  // This may build the source on the spot. It works from inside another atlas's Find because that
  // runs builders without holding the registry lock.
  UIAtlasRef source = UIAtlas::Find(source_);
  // Without a source the result is still a non-null atlas, but one with no sprites.
  if (!source) return std::make_shared<UIAtlas>(atlasName, UiImage::Make(64, 64), pixelsPerUnit);
  const int w = source->textureWidth(), h = source->textureHeight();
  std::vector<UISpriteData> sprites;
  for (const std::string& name : source->SpriteNames()) sprites.push_back(*source->GetSprite(name));
  // Everything is captured by value, as painting can come long after this builder is gone; the
  // shared pointer keeps the source atlas alive until then.
  auto paint = [source, sprites, recolour = recolour_](UiImage& texture) {
    const UiImage& from = *source->texture();
    // Only the sprites and their margins: the rest of the texture stays clear, as a packed one.
    for (const UISpriteData& sp : sprites)
      for (int y = sp.y - kMargin; y < sp.y + sp.height + kMargin; ++y)
        for (int x = sp.x - kMargin; x < sp.x + sp.width + kMargin; ++x)
          texture.SetPixel(x, y, recolour(from.GetPixel(x, y)));
  };
  auto atlas = std::make_shared<UIAtlas>(atlasName, w, h, pixelsPerUnit, std::move(paint));
  for (const UISpriteData& sp : sprites) atlas->AddSprite(sp);
  return atlas;
}

UIAtlasRef UIAtlasBuilder::Build(const std::string& atlasName, float pixelsPerUnit) const {
  if (!source_.empty()) return BuildDerived(atlasName, pixelsPerUnit);
  // Shelf packing, tallest first: simple, and tight enough for interface art.
  std::vector<const Entry*> order;
  for (auto& e : entries_) order.push_back(&e);
  std::stable_sort(order.begin(), order.end(),
                   [](const Entry* a, const Entry* b) { return a->height > b->height; });

  struct Place {
    const Entry* e;
    int x, y;
  };
  std::vector<Place> places;
  int size = 64;
  // Tries 64, 128, 256 and so on, packing afresh at each size until everything fits. For example,
  // boxes of 30 x 30 with margins go two to a shelf in a 64 texture, at y 0 and 30; a fifth would
  // need y 60 to 90, so the size doubles to 128.
  for (;; size *= 2) {
    places.clear();
    int x = 0, y = 0, shelf = 0;
    bool fits = true;
    for (const Entry* e : order) {
      int w = e->width + 2 * kMargin, h = e->height + 2 * kMargin;
      // Wider than the whole texture, so a new shelf wouldn't help; only a larger size can.
      if (w > size) {
        fits = false;
        break;
      }
      // The row is full: the next shelf starts above the tallest box of this one.
      if (x + w > size) {
        y += shelf;
        x = 0;
        shelf = 0;
      }
      if (y + h > size) {
        fits = false;
        break;
      }
      // The stored place is that of the picture itself, inside its margin: a box at 0, 0 gives 2,
      // 2.
      places.push_back({e, x + kMargin, y + kMargin});
      x += w;
      shelf = std::max(shelf, h);
    }
    // At the size limit `places` holds just the pictures ahead of the first that failed, and the
    // atlas is made from those.
    if (fits || size >= 4096) {
      if (!fits) Log::Error(Cat("[ui] atlas \"", atlasName, "\" does not fit in 4096 x 4096; some sprites are missing"));
      break;
    }
  }

  // Copies a picture in with its repeated edges.
  auto place = [](UiImage& texture, const UiImage& pic, int px, int py) {
    int w = pic.width(), h = pic.height();
    // An empty picture starts at the end value and so copies nothing, as clamp needs a range whose
    // top isn't below its bottom. For a width of 10, x of -2 and -1 read column 0, and 10 and 11
    // read column 9.
    for (int y = (w > 0 && h > 0) ? -kMargin : h + kMargin; y < h + kMargin; ++y)
      for (int x = -kMargin; x < w + kMargin; ++x)
        texture.SetPixel(px + x, py + y, pic.GetPixel(std::clamp(x, 0, w - 1), std::clamp(y, 0, h - 1)));
  };
  // Pictures with their places; a picture drawn later is painted when the atlas's pixels are
  // first asked for, and the whole atlas with it.
  struct Placed {
    int x, y, width, height;
    UiImageRef picture;
    std::function<void(UiPainter&)> paint;
  };
  std::vector<Placed> placed;
  bool lazy = false;
  for (const Place& p : places) {
    // Copies what painting needs, since a lazy atlas may outlive the entries that `places` points
    // to.
    placed.push_back({p.x, p.y, p.e->width, p.e->height, p.e->picture, p.e->paint});
    lazy = lazy || !p.e->picture;
  }
  auto paintAll = [placed = std::move(placed), place](UiImage& into) {
    for (const Placed& p : placed) {
      if (p.picture) {
        place(into, *p.picture, p.x, p.y);
        continue;
      }
      // Painted on an image of its own, so the painter draws from the picture's own origin and its
      // edges can then be repeated.
      UiImage picture(p.width, p.height);
      UiPainter painter(picture);
      if (p.paint) p.paint(painter);
      place(into, picture, p.x, p.y);
    }
  };
  UIAtlasRef atlas;
  if (lazy) {
    atlas = std::make_shared<UIAtlas>(atlasName, size, size, pixelsPerUnit, std::move(paintAll));
  } else {
    auto texture = UiImage::Make(size, size);
    paintAll(*texture);
    atlas = std::make_shared<UIAtlas>(atlasName, texture, pixelsPerUnit);
  }
  // The sprites are added whether or not the pixels exist yet, so lookups and sizes don't force a
  // painting.
  for (const Place& p : places) {
    UISpriteData s;
    s.name = p.e->name;
    s.x = p.x;
    s.y = p.y;
    s.width = p.e->width;
    s.height = p.e->height;
    s.borderLeft = p.e->border.left;
    s.borderBottom = p.e->border.bottom;
    s.borderRight = p.e->border.right;
    s.borderTop = p.e->border.top;
    atlas->AddSprite(s);
  }
  return atlas;
}

}  // namespace engine
