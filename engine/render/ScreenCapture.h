#pragma once
// Pictures of the screen as the frame drew it. Call from an end-of-frame wait (or after the
// render phase) to get the whole frame; headless the picture is black.

#include <filesystem>
#include <memory>

namespace engine {

class Texture2D;

class ScreenCapture {
 public:
  // The screen's width x height in 24-bit colour without alpha.
  static std::shared_ptr<Texture2D> CaptureScreenshotAsTexture();
  // Writes the screen as PNG at the end of this frame.
  static void CaptureScreenshot(const std::filesystem::path& path);
  // True when captures hold real pixels (a GL renderer draws this world).
  static bool Available();
};

}  // namespace engine
