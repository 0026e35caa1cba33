#pragma once
// The talk-back on a breed model: while the player looks at the pet close up, it keeps the
// microphone recording into a looping 20 s clip, measures the newest samples, learns a threshold
// from the recent peaks, listens once the level rises above it (keeping the half second before
// the rise), stops after a stretch of quiet or at the length limit, cuts the heard span out of
// the loop and replays it through its own playback source, then listens again once the replay
// has died away. How high the replayed voice sounds is the playback source's pitch (content).
//
// States change only through SetRepeatState (currentState's setter): leaving Listen or Speak
// runs their exits; Stop accepts nothing but Restart; Restart is stored as Idle.
//
// The HUD's microphone switch is honoured: while "GameData_IsRecording" is 1 nothing is
// recorded or heard; turning it on again in Idle brings the microphone back.

#include <array>
#include <memory>

#include "Pet/PetTalkBack.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class PetControl;

class RepeatStateMachine : public engine::Behaviour, public PetTalkBack {
 public:
  using RepeatStates = PetTalkBack::RepeatStates;

  float _RecLowLimit = 0.1f;  // floor of every recorded peak, hence of the threshold
  float _RecCurrent = 0.1f;   // the current threshold
  int ArrayIndex = 0;         // last written slot of _RecArray
  float ArrayTime = 0;        // seconds in the current peak window
  float MaxAvgVol = 0.1f;     // peak of the current window
  std::array<float, 5> _RecArray{0.1f, 0.1f, 0.1f, 0.1f, 0.1f};
  int _Mic_Rec_Freq = 10000;
  int _Mic_Max_Rec_Sec = 15;  // length limit of one heard span
  float _Had_Rec_Secs = 0;
  float _Had_Ply_Secs = 0;
  float _AvgVol = 0;  // the latest level: the loudest absolute sample, 0..1
  float _AvgVol_Duration = 1;
  float _AvgVol_DurationStart = 0.8f;  // quiet time that ends listening
  engine::Ref<engine::AudioSource> AudioSouceListen;  // holds the microphone's looping clip
  engine::Ref<engine::AudioSource> AudioSoucePlay;    // plays the replay
  engine::Ref<PetControl> PetCol;
  RepeatStates state = RepeatStates::Pause;
  RepeatStates beforeState = RepeatStates::Pause;  // the state when the app was paused
  std::array<float, 256> m_dataForCalAvgVol{};
  float IdleStartTime = 0;
  int m_rec_start_pos = 0;
  int m_rec_end_pos = 0;
  std::array<float, 64> spectrum{};
  bool IsPaused = false;
  bool IsActive = false;

  static constexpr int kClipSeconds = 20;
  static constexpr float kQuietSpectrum = 0.01f;

  // ---- the state property ----
  RepeatStates currentState() const { return state; }
  // The transition function.
  void SetcurrentState(RepeatStates v);
  RepeatStates GetRepeatState() const override { return state; }
  void SetRepeatState(RepeatStates v) override { SetcurrentState(v); }

  // ---- lifecycle ----
  // The scene's pet, for the poses.
  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;

  // ---- the states ----
  void Enter_Idle();
  void Update_Idle();
  void Enter_Listen();
  void Update_Listen();
  void Exit_Listen();
  engine::Routine Enter_Speak();
  void Update_Speak();
  void Exit_Speak();
  void Enter_PlayAction();
  void Update_PlayAction();
  void Enter_Pause();
  void Enter_Stop();

  // The level of the newest 256 samples; with `setCurrent` the threshold is learned too.
  void CalAvgVol(bool setCurrent);
  // The reset of the idle entry and the pause: sources stopped, the looping recording started
  // when it is not running.
  void StopReset();
  // The stop on disable and app pause: Pause without its entry, then the stop's work.
  void StopRecord();
  // The sum of the quiet test's bins (0..3 and 60..63) of what the pet itself plays now: its
  // replay and the shared effect source, the room music left out.
  float PetOutputSpectrumSum();

  static bool HasMicPermission();
  static bool HasMicrophone();
  static bool IsMicRecording();
  // The HUD's switch has turned the microphone off.
  static bool IsMicSwitchedOff();

 private:
  void StartLoopRecording();
  void EndRecording();
  void SetListenPose(bool on);
  void SetSpeakPose(bool on);
  bool PetCanSpeak() const;

  float speakSeconds_ = 0;      // frame time spent in Speak
  bool replayStarted_ = false;  // the replay source has been seen playing
  bool switchedOff_ = false;    // the recording was ended by the HUD's switch
};
