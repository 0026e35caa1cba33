#include "engine/audio/AudioEngine.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/MicrophoneDevice.h"
#include "engine/platform/headless/HeadlessAudioDevice.h"

namespace engine {
namespace {

std::unique_ptr<AudioDevice> OrHeadless(std::unique_ptr<AudioDevice> device) {
  return device ? std::move(device) : std::make_unique<HeadlessAudioDevice>();
}

}  // namespace

AudioEngine::AudioEngine(std::unique_ptr<AudioDevice> output, std::unique_ptr<MicrophoneDevice> microphone)
    : output_(OrHeadless(std::move(output))),
      microphone_(std::move(microphone)),
      mixer_(output_->SampleRate()),
      recorder_(microphone_.get()) {}

AudioEngine::~AudioEngine() {
  recorder_.EndAll();  // streams go before the device that opened them
}

void AudioEngine::Advance(double unscaledSeconds) {
  int frames = output_->FramesWanted(unscaledSeconds);
  if (frames > 0) {
    buffer_.resize(2 * static_cast<size_t>(frames));
    mixer_.Mix(buffer_.data(), frames);
    output_->Submit(buffer_.data(), frames);
  }
  recorder_.Pump(unscaledSeconds);
}

}  // namespace engine
