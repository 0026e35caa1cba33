#pragma once
// A picture from an atlas, by name. Simple sprites stretch the picture over the rectangle;
// sliced ones keep the picture's borders unstretched (rounded panels and buttons); filled ones
// show a part of it given by the fill amount, which is always kept within 0..1: from the left
// (or right when inverted), from the bottom (or top), or as a pie from the top going clockwise
// (or counter-clockwise).
// The atlas can be swapped at any time; the sprite keeps its name and shows that name's picture
// in the new atlas. A name the atlas lacks draws nothing and is reported once.

#include <string>

#include "engine/ui/widgets/UIAtlas.h"
#include "engine/ui/widgets/UIWidget.h"

namespace engine {

class UISprite : public UIWidget {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillDirection { Horizontal, Vertical, Radial360 };

  UISprite() = default;
  UISprite(const UISprite&) = default;

  const UIAtlasRef& atlas() const { return atlas_; }
  void SetAtlas(UIAtlasRef atlas) {
    atlas_ = std::move(atlas);
    reportedMissing_ = false;
  }
  // By registered name ("Interface", or one content registered).
  void SetAtlas(const std::string& atlasName) { SetAtlas(UIAtlas::Find(atlasName)); }
  const std::string& spriteName() const { return spriteName_; }
  void SetSpriteName(const std::string& name) {
    if (name == spriteName_) return;
    spriteName_ = name;
    reportedMissing_ = false;
  }
  // The picture's place in the atlas (null when the atlas has no such sprite).
  const UISpriteData* spriteData() const;

  Type type() const { return type_; }
  void SetType(Type t) { type_ = t; }
  FillDirection fillDirection() const { return fillDirection_; }
  void SetFillDirection(FillDirection d) { fillDirection_ = d; }
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float f) { fillAmount_ = Mathf::Clamp01(f); }
  bool invert() const { return invert_; }
  void SetInvert(bool on) { invert_ = on; }

  // Gives the widget the picture's size in layout units (pixels ÷ the atlas's pixels a unit).
  void MakePixelPerfect() override;
  void OnFill(UiMesh& mesh, float pixelsPerUnit) override;

 private:
  UIAtlasRef atlas_;
  std::string spriteName_;
  Type type_ = Type::Simple;
  FillDirection fillDirection_ = FillDirection::Horizontal;
  float fillAmount_ = 1;
  bool invert_ = false;
  mutable bool reportedMissing_ = false;
};

}  // namespace engine
