/*
 * Runs the talk-back as a state machine: SetcurrentState runs the exits and entries of a change,
 * Update the work of the current state. The clip on AudioSouceListen links the steps:
 * StartLoopRecording puts it there, CalAvgVol measures it, and Enter_Speak cuts the span from
 * m_rec_start_pos to m_rec_end_pos out of it for AudioSoucePlay. Idle leads to Listen, Listen to
 * Speak and Speak back to Idle, while a pet that cannot speak sends Listen to PlayAction.
 * StopRecord writes the state without the setter, so no exit runs there.
 */
#include "VocarySystem/RepeatStateMachine.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "GameManager/AudioManager.h"
#include "GameManager/GameSaveManager.h"
#include "Pet/PetControl.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSpectrum.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Microphone.h"
#include "engine/core/Log.h"
#include "engine/device/Permission.h"
#include "engine/time/Time.h"

using engine::Log;
using engine::Microphone;
using engine::Time;

namespace {

// Enter_Speak is started and stopped under this one name; with two different names Exit_Speak
// could not cancel a waiting replay.
constexpr const char* kSpeakRoutine = "Enter_Speak";
constexpr const char* kMic = "";  // the first microphone

float Now() { return static_cast<float>(Time::time()); }

}  // namespace

// ---- the state property ----

void RepeatStateMachine::SetcurrentState(RepeatStates v) {
  if (v == state) return;
  // Exits run before the new state's entry: Exit_Listen stores the span's end, which Enter_Speak
  // then reads.
  if (state == RepeatStates::Listen) Exit_Listen();
  if (state == RepeatStates::Speak) Exit_Speak();
  if (state == RepeatStates::Stop) {
    if (v != RepeatStates::Restart) return;
    state = RepeatStates::Idle;
    Enter_Idle();
    return;
  }
  if (v == RepeatStates::Restart) v = RepeatStates::Idle;
  // Stored before the entry runs, because an entry may change the state again: Enter_Idle goes on
  // to Pause when the microphone permission is missing.
  state = v;
  switch (v) {
    case RepeatStates::Idle: Enter_Idle(); break;
    case RepeatStates::Listen: Enter_Listen(); break;
    case RepeatStates::Speak: StartRoutine(kSpeakRoutine, Enter_Speak()); break;
    case RepeatStates::PlayAction: Enter_PlayAction(); break;
    case RepeatStates::Pause: Enter_Pause(); break;
    case RepeatStates::Stop: Enter_Stop(); break;
    case RepeatStates::Restart: break;
  }
}

// ---- lifecycle ----

void RepeatStateMachine::Start() { PetCol = PetControl::Instance.get(); }

void RepeatStateMachine::Update() {
  // The HUD's switch ends a running recording at once; a span being heard is dropped.
  if (IsMicRecording() && IsMicSwitchedOff()) {
    EndRecording();
    switchedOff_ = true;
    if (state == RepeatStates::Listen) SetcurrentState(RepeatStates::Idle);
  }
  switch (state) {
    case RepeatStates::Idle: Update_Idle(); break;
    case RepeatStates::Listen: Update_Listen(); break;
    case RepeatStates::Speak: Update_Speak(); break;
    case RepeatStates::PlayAction: Update_PlayAction(); break;
    default: break;
  }
}

// Only the flag is set here. OnDisable left the state at Pause, which Update does not leave, so
// the talk-back waits for a SetcurrentState call.
void RepeatStateMachine::OnEnable() { IsActive = true; }

void RepeatStateMachine::OnDisable() {
  Log::Info("RepeatStateMachine disabled");
  IsActive = false;
  StopRecord();
}

void RepeatStateMachine::OnApplicationPause(bool paused) {
  if (paused) {
    if (!IsActive) return;
    IsPaused = true;
    // Must be read before StopRecord, which overwrites the state with Pause.
    beforeState = state;
    StopRecord();
  } else if (IsPaused && IsActive) {
    Log::Info(" ======= Exit Pause");
    IsPaused = false;
    // A talk-back that was running resumes in Idle, not in its old state, since StopRecord ended
    // the recording and dropped both clips.
    if (beforeState != RepeatStates::Pause && beforeState != RepeatStates::Stop) SetcurrentState(RepeatStates::Idle);
  }
}

