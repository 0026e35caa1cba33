#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "game/VocarySystem/TalkBackFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Time.h"

namespace gametest {
namespace {

using engine::LogLevel;
using engine::Microphone;

constexpr int kFrameSamples = 167;  // samples the microphone delivers in one 1/60 s frame
constexpr int kSlack = 2 * kFrameSamples + 256;

std::vector<float> Range(const engine::AudioClip& clip, int from, int count) {
  std::vector<float> out(static_cast<size_t>(count));
  if (count > 0) clip.GetData(out, from);
  return out;
}

// A spoken burst after silence is heard from half a second before its rise, cut from the loop and
// replayed through the pet's own source a little higher; the pet then listens again and hears the
// next burst, all with the room music playing.
TEST_F(TalkBackTest, HearsCutsAndReplaysABurstThenListensAgain) {
  Open();
  ASSERT_TRUE(music_->isPlaying());
  EXPECT_EQ(talk_->currentState(), States::Pause);
  EXPECT_FALSE(Microphone::IsRecording(""));  // nothing listens before the close-up
  pet_->Enter_Interactive();
  EXPECT_EQ(talk_->currentState(), States::Idle);
  ASSERT_TRUE(Microphone::IsRecording(""));
  EXPECT_TRUE(h().Log().Contains(LogLevel::Info, "Start Record"));

  Feed(Silence(1.5));
  Feed(Voice(1.0));
  Feed(Silence(8));
  ASSERT_TRUE(RunUntilState(States::Listen, 3));
  EXPECT_TRUE(Listening());
  const int start = talk_->m_rec_start_pos;
  EXPECT_NEAR(start, 15000 - kRate / 2, kSlack);

  ASSERT_TRUE(RunUntilState(States::Speak, 3));
  EXPECT_FALSE(Listening());
  EXPECT_TRUE(Speaking());
  const int end = talk_->m_rec_end_pos;
  EXPECT_NEAR(end, 25000 + 8000, kSlack);  // after 0.8 s of quiet
  EXPECT_NEAR(talk_->_Had_Rec_Secs, static_cast<float>(end - start) / kRate, 0.05f);

  engine::AudioSource* play = talk_->AudioSoucePlay.get();
  ASSERT_TRUE(play->isPlaying());
  EXPECT_FLOAT_EQ(play->pitch(), content::kPetVoicePitch);
  const engine::AudioClip& replay = *play->clip();
  const engine::AudioClip& loop = *talk_->AudioSouceListen->clip();
  EXPECT_EQ(replay.name(), "audio");
  EXPECT_EQ(replay.frequency(), kRate);
  EXPECT_EQ(replay.samples(), loop.samples());
  EXPECT_EQ(Range(replay, 0, end - start), Range(loop, start, end - start));
  const int rise = FirstLoud(loop);
  EXPECT_EQ(FirstLoud(replay), rise - start);
  EXPECT_GE(FirstLoud(replay), kRate / 2 - kSlack);

  // The pet's voice is what the quiet test hears, the music is not.
  ASSERT_TRUE(h().RunUntil([&] { return play->time() > 0.8f; }, 2));
  EXPECT_GT(talk_->PetOutputSpectrumSum(), RepeatStateMachine::kQuietSpectrum);

  // The replay stops a third of the quiet time before the span's end, and listening resumes at
  // least a second later.
  ASSERT_TRUE(h().RunUntil([&] { return !play->isPlaying(); }, 5));
  const float cut = talk_->_Had_Rec_Secs - talk_->_AvgVol_DurationStart / 3;
  EXPECT_GE(talk_->_Had_Ply_Secs, cut);
  EXPECT_LT(talk_->_Had_Ply_Secs, cut + 0.1f);
  const double stopped = engine::Time::time();
  EXPECT_EQ(talk_->currentState(), States::Speak);
  ASSERT_TRUE(RunUntilState(States::Idle, 3));
  EXPECT_GE(engine::Time::time() - stopped, 0.95);
  EXPECT_FALSE(Speaking());
  EXPECT_TRUE(Microphone::IsRecording(""));

  Feed(Voice(0.7));
  Feed(Silence(3));
  ASSERT_TRUE(RunUntilState(States::Listen, 10));
  ASSERT_TRUE(RunUntilState(States::Speak, 3));
  EXPECT_TRUE(play->isPlaying());
  EXPECT_GT(FirstLoud(*play->clip()), 0);
}

// A span that crosses the end of the looping clip is replayed 0.3 s later, its tail (before the
// loop's end) first and then its head.
TEST_F(TalkBackTest, ASpanAcrossTheLoopsEndIsJoinedInOrder) {
  Open();
  pet_->Enter_Interactive();
  Feed(Silence(19.2));
  Feed(Voice(1.0));
  Feed(Silence(5));
  ASSERT_TRUE(RunUntilState(States::Listen, 22));
  const int start = talk_->m_rec_start_pos;
  EXPECT_NEAR(start, 192000 - kRate / 2, kSlack);
  ASSERT_TRUE(RunUntilState(States::Speak, 3));
  const int end = talk_->m_rec_end_pos;
  EXPECT_NEAR(end, 10000, kSlack);  // 21.0 s, wrapped
  ASSERT_LT(end, start);

  engine::AudioSource* play = talk_->AudioSoucePlay.get();
  const double entered = engine::Time::time();
  EXPECT_FALSE(play->isPlaying());
  ASSERT_TRUE(h().RunUntil([&] { return play->isPlaying(); }, 1));
  EXPECT_NEAR(engine::Time::time() - entered, 0.3, 1.5 / 60);

  const engine::AudioClip& replay = *play->clip();
  const engine::AudioClip& loop = *talk_->AudioSouceListen->clip();
  const int tail = loop.samples() - start;
  EXPECT_EQ(Range(replay, 0, tail), Range(loop, start, tail));
  EXPECT_EQ(Range(replay, tail, end), Range(loop, 0, end));
  EXPECT_EQ(FirstLoud(replay), FirstLoud(loop, start) - start);
  ASSERT_TRUE(RunUntilState(States::Idle, 5));
}

// A tap on the pet while the wrapped replay still waits to start: the pet's own sound plays and
// the stale replay never does.
TEST_F(TalkBackTest, AWaitingReplayDoesNotPlayAfterThePetMovedOn) {
  Open();
  pet_->Enter_Interactive();
  Feed(Silence(19.2));
  Feed(Voice(1.0));
  Feed(Silence(3));
  ASSERT_TRUE(RunUntilState(States::Speak, 25));
  ASSERT_LT(talk_->m_rec_end_pos, talk_->m_rec_start_pos);
  h().Step(3);
  hooks_->gameObject()->SendMessage("HappyAudio");
  EXPECT_EQ(talk_->currentState(), States::PlayAction);
  EXPECT_TRUE(effects_->isPlaying());
  for (int i = 0; i < 30; ++i) {
    h().Step();
    EXPECT_FALSE(talk_->AudioSoucePlay->isPlaying()) << "frame " << i;
  }
}

// A voice that goes on: listening ends when the span reaches 14.4 s (0.6 s short of the limit).
TEST_F(TalkBackTest, ListeningEndsAtTheLengthLimit) {
  Open();
  pet_->Enter_Interactive();
  Feed(Silence(1));
  Feed(Voice(20));
  ASSERT_TRUE(RunUntilState(States::Listen, 3));
  const double began = engine::Time::time();
  ASSERT_TRUE(RunUntilState(States::Speak, 16));
  EXPECT_NEAR(talk_->_Had_Rec_Secs, 14.4f, 1.5f / 60);
  EXPECT_NEAR(engine::Time::time() - began, 13.9, 1.5 / 60);
  EXPECT_NEAR(talk_->m_rec_end_pos - talk_->m_rec_start_pos, 144000, kSlack);
  EXPECT_TRUE(talk_->AudioSoucePlay->isPlaying());
}

// A replay source that never plays (switched off on the model) does not hold the pet in its
// speaking pose: the state ends once the recorded length plus a second has passed.
TEST_F(TalkBackTest, ASpeakWhoseReplayNeverPlaysStillEnds) {
  Open();
  pet_->Enter_Interactive();
  Feed(Silence(1));
  Feed(Voice(1.5));
  Feed(Silence(3));
  ASSERT_TRUE(RunUntilState(States::Listen, 3));
  talk_->AudioSoucePlay->SetEnabled(false);
  ASSERT_TRUE(RunUntilState(States::Speak, 4));
  const double entered = engine::Time::time();
  const float recorded = talk_->_Had_Rec_Secs;
  ASSERT_GT(recorded, 2.0f);
  EXPECT_FALSE(talk_->AudioSoucePlay->isPlaying());
  ASSERT_TRUE(RunUntilState(States::Idle, recorded + 2));
  EXPECT_NEAR(engine::Time::time() - entered, recorded + 1, 2.0 / 60);
  EXPECT_FALSE(Speaking());
}

// Sleep pauses the talk-back in the middle of a replay: the replay stops and nothing is heard
// until the close-up opens again; leaving the close-up stops the microphone, after which only a
// restart is accepted.
TEST_F(TalkBackTest, PausedBySleepRestartedByTheCloseUpStoppedOnLeaving) {
  Open();
  pet_->Enter_Interactive();
  Feed(Silence(1));
  Feed(Voice(0.6));
  Feed(Silence(1.5));
  ASSERT_TRUE(RunUntilState(States::Speak, 5));
  ASSERT_TRUE(talk_->AudioSoucePlay->isPlaying());

  pet_->Enter_Sleep();
  EXPECT_EQ(talk_->currentState(), States::Pause);
  EXPECT_FALSE(talk_->AudioSoucePlay->isPlaying());
  EXPECT_FALSE(Speaking());
  EXPECT_FALSE(Listening());
  EXPECT_TRUE(Microphone::IsRecording(""));  // the microphone may keep running
  Feed(Voice(0.6));
  Feed(Silence(3));
  h().Advance(4);
  EXPECT_EQ(talk_->currentState(), States::Pause);
  pet_->SetRepeatState();  // a tap's request does nothing while paused
  EXPECT_EQ(talk_->currentState(), States::Pause);

  pet_->Exit_Sleep();  // wakes into the close-up
  EXPECT_EQ(talk_->currentState(), States::Idle);
  Feed(Voice(0.6));
  Feed(Silence(2));
  ASSERT_TRUE(RunUntilState(States::Listen, 3));

  pet_->Exit_Interactive();
  EXPECT_EQ(talk_->currentState(), States::Stop);
  EXPECT_FALSE(Microphone::IsRecording(""));
  EXPECT_TRUE(h().Log().Contains(LogLevel::Info, "End Record"));
  EXPECT_FALSE(talk_->AudioSouceListen->clip());
  for (States s : {States::Idle, States::Listen, States::Speak, States::PlayAction, States::Pause}) {
    talk_->SetcurrentState(s);
    EXPECT_EQ(talk_->currentState(), States::Stop) << static_cast<int>(s);
  }
  talk_->SetcurrentState(States::Restart);
  EXPECT_EQ(talk_->currentState(), States::Idle);
  EXPECT_TRUE(Microphone::IsRecording(""));
}

// The app paused while listening ends the recording; on return the recording starts again
// through Idle. Paused while the talk-back was paused, it stays paused.
TEST_F(TalkBackTest, AppPauseStopsAndResumeListensAgain) {
  Open();
  pet_->Enter_Interactive();
  Feed(Silence(1));
  Feed(Voice(2));
  ASSERT_TRUE(RunUntilState(States::Listen, 3));
  h().world().ApplicationPause(true);
  EXPECT_TRUE(talk_->IsPaused);
  EXPECT_EQ(talk_->beforeState, States::Listen);
  EXPECT_EQ(talk_->currentState(), States::Pause);
  EXPECT_FALSE(Microphone::IsRecording(""));
  h().world().ApplicationPause(false);
  EXPECT_TRUE(h().Log().Contains(LogLevel::Info, " ======= Exit Pause"));
  EXPECT_FALSE(talk_->IsPaused);
  EXPECT_EQ(talk_->currentState(), States::Idle);
  EXPECT_TRUE(Microphone::IsRecording(""));

  pet_->Enter_Sleep();
  h().world().ApplicationPause(true);
  h().world().ApplicationPause(false);
  EXPECT_EQ(talk_->currentState(), States::Pause);
  EXPECT_FALSE(Microphone::IsRecording(""));
}

// Without the permission, without a microphone or with one that refuses to open: nothing is
// recorded, nothing is heard, and the close-up goes on.
TEST_F(TalkBackTest, NoPermissionOrNoMicrophoneRecordsNothing) {
  struct Case {
    const char* what;
    std::function<void()> setup;
    States expected;
  };
  const Case cases[] = {
      {"permission refused",
       [this] { permissions_->SetGranted(engine::Permission::Microphone, false); }, States::Pause},
      {"no microphone", [this] { Mic().SetDeviceNames({}); }, States::Idle},
      {"microphone refuses to open", [this] { Mic().SetRefused(true); }, States::Idle},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    Open();
    c.setup();
    pet_->Enter_Interactive();
    EXPECT_EQ(talk_->currentState(), c.expected);
    Feed(Silence(1));
    Feed(Voice(1));
    h().Advance(3);
    EXPECT_EQ(talk_->currentState(), c.expected);
    EXPECT_FALSE(Microphone::IsRecording(""));
    EXPECT_EQ(Mic().openStreams(), 0);
    EXPECT_FALSE(Listening());
    EXPECT_EQ(pet_->CurrentState, PetControl::PetState::Interactive);
  }
}

// The HUD's microphone switch: while "GameData_IsRecording" is 1 nothing is recorded; turning it
// off in the middle of listening ends the recording; turning it on again listens again.
TEST_F(TalkBackTest, TheHudSwitchKeepsTheMicrophoneOff) {
  Open();
  engine::Prefs::SetInt("GameData_IsRecording", 1);
  pet_->Enter_Interactive();
  EXPECT_EQ(talk_->currentState(), States::Idle);
  EXPECT_FALSE(Microphone::IsRecording(""));
  Feed(Voice(1));
  h().Advance(2);
  EXPECT_EQ(talk_->currentState(), States::Idle);
  EXPECT_EQ(Mic().openStreams(), 0);

  engine::Prefs::SetInt("GameData_IsRecording", 0);
  h().Step();
  EXPECT_TRUE(Microphone::IsRecording(""));
  Feed(Silence(1));
  Feed(Voice(2));
  ASSERT_TRUE(RunUntilState(States::Listen, 3));
  engine::Prefs::SetInt("GameData_IsRecording", 1);
  h().Step();
  EXPECT_FALSE(Microphone::IsRecording(""));
  EXPECT_EQ(talk_->currentState(), States::Idle);
  EXPECT_FALSE(Listening());
  h().Advance(2);
  EXPECT_EQ(talk_->currentState(), States::Idle);
}

// Each sound hook plays its own clip on the shared effect source; during the close-up the
// talk-back waits for the sound and listens again once it has ended; outside the close-up or
// while paused it is left alone.
TEST_F(TalkBackTest, SoundHooksPlayTheirClipsAndMakeTheTalkBackWait) {
  Open();
  struct Case {
    const char* hook;
    std::shared_ptr<engine::AudioClip> GLSoundControl::*clip;
  };
  const Case cases[] = {
      {"HappyAudio", &GLSoundControl::HappyCAudio}, {"HappyAudio2", &GLSoundControl::HappyDAudio},
      {"IdleAudio", &GLSoundControl::IdleDAudio},   {"IdleAudio2", &GLSoundControl::IdleEAudio},
      {"IdleEatAudio", &GLSoundControl::EatAudio},
  };
  pet_->Enter_Interactive();
  Feed(Voice(20));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hook);
    ASSERT_TRUE(RunUntilState(States::Listen, 3));
    EXPECT_TRUE(Listening());
    hooks_->gameObject()->SendMessage(c.hook);
    ASSERT_TRUE(hooks_->*c.clip);
    EXPECT_EQ(effects_->clip(), hooks_->*c.clip);
    EXPECT_TRUE(effects_->isPlaying());
    EXPECT_EQ(talk_->currentState(), States::PlayAction);
    EXPECT_FALSE(Listening());
    h().Step();
    EXPECT_EQ(talk_->currentState(), States::PlayAction);
    ASSERT_TRUE(RunUntilState(States::Idle, 2));
    EXPECT_FALSE(effects_->isPlaying());
  }

