/*
 * Picks a picture source and hands its rectangle, texture coordinates and colour to the
 * SpriteGeometry routine that suits the type. An atlas sprite and a whole texture exclude each
 * other, as setting one clears the other. The setters only mark the vertices dirty; OnFill reads
 * the current fields at draw time.
 */
#include "engine/ui/elements/ImageElement.h"

#include "engine/ui/elements/RectTransform.h"
#include "engine/ui/draw/SpriteGeometry.h"

namespace engine {

void ImageElement::SetSprite(UIAtlasRef atlas, const std::string& name) {
  atlas_ = std::move(atlas);
  spriteName_ = name;
  texture_ = nullptr;
  SetVerticesDirty();
}

void ImageElement::SetSprite(const std::string& atlasName, const std::string& name) { SetSprite(UIAtlas::Find(atlasName), name); }

void ImageElement::SetTexture(UiTexture t) {
  texture_ = std::move(t);
  atlas_ = nullptr;
  spriteName_.clear();
  SetVerticesDirty();
}

void ImageElement::SetType(Type t) {
  type_ = t;
  SetVerticesDirty();
}
void ImageElement::SetFillMethod(FillMethod m) {
  fillMethod_ = m;
  SetVerticesDirty();
}
void ImageElement::SetFillOrigin(int o) {
  fillOrigin_ = o;
  SetVerticesDirty();
}
void ImageElement::SetFillClockwise(bool on) {
  clockwise_ = on;
  SetVerticesDirty();
}
void ImageElement::SetFillAmount(float f) {
  fillAmount_ = Mathf::Clamp01(f);
  SetVerticesDirty();
}

// Goes through SetSize, so stretched anchors still give the picture's size. A texture counts one
// pixel as one unit; with no picture or an unknown sprite the size stays.
void ImageElement::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  if (atlas_) {
    if (const UISpriteData* s = atlas_->GetSprite(spriteName_))
      rt->SetSize({s->width / atlas_->pixelsPerUnit(), s->height / atlas_->pixelsPerUnit()});
  } else if (texture_) {
    rt->SetSize({static_cast<float>(texture_.width()), static_cast<float>(texture_.height())});
  }
}

void ImageElement::OnFill(UiMesh& mesh, float) {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  Rect r = rt->rect();
  UiTexture tex;
  Vector2 uv0{0, 0}, uv1{1, 1};
  Vector4 borderUv{0, 0, 0, 0}, border{0, 0, 0, 0};
  if (atlas_) {
    const UISpriteData* s = atlas_->GetSprite(spriteName_);
    // A name the atlas lacks draws nothing, not even the plain rectangle.
    if (!s) return;
    tex = atlas_->texture();
    SpriteGeometry::SpriteUv(*s, *atlas_->texture(), uv0, uv1, borderUv);
    float ppu = atlas_->pixelsPerUnit();
    // Ordered left, bottom, right, top, in canvas units: 20 sprite pixels at 2 pixels per unit
    // make 10.
    border = {s->borderLeft / ppu, s->borderBottom / ppu, s->borderRight / ppu, s->borderTop / ppu};
  } else {
    tex = texture_;
  }
  Color c = DrawColor();
  // A sliced image whose borders are all zero falls through to the simple quad.
  if (type_ == Type::Sliced && (border.x + border.y + border.z + border.w) > 0) {
    SpriteGeometry::Sliced(mesh, tex, r, uv0, uv1, border, borderUv, c);
  } else if (type_ == Type::Filled && fillMethod_ == FillMethod::Radial360) {
    static constexpr float kStart[4] = {270, 0, 90, 180};
    // The mask keeps the index inside the four-entry table whatever origin was set: 5 becomes 1,
    // the right edge at 0 degrees.
    SpriteGeometry::FilledRadial(mesh, tex, r, uv0, uv1, c, fillAmount_, kStart[fillOrigin_ & 3], clockwise_);
  } else if (type_ == Type::Filled) {
    SpriteGeometry::FilledLinear(mesh, tex, r, uv0, uv1, c, fillAmount_, fillMethod_ == FillMethod::Vertical,
                                 fillOrigin_ == 1);
  } else {
    SpriteGeometry::Simple(mesh, tex, r, r, uv0, uv1, c);
  }
}

}  // namespace engine
