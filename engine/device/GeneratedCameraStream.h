#pragma once
// A camera picture made by code for machines without a camera: a sky gradient with drifting
// stripes and a ball crossing it, at 30 pictures a second of real time. The front camera's
// picture is tinted violet and its ball runs the other way, so the two can be told apart.

#include "engine/device/CameraStream.h"
#include "engine/device/ImageData.h"

namespace engine {

class GeneratedCameraStream : public CameraStream {
 public:
  GeneratedCameraStream(int width, int height, bool front);
  bool Pull(double now, ImageData& image) override;

  // The upright picture at a given time; Pull delivers it turned as a phone's sensor lies
  // (SensorPicture.h), width x height as asked.
  static void Draw(ImageData& image, double t, bool front);

 private:
  int width_, height_;
  bool front_;
  long lastFrame_ = -1;
  ImageData upright_;
};

}  // namespace engine