  pet_->Enter_Sleep();
  hooks_->IdleAudio();
  EXPECT_EQ(talk_->currentState(), States::Pause);
  pet_->Exit_Sleep();
  pet_->CurrentState = PetControl::PetState::Idle;  // out of the close-up
  hooks_->HappyAudio();
  EXPECT_EQ(talk_->currentState(), States::Idle);
  EXPECT_TRUE(effects_->isPlaying());
}

// The threshold: in silence it stays at its floor 0.1; after a loud voice it becomes the mean of
// the last five half-second peaks, learned only while waiting.
TEST_F(TalkBackTest, TheThresholdIsLearnedFromRecentPeaksWhileIdle) {
  Open();
  pet_->Enter_Interactive();
  Feed(Silence(4));
  h().Advance(4);
  EXPECT_FLOAT_EQ(talk_->_RecCurrent, 0.1f);
  for (float v : talk_->_RecArray) EXPECT_FLOAT_EQ(v, 0.1f);

  Feed(Voice(3, 0.6f));
  Feed(Silence(6));
  ASSERT_TRUE(RunUntilState(States::Listen, 2));
  h().Advance(2);
  EXPECT_FLOAT_EQ(talk_->_RecCurrent, 0.1f);  // not while listening
  EXPECT_GT(*std::max_element(talk_->_RecArray.begin(), talk_->_RecArray.end()), 0.3f);
  ASSERT_TRUE(RunUntilState(States::Idle, 6));
  h().Advance(1.2);
  const float mean = std::accumulate(talk_->_RecArray.begin(), talk_->_RecArray.end(), 0.0f) / 5;
  EXPECT_GT(talk_->_RecCurrent, 0.1f);
  EXPECT_NEAR(talk_->_RecCurrent, mean, 1e-5f);
}