// ---- Idle ----

void RepeatStateMachine::Enter_Idle() {
  SetListenPose(false);
  SetSpeakPose(false);
  if (!HasMicPermission()) {
    SetcurrentState(RepeatStates::Pause);
    return;
  }
  StopReset();
  // Starts the half second in which CalAvgVol(true) measures nothing.
  IdleStartTime = Now();
}

void RepeatStateMachine::Update_Idle() {
  if (!HasMicPermission()) return;
  if (!IsMicRecording()) {
    // The switch was turned on again while waiting: listen again without leaving the close-up.
    if (switchedOff_ && !IsMicSwitchedOff()) {
      StopReset();
      IdleStartTime = Now();
    }
    return;
  }
  CalAvgVol(true);
  m_rec_start_pos = Microphone::GetPosition(kMic);
  // Strictly greater, so a level that only equals the threshold does not start listening.
  if (_AvgVol > _RecCurrent) SetcurrentState(RepeatStates::Listen);
}

// ---- Listen ----

void RepeatStateMachine::Enter_Listen() {
  SetListenPose(true);
  _Had_Rec_Secs = 0;
  _AvgVol = 0;
  _AvgVol_Duration = _AvgVol_DurationStart;
  if (AudioSoucePlay && AudioSoucePlay->isPlaying()) AudioSoucePlay->Stop();
  if (IsMicRecording()) {
    // Half a second is 5000 samples at 10000 Hz. A negative start lies before the loop's beginning
    // and is moved to its end: position 2000 gives -3000, which in a 200000-sample loop becomes
    // 197000.
    int start = Microphone::GetPosition(kMic) - _Mic_Rec_Freq / 2;
    if (start < 0) {
      const engine::AudioClip* loop = AudioSouceListen ? AudioSouceListen->clip().get() : nullptr;
      start += loop ? loop->samples() : _Mic_Rec_Freq * kClipSeconds;
    }
    m_rec_start_pos = start;
    // The half second kept from before the rise counts towards the heard length, and so towards
    // the length limit and the replay's cut.
    _Had_Rec_Secs = 0.5f;
  } else {
    if (HasMicPermission() && HasMicrophone() && !IsMicSwitchedOff()) {
      auto clip = Microphone::Start(kMic, false, kClipSeconds, _Mic_Rec_Freq);
      if (AudioSouceListen) AudioSouceListen->SetClip(clip);
    }
    m_rec_start_pos = 0;
    m_rec_end_pos = 0;
  }
}

void RepeatStateMachine::Update_Listen() {
  if (!PetCanSpeak()) {
    SetcurrentState(RepeatStates::PlayAction);
    return;
  }
  // The threshold stays fixed while listening, but the peaks still go into _RecArray and count
  // when Idle next averages them.
  CalAvgVol(false);
  const float dt = Time::deltaTime();
  _Had_Rec_Secs += dt;
  // Each level at or above the threshold refills the countdown, so only 0.8 s of unbroken quiet
  // ends the span.
  if (_AvgVol >= _RecCurrent)
    _AvgVol_Duration = _AvgVol_DurationStart;
  else
    _AvgVol_Duration -= dt;
  // With a 15 s limit the span ends at about 14.4 s, well inside the 20 s loop, so its start has
  // not been overwritten yet.
  if (_AvgVol_Duration <= 0 || _Had_Rec_Secs + 0.6f >= static_cast<float>(_Mic_Max_Rec_Sec))
    SetcurrentState(RepeatStates::Speak);
}

void RepeatStateMachine::Exit_Listen() {
  m_rec_end_pos = Microphone::GetPosition(kMic);
  SetListenPose(false);
}

// ---- Speak ----

