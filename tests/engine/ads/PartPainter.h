#pragma once
// Draws the advertising placeholders' parts into a picture, in software, so their look can be
// checked before the renderer and the widget toolkit draw them: rounded, shadowed panels and
// buttons, and DejaVu text centred in its part.

#include <string>

#include "engine/ads/AdPart.h"
#include "engine/core/GameObject.h"
#include "engine/device/ImageData.h"

namespace adstest {

class PartPainter {
 public:
  PartPainter(int width, int height, engine::Color background);
  // Draws the object's part and its children's, parents first.
  void Draw(const engine::GameObject& root);
  void Part(const engine::AdPart& part);
  void Fill(engine::Rect r, engine::Color c, float radius);
  void Text(const std::string& text, engine::Rect r, engine::Color c, float pixels, bool bold);
  const engine::ImageData& image() const { return image_; }

 private:
  void Blend(int x, int y, engine::Color c, float coverage);
  engine::ImageData image_;
};

}  // namespace adstest
