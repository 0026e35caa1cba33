#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/platform/headless/HeadlessAudioDevice.h"
#include "engine/platform/headless/ScriptedMicrophoneDevice.h"

using namespace engine;

namespace {

class MicrophoneTest : public ::testing::Test {
 protected:
  MicrophoneTest() {
    auto mic = std::make_unique<ScriptedMicrophoneDevice>();
    mic_ = mic.get();
    engine_ = std::make_unique<AudioEngine>(std::make_unique<HeadlessAudioDevice>(), std::move(mic));
  }
  MicrophoneRecorder& recorder() { return engine_->microphone(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_->Advance(1.0 / 60);
  }
  static std::vector<float> Numbered(int count, float first) {
    std::vector<float> v(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) v[static_cast<size_t>(i)] = first + static_cast<float>(i) * 1e-5f;
    return v;
  }

  ScriptedMicrophoneDevice* mic_;
  std::unique_ptr<AudioEngine> engine_;
};

}  // namespace

// The fed samples arrive in the clip in order, as the clock runs, and the write position counts
// them; the device lists its name and the empty name means that device.
TEST_F(MicrophoneTest, RecordsWhatTheTestFeeds) {
  ASSERT_EQ(recorder().devices(), std::vector<std::string>{"Scripted Microphone"});
  auto clip = recorder().Start("", true, 20, 10000);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->samples(), 200000);
  EXPECT_EQ(clip->channels(), 1);
  EXPECT_EQ(clip->frequency(), 10000);
  EXPECT_TRUE(recorder().IsRecording(""));
  EXPECT_TRUE(recorder().IsRecording("Scripted Microphone"));
  EXPECT_EQ(recorder().GetPosition(""), 0);

  std::vector<float> voice = Numbered(1500, 0.5f);
  mic_->Feed(voice);
  Frames(6);  // 0.1 s: 1000 samples
  EXPECT_EQ(recorder().GetPosition(""), 1000);
  Frames(6);
  EXPECT_EQ(recorder().GetPosition(""), 2000);  // silence follows the fed samples
  std::vector<float> got(2000);
  clip->GetData(got, 0);
  EXPECT_EQ(std::vector<float>(got.begin(), got.begin() + 1500), voice);
  EXPECT_EQ(got[1500], 0.0f);
  EXPECT_EQ(mic_->pending(), 0u);
}

// A 20 s looping recording at 10000 Hz wraps its write position at 200000 samples and writes the
// newest samples over the oldest from the start of the clip.
TEST_F(MicrophoneTest, LoopingPositionWraps) {
  auto clip = recorder().Start("", true, 20, 10000);
  mic_->Feed(std::vector<float>(199000, 0.1f));
  mic_->Feed(Numbered(3000, 0.9f));
  Frames(60 * 20);
  EXPECT_EQ(recorder().GetPosition(""), 0);
  Frames(6);
  EXPECT_EQ(recorder().GetPosition(""), 1000);
  EXPECT_TRUE(recorder().IsRecording(""));
  Frames(6);
  // The marked samples run from 199000 across the end into 0..1999.
  std::vector<float> span(3000);
  clip->GetData(span, 199000);
  EXPECT_EQ(span, Numbered(3000, 0.9f));
  EXPECT_FLOAT_EQ(clip->data()[198999], 0.1f);
  Frames(60 * 5);
  EXPECT_EQ(recorder().GetPosition(""), 52000);  // 25.2 s
}

// A one-shot recording stops when its clip is full: no longer recording, position 0, the clip
// holding the first samples.
TEST_F(MicrophoneTest, OneShotRecordingStopsWhenFull) {
  auto clip = recorder().Start("", false, 1, 8000);
  ASSERT_TRUE(clip);
  mic_->Feed(Numbered(12000, 0.2f));
  Frames(30);
  EXPECT_TRUE(recorder().IsRecording(""));
  EXPECT_EQ(recorder().GetPosition(""), 4000);
  Frames(31);
  EXPECT_FALSE(recorder().IsRecording(""));
  EXPECT_EQ(recorder().GetPosition(""), 0);
  EXPECT_EQ(mic_->openStreams(), 0);
  std::vector<float> all(8000);
  clip->GetData(all, 0);
  EXPECT_EQ(all, Numbered(8000, 0.2f));
}

// End stops the recording and closes the input; the clip keeps what it holds.
TEST_F(MicrophoneTest, EndStopsAndKeepsTheClip) {
  auto clip = recorder().Start("Scripted Microphone", true, 2, 10000);
  mic_->Feed(std::vector<float>(500, 0.3f));
  Frames(6);
  EXPECT_EQ(mic_->openStreams(), 1);
  recorder().End("");
  EXPECT_FALSE(recorder().IsRecording(""));
  EXPECT_EQ(recorder().GetPosition(""), 0);
  EXPECT_EQ(mic_->openStreams(), 0);
  Frames(6);
  EXPECT_FLOAT_EQ(clip->data()[499], 0.3f);
  EXPECT_EQ(clip->data()[500], 0.0f);
}

// Starting again while recording begins a fresh clip at position 0.
TEST_F(MicrophoneTest, StartingAgainRestarts) {
  auto first = recorder().Start("", true, 2, 10000);
  Frames(6);
  auto second = recorder().Start("", true, 2, 10000);
  ASSERT_TRUE(second);
  EXPECT_NE(first, second);
  EXPECT_EQ(recorder().GetPosition(""), 0);
  EXPECT_EQ(mic_->openStreams(), 1);
}

// Without a microphone, with a refused or unknown one, or with a bad request: no clip, a warning,
// nothing recording, position 0; the game goes on.
TEST_F(MicrophoneTest, MissingOrRefusedMicrophoneRecordsNothing) {
  struct Case {
    const char* what;
    std::function<void()> setup;
    std::string device;
    int seconds, frequency;
  };
  const Case cases[] = {
      {"no device", [&] { mic_->SetDeviceNames({}); }, "", 20, 10000},
      {"refused", [&] { mic_->SetRefused(true); }, "", 20, 10000},
      {"unknown name", [] {}, "Headset", 20, 10000},
      {"no length", [] {}, "", 0, 10000},
      {"rate too low", [] {}, "", 20, 10},
  };
  for (const Case& c : cases) {
    mic_->SetDeviceNames({"Scripted Microphone"});
    mic_->SetRefused(false);
    c.setup();
    LogCapture log;
    EXPECT_FALSE(recorder().Start(c.device, true, c.seconds, c.frequency)) << c.what;
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Microphone")) << c.what;
    EXPECT_FALSE(recorder().IsRecording(c.device)) << c.what;
    EXPECT_EQ(recorder().GetPosition(c.device), 0) << c.what;
    Frames(2);
  }
  AudioEngine without(nullptr, nullptr);
  LogCapture log;
  EXPECT_TRUE(without.microphone().devices().empty());
  EXPECT_FALSE(without.microphone().Start("", true, 20, 10000));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "no microphone"));
}
