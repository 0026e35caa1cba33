#pragma once
// A webcam through the kernel's video capture interface: YUYV pictures from memory-mapped
// buffers, read without blocking and turned into RGBA, delivered as a rear phone camera's
// sensor lies (SensorPicture.h): the middle 3 : 4 of the picture, a quarter turn clockwise.

#include <memory>
#include <string>
#include <vector>

#include "engine/device/CameraStream.h"
#include "engine/device/ImageData.h"
#include "engine/device/WebCamDevice.h"

namespace engine {

class V4l2CameraStream : public CameraStream {
 public:
  ~V4l2CameraStream() override;
  V4l2CameraStream(const V4l2CameraStream&) = delete;
  V4l2CameraStream& operator=(const V4l2CameraStream&) = delete;

  // Null, with a warning in the log, when the device cannot capture YUYV pictures.
  static std::unique_ptr<V4l2CameraStream> Open(const std::string& path, int width, int height);
  // The capture devices under /dev (video0 to video63), named by the card name and path.
  static std::vector<std::pair<WebCamDevice, std::string>> List();

  bool Pull(double now, ImageData& image) override;

 private:
  V4l2CameraStream() = default;
  struct Buffer {
    void* start = nullptr;
    size_t length = 0;
  };
  int fd_ = -1;
  int width_ = 0, height_ = 0, stride_ = 0;
  std::vector<Buffer> buffers_;
  bool streaming_ = false;
  ImageData upright_;
};

}  // namespace engine
