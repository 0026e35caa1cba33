#pragma once
// A widget that shows a whole picture (a photo, a camera frame, a generated texture).
// uvRect picks the part shown, in texture coordinates from the picture's top-left.

#include "engine/ui/widgets/UIWidget.h"
#include "engine/ui/draw/UiTexture.h"

namespace engine {

class UITexture : public UIWidget {
 public:
  const UiTexture& mainTexture() const { return texture_; }
  void SetMainTexture(UiTexture t) { texture_ = std::move(t); }
  Rect uvRect() const { return uvRect_; }
  void SetUvRect(Rect r) { uvRect_ = r; }

  // One layout unit per picture pixel.
  void MakePixelPerfect() override;
  void OnFill(UiMesh& mesh, float pixelsPerUnit) override;

 private:
  UiTexture texture_;
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