engine::Routine RepeatStateMachine::Enter_Speak() {
  SetSpeakPose(true);
  _Had_Ply_Secs = 0;
  _AvgVol = 0;
  speakSeconds_ = 0;
  replayStarted_ = false;
  if (AudioSouceListen) {
    AudioSouceListen->Stop();
    AudioSouceListen->SetLoop(false);
    AudioSouceListen->SetMute(false);
  }
  // A Ref of its own, tested again after the waits below, since the source may be gone by then.
  engine::Ref<engine::AudioSource> play = AudioSoucePlay;
  if (play) play->SetClip(nullptr);
  std::shared_ptr<engine::AudioClip> loop = AudioSouceListen ? AudioSouceListen->clip() : nullptr;
  if (IsMicRecording() && loop && play) {
    // The replay clip is made at the recording's own rate, so the voice keeps its speed.
    const int total = loop->samples();
    const int channels = loop->channels();
    // This clip is as long as the loop and only its front is overwritten with the span. Older
    // sound follows the span, which is why Update_Speak stops the source by time.
    auto copy = engine::AudioClip::FromSamples("audio", loop->data(), channels, _Mic_Rec_Freq);
    play->SetClip(copy);
    const int start = std::clamp(m_rec_start_pos, 0, total - 1);
    const int end = std::clamp(m_rec_end_pos, 0, total);
    // Negative when the recording passed the loop's end: start 197000 and end 60000 give -137000,
    // so the replay is a tail of 3000 frames followed by a head of 60000.
    const int length = end - start;
    if (length >= 0) {
      std::vector<float> span(static_cast<size_t>(length) * static_cast<size_t>(channels));
      if (!span.empty()) {
        copy->GetData(span, start);
        copy->SetData(span, 0);
      }
      play->Play();
    } else {
      // The span wraps around the loop's end: its tail comes first, then its head.
      std::vector<float> tail(static_cast<size_t>(total - start) * static_cast<size_t>(channels));
      copy->GetData(tail, start);
      co_await engine::WaitForSeconds{0.1f};
      std::vector<float> head(static_cast<size_t>(end) * static_cast<size_t>(channels));
      if (!head.empty()) copy->GetData(head, 0);
      co_await engine::WaitForSeconds{0.1f};
      tail.insert(tail.end(), head.begin(), head.end());
      copy->SetData(tail, 0);
      co_await engine::WaitForSeconds{0.1f};
      if (play) play->Play();
    }
  } else if (play) {
    play->Play();
  }
}

void RepeatStateMachine::Update_Speak() {
  const float dt = Time::deltaTime();
  speakSeconds_ += dt;
  if (AudioSoucePlay && AudioSoucePlay->isPlaying()) replayStarted_ = true;
  // Drops the last third of the quiet time that ended the span: 3 s heard with 0.8 s of quiet
  // gives a cut at about 2.73 s.
  const float cut = _Had_Rec_Secs - _AvgVol_DurationStart / 3;
  if (_Had_Ply_Secs < cut) {
    _Had_Ply_Secs = AudioSoucePlay ? AudioSoucePlay->time() : 0.0f;
    // A replay that never starts must not hold the pet in its speaking pose.
    if (!replayStarted_ && speakSeconds_ > _Had_Rec_Secs + 1) SetcurrentState(RepeatStates::Idle);
    return;
  }
  if (AudioSoucePlay && AudioSoucePlay->isPlaying()) AudioSoucePlay->Stop();
  // Up to the cut this value follows the source's playback time; from here it counts frame time,
  // as the source is stopped. It only grows now, so the branch above is not entered again.
  _Had_Ply_Secs += dt;
  // One more second passes before the quiet test, so with a cut at 2.73 s the earliest return to
  // Idle is at about 3.73 s.
  if (_Had_Ply_Secs - 1 >= cut) {
    float sum = PetOutputSpectrumSum();
    if (sum < kQuietSpectrum) SetcurrentState(RepeatStates::Idle);
  }
}

