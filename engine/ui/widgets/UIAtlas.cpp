/*
 * Keeps a process-wide table of atlas builders by name and turns each into an atlas when it is
 * first looked up. Register stores a builder; Find runs it, lets UIAtlasBuilder pack the result
 * and keeps that in the table for later calls. One mutex guards the table but is released while a
 * builder runs. An atlas may hold a paint function instead of pixels, which texture() runs once on
 * demand, while sizes and sprites are readable before that.
 */
#include "engine/ui/widgets/UIAtlas.h"

#include <mutex>

#include "engine/core/Log.h"
#include "engine/ui/widgets/UIAtlasBuilder.h"
#include "engine/ui/widgets/UIPlainArt.h"

namespace engine {
namespace {

struct Registered {
  UIAtlas::Builder builder;
  float pixelsPerUnit = 2;
  // Null until a Find has built the atlas, and null again after Register replaces the entry.
  UIAtlasRef built;
};

struct Registry {
  std::mutex mutex;
  std::map<std::string, Registered, std::less<>> atlases;
};

Registry& R() {
  static Registry r;
  return r;
}

}  // namespace

const char* const UIAtlas::kInterface = "Interface";

UIAtlas::UIAtlas(std::string name, UiImageRef texture, float pixelsPerUnit)
    : name_(std::move(name)), texture_(std::move(texture)), pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : 1) {
  // A missing texture gives size 0 x 0; the lazy constructor below delegates with none and then
  // sets the size itself.
  width_ = texture_ ? texture_->width() : 0;
  height_ = texture_ ? texture_->height() : 0;
}

UIAtlas::UIAtlas(std::string name, int width, int height, float pixelsPerUnit, Painter paint)
    : UIAtlas(std::move(name), nullptr, pixelsPerUnit) {
  width_ = width;
  height_ = height;
  paint_ = std::move(paint);
}

const UiImageRef& UIAtlas::texture() const {
  // The flag makes concurrent first callers wait for one painting. It belongs to this atlas alone,
  // so a painter may ask another atlas for its texture.
  std::call_once(painted_, [this] {
    if (!paint_) return;
    painting_ = UiImage::Make(width_, height_);
    paint_(*painting_);
    // Frees whatever the painter captured, and is also what painted() tests.
    paint_ = nullptr;
  });
  return painting_ ? painting_ : texture_;
}

bool UIAtlas::painted() const { return !paint_; }

const UISpriteData* UIAtlas::GetSprite(std::string_view name) const {
  auto it = sprites_.find(name);
  return it == sprites_.end() ? nullptr : &it->second;
}

std::vector<std::string> UIAtlas::SpriteNames() const {
  std::vector<std::string> out;
  for (auto& [name, s] : sprites_) out.push_back(name);
  return out;
}

void UIAtlas::AddSprite(const UISpriteData& sprite) { sprites_[sprite.name] = sprite; }

void UIAtlas::Register(const std::string& name, Builder builder, float pixelsPerUnit) {
  using Drawing = void (*)(UIAtlasBuilder&);
  std::lock_guard lock(R().mutex);
  Registered& entry = R().atlases[name];
  // The game sets its look again at every restart of a test harness; drawing takes a while.
  const Drawing* was = entry.builder.target<Drawing>();
  const Drawing* now = builder.target<Drawing>();
  if (was && now && *was == *now && entry.pixelsPerUnit == pixelsPerUnit) return;
  entry = Registered{std::move(builder), pixelsPerUnit, nullptr};
}

bool UIAtlas::IsRegistered(const std::string& name) {
  std::lock_guard lock(R().mutex);
  // The interface atlas counts even before it has an entry, because Find adds a default one for
  // it.
  return R().atlases.count(name) > 0 || name == kInterface;
}

UIAtlasRef UIAtlas::Find(const std::string& name) {
  Builder builder;
  float ppu = 2;
  {
    std::lock_guard lock(R().mutex);
    auto it = R().atlases.find(name);
    if (it == R().atlases.end() && name == kInterface) {
      // Nobody set a look: the engine's plain pieces.
      it = R().atlases.emplace(name, Registered{&UIPlainArt::Draw, UIPlainArt::kPixelsPerUnit, nullptr}).first;
    }
    if (it == R().atlases.end()) {
      Log::Warning(Cat("[ui] no atlas named \"", name, "\""));
      return nullptr;
    }
    if (it->second.built) return it->second.built;
    builder = it->second.builder;
    ppu = it->second.pixelsPerUnit;
  }
  // Build outside the lock: a builder may look up other atlases.
  UIAtlasBuilder b;
  if (builder) builder(b);
  UIAtlasRef atlas = b.Build(name, ppu);
  std::lock_guard lock(R().mutex);
  auto& entry = R().atlases[name];
  // Two threads may both have built the atlas; the first result stored wins, so both callers get
  // the same one.
  if (!entry.built) entry.built = atlas;
  return entry.built;
}

}  // namespace engine