// What the quiet test's threshold 0.01 means on the spectrum's scale: the room music alone keeps
// the listener's bins 0-3 and 60-63 far above it (so a listener-wide test would never let the
// pet listen again), silence reads 0, and the pet's own measure leaves the music out.
TEST_F(TalkBackTest, QuietTestCalibration) {
  Open();
  h().Advance(1);
  std::array<float, 64> bins{};
  auto listenerSum = [&] {
    engine::AudioListener::GetSpectrumData(bins, 0);
    float sum = 0;
    for (int k : {0, 1, 2, 3, 60, 61, 62, 63}) sum += bins[static_cast<size_t>(k)];
    return sum;
  };
  float loudest = 0;
  for (int i = 0; i < 60; ++i) {
    h().Step();
    loudest = std::max(loudest, listenerSum());
  }
  EXPECT_GT(loudest, 10 * RepeatStateMachine::kQuietSpectrum);
  EXPECT_LT(talk_->PetOutputSpectrumSum(), RepeatStateMachine::kQuietSpectrum);
  music_->Stop();
  h().Step(2);
  EXPECT_EQ(listenerSum(), 0.0f);

  // For the pet's voice alone, its own measure reads what the listener reads.
  auto whisper = engine::AudioClip::FromSamples("whisper", Voice(1, 0.0125f), 1, kRate);
  talk_->AudioSoucePlay->SetClip(whisper);
  talk_->AudioSoucePlay->Play();
  h().Step(3);
  EXPECT_NEAR(talk_->PetOutputSpectrumSum(), listenerSum(), 0.2f * listenerSum());
  EXPECT_GT(talk_->PetOutputSpectrumSum(), RepeatStateMachine::kQuietSpectrum);  // -38 dB is not quiet yet
}

}  // namespace
}  // namespace gametest
