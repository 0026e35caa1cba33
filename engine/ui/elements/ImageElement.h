#pragma once
// The interface elements' image: a sprite from an atlas by name, or a whole texture; without
// either it is a plain rectangle of its colour. Filled images show the part given by the fill
// amount, always kept within 0..1 (horizontal from the left or right, vertical from the bottom
// or top, or a pie from the bottom, right, top or left edge).

#include <string>

#include "engine/ui/elements/Graphic.h"
#include "engine/ui/widgets/UIAtlas.h"
#include "engine/ui/draw/UiTexture.h"

namespace engine {

class ImageElement : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // Horizontal: Left, Right. Vertical: Bottom, Top. Radial360: Bottom, Right, Top, Left.
  enum Origin { Left = 0, Right = 1, Bottom = 0, Top = 1 };
  enum RadialOrigin { RadialBottom = 0, RadialRight = 1, RadialTop = 2, RadialLeft = 3 };

  ImageElement() = default;
  ImageElement(const ImageElement&) = default;

  void SetSprite(UIAtlasRef atlas, const std::string& spriteName);
  void SetSprite(const std::string& atlasName, const std::string& spriteName);
  const UIAtlasRef& atlas() const { return atlas_; }
  const std::string& spriteName() const { return spriteName_; }
  void SetTexture(UiTexture texture);
  const UiTexture& texture() const { return texture_; }

  Type type() const { return type_; }
  void SetType(Type t);
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod m);
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int o);
  bool fillClockwise() const { return clockwise_; }
  void SetFillClockwise(bool on);
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float f);

  // Sizes the rectangle to the picture (sprite pixels ÷ its atlas's pixels a unit).
  void SetNativeSize();

 protected:
  void OnFill(UiMesh& mesh, float pixelsPerUnit) override;

 private:
  UIAtlasRef atlas_;
  std::string spriteName_;
  UiTexture texture_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  int fillOrigin_ = 0;
  bool clockwise_ = true;
  float fillAmount_ = 1;
};

}  // namespace engine
