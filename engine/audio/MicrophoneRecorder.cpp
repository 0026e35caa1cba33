/*
 * Copies captured samples into the clips that Start hands out. Start checks the request, ends any
 * recording of the same device, opens a stream and adds an entry to recordings_; Pump then reads
 * each stream and writes at the entry's position. A device counts as recording just while its
 * entry is in that list, which End or the end of a one-shot removes. The caller shares ownership
 * of the clip, so it outlives the entry.
 */
#include "engine/audio/MicrophoneRecorder.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MicrophoneDevice.h"
#include "engine/core/Log.h"

namespace engine {

MicrophoneRecorder::MicrophoneRecorder(MicrophoneDevice* device) : device_(device) {}

MicrophoneRecorder::~MicrophoneRecorder() = default;

std::vector<std::string> MicrophoneRecorder::devices() const {
  return device_ ? device_->DeviceNames() : std::vector<std::string>{};
}

// Lets an empty name and the first device's own name reach the same entry. Start takes an empty
// result as no microphone.
std::string MicrophoneRecorder::Resolve(const std::string& device) const {
  if (!device.empty()) return device;
  std::vector<std::string> names = devices();
  return names.empty() ? std::string() : names.front();
}

const MicrophoneRecorder::Recording* MicrophoneRecorder::Find(const std::string& device) const {
  std::string name = Resolve(device);
  for (const Recording& r : recordings_)
    if (r.device == name) return &r;
  return nullptr;
}

std::shared_ptr<AudioClip> MicrophoneRecorder::Start(const std::string& device, bool loop, int lengthSeconds,
                                                     int frequency) {
  std::string name = Resolve(device);
  if (name.empty()) {
    Log::Warning("Microphone.Start: no microphone");
    return nullptr;
  }
  // The limits also keep the clip's frame count within int: at most 3600 x 192000 = 691,200,000.
  if (lengthSeconds <= 0 || lengthSeconds > kMaxLengthSeconds || frequency < 1000 || frequency > 192000) {
    Log::Warning(Cat("Microphone.Start: refused a length of ", lengthSeconds, " s at ", frequency, " Hz"));
    return nullptr;
  }
  // The old stream is destroyed before the device is opened again. A Start that then fails to open
  // has still ended the earlier recording.
  End(name);
  std::vector<std::string> names = devices();
  if (std::find(names.begin(), names.end(), name) == names.end()) {
    Log::Warning(Cat("Microphone.Start: no device named '", name, "'"));
    return nullptr;
  }
  std::unique_ptr<CaptureStream> stream = device_->Open(name, frequency);
  if (!stream) {
    Log::Warning(Cat("Microphone.Start: '", name, "' could not be opened"));
    return nullptr;
  }
  Recording r;
  r.device = name;
  r.stream = std::move(stream);
  r.clip = AudioClip::Create("Microphone", lengthSeconds * frequency, 1, frequency);
  r.loop = loop;
  // Copied out before r is moved into the list, since the move empties r.clip.
  std::shared_ptr<AudioClip> clip = r.clip;
  recordings_.push_back(std::move(r));
  return clip;
}

void MicrophoneRecorder::End(const std::string& device) {
  std::string name = Resolve(device);
  std::erase_if(recordings_, [&](const Recording& r) { return r.device == name; });
}

void MicrophoneRecorder::EndAll() { recordings_.clear(); }

bool MicrophoneRecorder::IsRecording(const std::string& device) const { return Find(device) != nullptr; }

int MicrophoneRecorder::GetPosition(const std::string& device) const {
  const Recording* r = Find(device);
  return r ? r->position : 0;
}

void MicrophoneRecorder::Pump(double elapsedSeconds) {
  for (size_t i = 0; i < recordings_.size();) {
    Recording& r = recordings_[i];
    scratch_.clear();
    r.stream->Read(elapsedSeconds, scratch_);
    const int length = r.clip->samples();
    std::span<float> data = r.clip->mutableData();
    size_t at = 0;
    bool full = false;
    // A looping recording handed more than a whole clip keeps only the newest samples.
    if (r.loop && scratch_.size() > static_cast<size_t>(length)) {
      size_t skip = scratch_.size() - static_cast<size_t>(length);
      // With length 100, position 30 and 250 samples, 150 are skipped and the position becomes 180
      // % 100 = 80. The last 100 then go once round and end at 80, just where writing all 250
      // would have ended.
      r.position = static_cast<int>((r.position + skip) % static_cast<size_t>(length));
      at = skip;
    }
    while (at < scratch_.size()) {
      // Copies no further than the clip's end, so a block that crosses it in a loop is written in
      // two parts.
      size_t n = std::min(scratch_.size() - at, static_cast<size_t>(length - r.position));
      std::copy_n(scratch_.begin() + static_cast<std::ptrdiff_t>(at), n, data.begin() + r.position);
      at += n;
      r.position += static_cast<int>(n);
      if (r.position == length) {
        // A one-shot drops the samples left over, and once its entry is erased GetPosition reads
        // 0.
        if (!r.loop) {
          full = true;
          break;
        }
        r.position = 0;
      }
    }
    if (full) {
      // Erasing moves the next entry into slot i, so i must not advance here.
      recordings_.erase(recordings_.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    ++i;
  }
}

}  // namespace engine
