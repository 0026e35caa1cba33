#pragma once
// What materials sample: a picture in memory (Texture2D) or a camera's target (RenderTexture).
// Texture coordinates (0, 0) are the picture's bottom-left corner.

#include <string>

#include "engine/render/GpuResource.h"

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp };

class Texture : public GpuResource {
 public:
  Texture() = default;
  Texture(int width, int height) : width_(width), height_(height) {}
  ~Texture() override = default;

  std::string name;
  FilterMode filterMode = FilterMode::Bilinear;
  TextureWrapMode wrapMode = TextureWrapMode::Repeat;

  int width() const { return width_; }
  int height() const { return height_; }
  virtual bool IsRenderTexture() const { return false; }

 protected:
  int width_ = 0;
  int height_ = 0;
};

}  // namespace engine
