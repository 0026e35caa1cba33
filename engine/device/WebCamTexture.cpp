/*
 * Plays a camera through a stream that the running engine's camera service opens. Pictures are
 * fetched lazily: picture() and pictureVersion() pull from the stream when called, and further
 * calls in the same frame reuse the result. width() and height() do not pull, so they describe the
 * picture fetched last.
 */
#include "engine/device/WebCamTexture.h"

#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/device/DeviceSystem.h"

namespace engine {

WebCamTexture::WebCamTexture(std::string deviceName, int requestedWidth, int requestedHeight)
    : deviceName_(std::move(deviceName)), requestedWidth_(requestedWidth), requestedHeight_(requestedHeight) {}

WebCamTexture::~WebCamTexture() = default;

std::vector<WebCamDevice> WebCamTexture::devices() {
  DeviceSystem* d = DeviceSystem::Find();
  return d ? d->camera().Devices() : std::vector<WebCamDevice>{};
}

void WebCamTexture::Play() {
  if (state_ == State::Playing) return;
  // A paused texture still owns its stream, so resuming skips the checks and the opening.
  if (!stream_) {
    DeviceSystem* d = DeviceSystem::Find();
    if (!d) {
      Log::Warning("No engine runs; the camera stays off");
      return;
    }
    if (!Application::HasUserAuthorization(Application::UserAuthorization::WebCam)) {
      Log::Warning("The camera is not authorised; it stays off");
      return;
    }
    auto list = d->camera().Devices();
    const WebCamDevice* chosen = nullptr;
    for (auto& dev : list)
      if (deviceName_.empty() ? true : dev.name == deviceName_) {
        chosen = &dev;
        break;
      }
    if (!chosen) {
      Log::Warning(deviceName_.empty() ? std::string("There is no camera")
                                       : Cat("There is no camera named \"", deviceName_, "\""));
      return;
    }
    // Keeps the name found, so that Play after Stop asks for this same camera again.
    if (deviceName_.empty()) deviceName_ = chosen->name;
    stream_ = d->camera().Open(*chosen, requestedWidth_, requestedHeight_);
    if (!stream_) return;
  }
  state_ = State::Playing;
  // Lets the next read pull even if this frame was already refreshed before a pause.
  refreshedFrame_ = -1;
}

void WebCamTexture::Pause() {
  if (state_ == State::Playing) state_ = State::Paused;
}

void WebCamTexture::Stop() {
  stream_.reset();
  state_ = State::Stopped;
}

void WebCamTexture::Refresh() {
  if (state_ != State::Playing || !stream_) return;
  World* w = World::Current();
  long frame = w ? w->clock.frameCount : 0;
  if (frame == refreshedFrame_) return;
  refreshedFrame_ = frame;
  // Without a new picture the version stays, and picture_ is not uploaded again.
  if (stream_->Pull(w ? w->clock.realtime : 0.0, picture_)) ++version_;
}

const ImageData& WebCamTexture::picture() {
  Refresh();
  return picture_;
}

uint64_t WebCamTexture::pictureVersion() {
  Refresh();
  return version_;
}

}  // namespace engine
