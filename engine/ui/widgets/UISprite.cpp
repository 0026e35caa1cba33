/*
 * Looks up a named picture in the atlas and hands it to the geometry builder that suits the
 * sprite's type. The lookup is repeated on each fill, so a swapped atlas or name takes effect
 * without further work.
 */
#include "engine/ui/widgets/UISprite.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/draw/SpriteGeometry.h"

namespace engine {

const UISpriteData* UISprite::spriteData() const {
  if (!atlas_ || spriteName_.empty()) return nullptr;
  const UISpriteData* s = atlas_->GetSprite(spriteName_);
  // The flag limits the warning to one per atlas and name, although this runs on every fill; both
  // setters clear it.
  if (!s && !reportedMissing_) {
    reportedMissing_ = true;
    Log::Warning(Cat("[ui] atlas \"", atlas_->name(), "\" has no sprite \"", spriteName_, "\""));
  }
  return s;
}

void UISprite::MakePixelPerfect() {
  const UISpriteData* s = spriteData();
  if (!s) return;
  SetDimensions(s->width / atlas_->pixelsPerUnit(), s->height / atlas_->pixelsPerUnit());
}

void UISprite::OnFill(UiMesh& mesh, float) {
  const UISpriteData* s = spriteData();
  if (!s) return;
  const UiImageRef& tex = atlas_->texture();
  Vector2 uv0, uv1;
  Vector4 borderUv;
  SpriteGeometry::SpriteUv(*s, *tex, uv0, uv1, borderUv);
  Color c = DrawColor();
  // A sliced sprite whose picture has no borders falls through to the simple case. Border pixels
  // become layout units: 8 pixels at 2 per unit give 4.
  if (type_ == Type::Sliced && s->HasBorder()) {
    float ppu = atlas_->pixelsPerUnit();
    Vector4 border(s->borderLeft / ppu, s->borderBottom / ppu, s->borderRight / ppu, s->borderTop / ppu);
    SpriteGeometry::Sliced(mesh, tex, drawingRect(), uv0, uv1, border, borderUv, c);
  } else if (type_ == Type::Filled && fillDirection_ == FillDirection::Radial360) {
    // The pie starts at 90 degrees, the top. Filled types use the whole rectangle, since the fill
    // amount does the cutting.
    SpriteGeometry::FilledRadial(mesh, tex, localRect(), uv0, uv1, c, fillAmount_, 90, !invert_);
  } else if (type_ == Type::Filled) {
    SpriteGeometry::FilledLinear(mesh, tex, localRect(), uv0, uv1, c, fillAmount_,
                                 fillDirection_ == FillDirection::Vertical, invert_);
  } else {
    SpriteGeometry::Simple(mesh, tex, localRect(), drawingRect(), uv0, uv1, c);
  }
}

}  // namespace engine
