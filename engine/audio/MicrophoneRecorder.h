#pragma once
// Recording from the microphone into a clip, as the game asks for it: start a device (by name,
// or the first one for an empty name) looping or not, for a length in seconds at a sample rate,
// into a new mono clip; read the write position each frame; end it.
//
// The samples reach the clip once a frame (Pump, from the audio system), so the write position
// moves by the samples captured in that frame. A looping recording wraps its position to 0 at
// the clip's end; a one-shot recording stops there. Without a device, with an unknown name or a
// device that refuses to open, Start logs a warning and returns null, and nothing records.
// A device that is not recording reads position 0.

#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;
class CaptureStream;
class MicrophoneDevice;

class MicrophoneRecorder {
 public:
  static constexpr int kMaxLengthSeconds = 3600;

  // `device` may be null: a machine without any microphone.
  explicit MicrophoneRecorder(MicrophoneDevice* device);
  ~MicrophoneRecorder();
  MicrophoneRecorder(const MicrophoneRecorder&) = delete;
  MicrophoneRecorder& operator=(const MicrophoneRecorder&) = delete;

  std::vector<std::string> devices() const;
  std::shared_ptr<AudioClip> Start(const std::string& device, bool loop, int lengthSeconds, int frequency);
  void End(const std::string& device);
  bool IsRecording(const std::string& device) const;
  // The next sample the recording writes, in the clip's frames.
  int GetPosition(const std::string& device) const;

  // Moves the samples captured in the last `elapsedSeconds` into the clips.
  void Pump(double elapsedSeconds);
  // Ends every recording (the world going, the application pausing).
  void EndAll();

 private:
  struct Recording {
    std::string device;
    std::unique_ptr<CaptureStream> stream;
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    int position = 0;
  };
  std::string Resolve(const std::string& device) const;
  const Recording* Find(const std::string& device) const;

  MicrophoneDevice* device_;
  std::vector<Recording> recordings_;
  std::vector<float> scratch_;
};

}  // namespace engine
