#pragma once
// Where the mixed sound goes: the SDL output device in a window, a clocked sink headless.
// The audio system calls FramesWanted once a frame and then Submit with exactly that many frames
// of interleaved float stereo.

#include <string>

namespace engine {

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual std::string Name() const = 0;
  virtual int SampleRate() const = 0;
  // Frames to mix now, `elapsedSeconds` of unscaled time after the previous call. Headless this
  // follows the stepped clock exactly; a real device asks for what keeps its queue filled.
  virtual int FramesWanted(double elapsedSeconds) = 0;
  virtual void Submit(const float* interleavedStereo, int frames) = 0;
};

}  // namespace engine
