#pragma once
// A picture a camera draws into (Camera::targetTexture), which materials can then sample.
// Its pixels live on the graphics card only; headless it stays black.

#include <memory>

#include "engine/render/Texture.h"

namespace engine {

class Texture2D;

class RenderTexture : public Texture {
 public:
  // `depthBits` 0, 16 or 24: the depth buffer that comes with the colour.
  RenderTexture(int width, int height, int depthBits = 24);
  ~RenderTexture() override;

  int depth() const { return depthBits_; }
  bool IsRenderTexture() const override { return true; }
  // Changes the size (the card copy is made again at the next use).
  void Resize(int width, int height);

  // The target Texture2D::ReadPixels reads from; null reads the screen.
  static RenderTexture* active();
  static void SetActive(RenderTexture* target);

 private:
  int depthBits_;
};

}  // namespace engine