void RepeatStateMachine::Exit_Speak() {
  // A replay still waiting to start (the wrapping span) must not play after the pet moved on.
  StopRoutine(kSpeakRoutine);
  SetSpeakPose(false);
  _AvgVol = 0;
}

// ---- PlayAction, Pause, Stop ----

void RepeatStateMachine::Enter_PlayAction() {
  // The microphone is left recording, so the return to Idle normally finds the loop still running.
  SetListenPose(false);
  SetSpeakPose(false);
  if (AudioSoucePlay) AudioSoucePlay->Stop();
}

void RepeatStateMachine::Update_PlayAction() {
  if (PetCol && PetCol->IsCanSpeak()) SetcurrentState(RepeatStates::Idle);
}

void RepeatStateMachine::Enter_Pause() { StopReset(); }

void RepeatStateMachine::Enter_Stop() {
  // StopRecord comes here without Exit_Speak, so a replay still in its waits has to be cancelled
  // here.
  StopAllRoutines();
  if (AudioSouceListen) {
    AudioSouceListen->Stop();
    AudioSouceListen->SetClip(nullptr);
  }
  if (AudioSoucePlay) {
    AudioSoucePlay->Stop();
    AudioSoucePlay->SetClip(nullptr);
  }
  if (HasMicPermission() && HasMicrophone() && IsMicRecording()) EndRecording();
}

void RepeatStateMachine::StopReset() {
  _AvgVol = 0;
  if (AudioSoucePlay) {
    AudioSoucePlay->Stop();
    AudioSoucePlay->SetClip(nullptr);
  }
  // The source is stopped but keeps its clip, from which CalAvgVol reads the microphone's samples.
  if (AudioSouceListen) AudioSouceListen->Stop();
  if (HasMicPermission() && HasMicrophone() && !IsMicRecording()) {
    if (IsMicSwitchedOff()) {
      // Lets Update_Idle start the loop once the switch is on again.
      switchedOff_ = true;
      return;
    }
    switchedOff_ = false;
    StartLoopRecording();
  }
}

void RepeatStateMachine::StopRecord() {
  // Stored as Pause rather than Stop, because the setter would refuse the later change to Idle
  // from Stop.
  state = RepeatStates::Pause;
  Enter_Stop();
}

// ---- the level ----

void RepeatStateMachine::CalAvgVol(bool setCurrent) {
  // Right after the idle entry _AvgVol stays at the 0 set by StopReset, so neither listening nor
  // learning starts yet.
  if (setCurrent && Now() - IdleStartTime < 0.5f) return;
  const int p = Microphone::GetPosition(kMic);
  // The window is the 256 samples before the write position, about 26 ms at 10000 Hz. Near the
  // loop's start it is shorter: position 150 gives -106, so reading begins at 0 and 150 samples
  // count.
  const int a = p - static_cast<int>(m_dataForCalAvgVol.size());
  const engine::AudioClip* loop = AudioSouceListen ? AudioSouceListen->clip().get() : nullptr;
  if (HasMicrophone() && loop) loop->GetData(m_dataForCalAvgVol, std::max(a, 0));
  const int valid = a < 0 ? p : static_cast<int>(m_dataForCalAvgVol.size());
  // With 100 samples or fewer the previous level is kept.
  if (valid <= 100) return;
  float level = 0;
  for (int i = 0; i < valid; ++i) level = std::max(level, std::abs(m_dataForCalAvgVol[static_cast<size_t>(i)]));
  _AvgVol = level;

  if (ArrayTime < 0.5f) {
    ArrayTime += Time::deltaTime();
    if (_AvgVol >= _RecLowLimit && _AvgVol > MaxAvgVol) MaxAvgVol = _AvgVol;
  } else {
    // Each slot holds the peak of about half a second, and after the last slot the first is
    // overwritten, so the threshold covers roughly 2.5 s. Peaks of 0.1, 0.1, 0.1, 0.1 and 0.6
    // average to 0.18.
    ArrayIndex = ArrayIndex >= static_cast<int>(_RecArray.size()) - 1 ? 0 : ArrayIndex + 1;
    _RecArray[static_cast<size_t>(ArrayIndex)] = MaxAvgVol;
    ArrayTime = 0;
    MaxAvgVol = _RecLowLimit;
    if (setCurrent) {
      float sum = 0;
      for (float v : _RecArray) sum += v;
      _RecCurrent = sum / static_cast<float>(_RecArray.size());
    }
  }
}

