#pragma once
// The machine's sound inputs: SDL capture on a desktop, a scripted input in tests. A missing or
// refused microphone lists no device or opens no stream, and the game goes on without it.

#include <memory>
#include <string>
#include <vector>

namespace engine {

// One open input delivering mono float samples at the rate it was opened with.
class CaptureStream {
 public:
  virtual ~CaptureStream() = default;
  // Appends the samples captured since the previous call, `elapsedSeconds` of unscaled time ago.
  virtual void Read(double elapsedSeconds, std::vector<float>& out) = 0;
};

class MicrophoneDevice {
 public:
  virtual ~MicrophoneDevice() = default;
  virtual std::vector<std::string> DeviceNames() = 0;
  // Null (with a warning) when the device cannot be opened.
  virtual std::unique_ptr<CaptureStream> Open(const std::string& device, int frequency) = 0;
};

}  // namespace engine
