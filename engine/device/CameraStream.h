#pragma once
// One open camera: the pictures it delivers. Opening starts the camera; destroying the stream
// stops it.

#include "engine/device/ImageData.h"

namespace engine {

class CameraStream {
 public:
  virtual ~CameraStream() = default;
  // Writes the newest picture into `image` when one has come since the last call (`now` is
  // real time in seconds); false when there is nothing new.
  virtual bool Pull(double now, ImageData& image) = 0;
};

}  // namespace engine
