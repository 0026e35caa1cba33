/*
 * Captures YUYV pictures from a V4L2 device into kernel buffers mapped into the process and
 * converts them to RGBA. Open settles the format, maps and queues the buffers and starts the
 * stream; from then on Pull takes filled buffers out, converts them and queues them again. The
 * destructor undoes whatever part of Open was reached, so a failing step there can simply return
 * null.
 */
#include "engine/device/V4l2CameraStream.h"

#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

#include "engine/core/Log.h"
#include "engine/device/SensorPicture.h"

namespace engine {
namespace {

// Repeats a call that a signal interrupted, so EINTR does not reach the callers as a failure.
int Ioctl(int fd, unsigned long request, void* arg) {
  int r;
  do r = ioctl(fd, request, arg);
  while (r == -1 && errno == EINTR);
  return r;
}

uint8_t Clamp(int v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); }

}  // namespace

std::vector<std::pair<WebCamDevice, std::string>> V4l2CameraStream::List() {
  std::vector<std::pair<WebCamDevice, std::string>> out;
  for (int i = 0; i < 64; ++i) {
    std::string path = "/dev/video" + std::to_string(i);
    int fd = open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    v4l2_capability cap{};
    if (Ioctl(fd, VIDIOC_QUERYCAP, &cap) == 0) {
      // The capabilities field covers the whole physical device; device_caps, where the driver
      // fills it, describes this one node, so a camera's metadata node is not listed as a camera.
      uint32_t caps = (cap.capabilities & V4L2_CAP_DEVICE_CAPS) ? cap.device_caps : cap.capabilities;
      if ((caps & V4L2_CAP_VIDEO_CAPTURE) && (caps & V4L2_CAP_STREAMING)) {
        // A desktop webcam cannot tell which way it faces; it serves as the rear camera.
        WebCamDevice d;
        d.name = std::string(reinterpret_cast<const char*>(cap.card)) + " (" + path + ")";
        d.isFrontFacing = false;
        out.push_back({d, path});
      }
    }
    close(fd);
  }
  return out;
}

std::unique_ptr<V4l2CameraStream> V4l2CameraStream::Open(const std::string& path, int width, int height) {
  std::unique_ptr<V4l2CameraStream> s(new V4l2CameraStream());
  s->fd_ = open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
  if (s->fd_ < 0) {
    Log::Warning(Cat("Cannot open the camera ", path, ": ", std::strerror(errno)));
    return nullptr;
  }
  v4l2_format fmt{};
  fmt.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
  fmt.fmt.pix.width = static_cast<uint32_t>(width);
  fmt.fmt.pix.height = static_cast<uint32_t>(height);
  fmt.fmt.pix.pixelformat = V4L2_PIX_FMT_YUYV;
  fmt.fmt.pix.field = V4L2_FIELD_NONE;
  // The driver may accept the call yet change the format or size, so the pixel format is checked
  // again and the size is read back from fmt.
  if (Ioctl(s->fd_, VIDIOC_S_FMT, &fmt) != 0 || fmt.fmt.pix.pixelformat != V4L2_PIX_FMT_YUYV) {
    Log::Warning(Cat("The camera ", path, " gives no YUYV pictures"));
    return nullptr;
  }
  s->width_ = static_cast<int>(fmt.fmt.pix.width);
  s->height_ = static_cast<int>(fmt.fmt.pix.height);
  // YUYV takes two bytes a pixel, so a row 640 wide has at least 1280 bytes; the driver may pad it
  // to more.
  s->stride_ = std::max(static_cast<int>(fmt.fmt.pix.bytesperline), s->width_ * 2);

  v4l2_requestbuffers req{};
  req.count = 4;
  req.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
  req.memory = V4L2_MEMORY_MMAP;
  // The driver may grant another number than the four asked for; the loop below follows the
  // granted count.
  if (Ioctl(s->fd_, VIDIOC_REQBUFS, &req) != 0 || req.count < 2) {
    Log::Warning(Cat("The camera ", path, " has no capture buffers"));
    return nullptr;
  }
  for (uint32_t i = 0; i < req.count; ++i) {
    v4l2_buffer buf{};
    buf.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    buf.memory = V4L2_MEMORY_MMAP;
    buf.index = i;
    if (Ioctl(s->fd_, VIDIOC_QUERYBUF, &buf) != 0) return nullptr;
    void* start = mmap(nullptr, buf.length, PROT_READ | PROT_WRITE, MAP_SHARED, s->fd_, buf.m.offset);
    if (start == MAP_FAILED) return nullptr;
    // Recorded before the buffer is queued, so the destructor unmaps it if this or a later step
    // fails.
    s->buffers_.push_back({start, buf.length});
    if (Ioctl(s->fd_, VIDIOC_QBUF, &buf) != 0) return nullptr;
  }
  v4l2_buf_type type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
  if (Ioctl(s->fd_, VIDIOC_STREAMON, &type) != 0) {
    Log::Warning(Cat("The camera ", path, " does not start: ", std::strerror(errno)));
    return nullptr;
  }
  s->streaming_ = true;
  return s;
}