float RepeatStateMachine::PetOutputSpectrumSum() {
  // The listener's spectrum would hold the room music, which never dies away; what must be quiet
  // before the microphone is trusted again is what the pet itself sounds. Each source's newest
  // 128 output samples are taken from its clip up to its position, as the mixer plays them.
  std::array<float, 128> window{};
  engine::AudioSystem* system = engine::AudioSystem::Current();
  const double outputRate = system ? system->mixer().sampleRate() : 48000.0;
  auto addSource = [&](const engine::AudioSource* src) {
    if (!src || !src->isPlaying() || src->mute()) return;
    const engine::AudioClip* clip = src->clip().get();
    if (!clip || clip->samples() <= 0) return;
    const int channels = clip->channels();
    const float gain = src->volume() * engine::AudioListener::volume();
    // One output sample of the mixer is this many frames of the clip.
    const double step = src->pitch() * clip->frequency() / outputRate;
    const double at = src->timeSamples();
    const auto& data = clip->data();
    for (size_t i = 0; i < window.size(); ++i) {
      double pos = at - static_cast<double>(window.size() - i) * step;
      if (pos < 0) {
        // Before its beginning a clip that does not loop adds silence; a looping one continues
        // from its end.
        if (!src->loop()) continue;
        pos += clip->samples();
      }
      const size_t frame = static_cast<size_t>(pos) % static_cast<size_t>(clip->samples());
      // Only the first channel is taken, and the sources add up in one window.
      window[i] += data[frame * static_cast<size_t>(channels)] * gain;
    }
  };
  addSource(AudioSoucePlay.get());
  if (AudioManager* audio = AudioManager::instance.get()) addSource(audio->soundSource.get());
  engine::AudioSpectrum::Compute(window, spectrum);
  float sum = 0;
  for (int k = 0; k < 4; ++k) sum += spectrum[static_cast<size_t>(k)];
  for (int k = 60; k < 64; ++k) sum += spectrum[static_cast<size_t>(k)];
  return sum;
}

// ---- the microphone ----

bool RepeatStateMachine::HasMicPermission() {
  return engine::Permission::HasUserAuthorizedPermission(engine::Permission::Microphone);
}

bool RepeatStateMachine::HasMicrophone() { return !Microphone::devices().empty(); }

bool RepeatStateMachine::IsMicRecording() { return Microphone::IsRecording(kMic); }

bool RepeatStateMachine::IsMicSwitchedOff() {
  GameSaveManager* save = GameSaveManager::Instance();
  // The saved flag reads the other way round: true means switched off. Without a save manager the
  // microphone counts as on.
  return save && save->GetIsRecording();
}

void RepeatStateMachine::StartLoopRecording() {
  Log::Info("Start Record");
  auto clip = Microphone::Start(kMic, true, kClipSeconds, _Mic_Rec_Freq);
  if (AudioSouceListen) AudioSouceListen->SetClip(clip);
}

void RepeatStateMachine::EndRecording() {
  Log::Info("End Record");
  Microphone::End(kMic);
}

// ---- the pet ----

void RepeatStateMachine::SetListenPose(bool on) {
  if (PetCol) PetCol->SetListenState(on);
}

void RepeatStateMachine::SetSpeakPose(bool on) {
  if (PetCol) PetCol->SetSpeakState(on);
}

bool RepeatStateMachine::PetCanSpeak() const {
  if (PetControl* pet = PetCol.get()) return pet->IsCanSpeak();
  // Without a pet, a silent shared effect source decides instead.
  AudioManager* audio = AudioManager::instance.get();
  return !(audio && audio->soundSource && audio->soundSource->isPlaying());
}
