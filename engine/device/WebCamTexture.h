#pragma once
// The live picture of a camera. Play opens the camera (it needs the camera authorisation),
// Pause keeps the camera open and the last picture still, Stop closes it and keeps the last
// picture. While playing, picture() is refreshed at most once a frame; pictureVersion() changes
// whenever it does, so the renderer uploads only new pictures. Not copyable: hold it by
// shared_ptr.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/device/CameraStream.h"
#include "engine/device/ImageData.h"
#include "engine/device/WebCamDevice.h"

namespace engine {

class WebCamTexture {
 public:
  // An empty name means the first camera listed.
  explicit WebCamTexture(std::string deviceName = {}, int requestedWidth = 640, int requestedHeight = 480);
  ~WebCamTexture();
  WebCamTexture(const WebCamTexture&) = delete;
  WebCamTexture& operator=(const WebCamTexture&) = delete;

  static std::vector<WebCamDevice> devices();

  void Play();
  void Pause();
  void Stop();
  bool isPlaying() const { return state_ == State::Playing; }
  const std::string& deviceName() const { return deviceName_; }
  int width() const { return picture_.width; }
  int height() const { return picture_.height; }

  const ImageData& picture();
  uint64_t pictureVersion();

 private:
  enum class State { Stopped, Playing, Paused };
  void Refresh();

  std::string deviceName_;
  int requestedWidth_, requestedHeight_;
  State state_ = State::Stopped;
  std::unique_ptr<CameraStream> stream_;
  ImageData picture_;
  uint64_t version_ = 0;
  long refreshedFrame_ = -1;
};

}  // namespace engine
