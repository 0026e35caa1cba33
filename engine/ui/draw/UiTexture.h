#pragma once
// What the interface draws a picture from: either a picture it made itself (UiImage: atlases,
// glyph caches; texture coordinates from the top-left) or one of the renderer's textures (a
// photo from a screen capture, a camera frame, a texture loaded by path). Texture coordinates
// in the interface always count from the picture's top-left corner, whichever it is; the
// renderer's own count from the bottom-left, and the drawing turns them.

#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/draw/UiImage.h"

namespace engine {

class UiTexture {
 public:
  UiTexture() = default;
  UiTexture(std::nullptr_t) {}
  UiTexture(UiImageRef image) : image_(std::move(image)) {}
  template <class T, class = std::enable_if_t<std::is_base_of_v<Texture, T>>>
  UiTexture(std::shared_ptr<T> texture) : gpu_(std::move(texture)) {}

  const UiImageRef& image() const { return image_; }
  const std::shared_ptr<Texture>& gpu() const { return gpu_; }
  explicit operator bool() const { return image_ || gpu_; }
  int width() const { return image_ ? image_->width() : gpu_ ? gpu_->width() : 0; }
  int height() const { return image_ ? image_->height() : gpu_ ? gpu_->height() : 0; }
  bool operator==(const UiTexture& o) const { return image_ == o.image_ && gpu_ == o.gpu_; }

 private:
  UiImageRef image_;
  std::shared_ptr<Texture> gpu_;
};

}  // namespace engine