V4l2CameraStream::~V4l2CameraStream() {
  if (fd_ >= 0 && streaming_) {
    v4l2_buf_type type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    // Capture stops before the buffers are unmapped, as the driver fills them while streaming.
    Ioctl(fd_, VIDIOC_STREAMOFF, &type);
  }
  for (auto& b : buffers_) munmap(b.start, b.length);
  if (fd_ >= 0) close(fd_);
}

bool V4l2CameraStream::Pull(double, ImageData& image) {
  bool got = false;
  // Take every waiting picture and keep the newest.
  for (;;) {
    v4l2_buffer buf{};
    buf.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    buf.memory = V4L2_MEMORY_MMAP;
    // The descriptor is non-blocking, so this fails at once when no filled buffer waits, which is
    // the usual way out of the loop.
    if (Ioctl(fd_, VIDIOC_DQBUF, &buf) != 0) break;
    // A picture with too few bytes is skipped, but its buffer still goes back to the driver below.
    if (buf.index < buffers_.size() && buf.bytesused >= static_cast<uint32_t>(stride_ * height_)) {
      if (upright_.width != width_ || upright_.height != height_) upright_ = ImageData(width_, height_, 4);
      const auto* src = static_cast<const uint8_t*>(buffers_[buf.index].start);
      for (int y = 0; y < height_; ++y) {
        const uint8_t* row = src + static_cast<size_t>(y) * stride_;
        for (int x = 0; x + 1 < width_; x += 2) {
          // Four bytes hold two pixels: a brightness each and one shared colour pair. The sums
          // below are video-range YUV to RGB scaled by 256, with 128 added to round. For
          // brightness 235 and neutral colour (128, 128), c is 298 * 219 = 65262, and (65262 +
          // 128) >> 8 = 255, full white.
          int y0 = row[x * 2] - 16, u = row[x * 2 + 1] - 128, y1 = row[x * 2 + 2] - 16, v = row[x * 2 + 3] - 128;
          for (int k = 0; k < 2; ++k) {
            int c = 298 * (k ? y1 : y0);
            uint8_t* p = upright_.At(x + k, y);
            p[0] = Clamp((c + 409 * v + 128) >> 8);
            p[1] = Clamp((c - 100 * u - 208 * v + 128) >> 8);
            p[2] = Clamp((c + 516 * u + 128) >> 8);
            p[3] = 255;
          }
        }
      }
      // Delivered as a rear phone camera's sensor lies, like every camera of the game.
      ToSensorPicture(upright_, image, false);
      got = true;
    }
    // The driver can fill only queued buffers; without this the stream would run dry after a few
    // pictures.
    Ioctl(fd_, VIDIOC_QBUF, &buf);
  }
  return got;
}

}  // namespace engine
