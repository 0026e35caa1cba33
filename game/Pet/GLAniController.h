#pragma once
// Drives an animator by trigger names: each operation fires one named trigger (some pick one at
// random from a short list), plays a sound with a few of them, and keeps whether the character
// is in an idle pose, when listening through the microphone is allowed. PlayAnimation never
// fires the same trigger twice in a row. The controller that answers the names is content; the
// game itself only sends the character back to its default idle (at the first frame, and from
// GLAniLillteGameControl).

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class AudioClip;
}  // namespace engine

class GLAniController : public engine::Behaviour {
 public:
  engine::Ref<engine::Animator> gameobj_animtor;
  bool _IsPlayAnimationIdle = false;
  const std::vector<std::string> wantsleep_idle{"SleepIdleA", "SleepIdleB", "SleepIdleC"};
  const std::vector<std::string> sleep_idle{"Sleep"};
  const std::string tosleep = "ToSleep";
  const std::string towakeup = "ToWakeUp";
  const std::vector<std::string> wanteat_idle{"EatIdleA", "EatIdleB", "EatIdleC"};
  const std::string eat = "Eat";
  const std::string to_eat = "ToEat";
  const std::string to_end_eat = "ToEndEat";
  const std::vector<std::string> wantpee_idle{"PeeIdleA", "PeeIdleB", "PeeIdleC"};
  const std::vector<std::string> pee{"Pee"};
  const std::string topee = "ToPee";
  const std::string toendpee = "ToEndPee";
  const std::vector<std::string> mic_Listen{"PetListen"};
  const std::vector<std::string> mic_Speak{"PetSpeak"};
  const std::string pet_move = "Run";
  const std::string pet_walk = "Walk";
  const std::string pet_tongue1 = "Tongue1";
  const std::string pet_tongue2 = "Tongue2";
  const std::string pet_getdown = "GetDown";
  const std::string pet_wink = "Wink";
  const std::string pet_topball = "TopBall";
  const std::string pet_happy = "Happy";
  std::string m_currentAniClip;  // the last trigger fired through PlayAnimation
  float current_sleep = 0;       // the animator's speed when that trigger was fired
  std::shared_ptr<engine::AudioClip> eat_audio;
  std::shared_ptr<engine::AudioClip> _audio_leep;
  std::shared_ptr<engine::AudioClip> _audio_towake;

  // ---- base operations ----
  // Fires the trigger unless it is empty, was the last one fired here, or there is no animator;
  // true when it fired.
  bool PlayAnimation(const std::string& clipName);
  // The same, and plays `clip` (when set) once the trigger has fired.
  bool PlayAnimation(const std::string& clipName, const std::shared_ptr<engine::AudioClip>& clip);
  // The last trigger fired here has led to a state that has played through at least once.
  bool IsAnimationPlaying() const;
  bool IsCanMic() const { return _IsPlayAnimationIdle; }
  void MResumeAnimation();
  void MStopAll();
  void MStartInteractiveAnimation(const std::string& ani_c);

  // ---- named operations ----
  void MStartIdleAnimation();
  void MStartIdleA();
  void MStartIdleWantHappy();
  void MStartIdleWantEat();
  void MStartIdleWantSleep();
  void MStartIdleWantPee();
  void MStartIdleSleep();
  void MStartToSleep();
  void MStartToWakeUp();
  void MStartEat();
  void MStartToEat();
  void MStartToEndEat();
  void MStartPee();
  void MStartToPee();
  void MStartToEndPee();
  void MStartMicListenAnimation();
  void MStartMicSpeakAnimation();
  void MStartMicNoneAnimation();
  void MStartMove();
  void MStartWalk();
  void MStartTongue1();
  void MStartTongue2();
  void MSartGetDown();
  void MStartWink();
  void MStartTopBall();
  void MStartHappy();

  void Start() override;

 private:
  // Fires an entry picked at random; nothing for an empty list.
  void PlayOneOf(const std::vector<std::string>& names, const std::shared_ptr<engine::AudioClip>& clip = nullptr);
  // Sets `trigger` directly unless the current or next state carries `tag`.
  void EnterIdle(const char* trigger, const char* tag);
  // A happy idle other than "A_idle" refuses the small gestures.
  bool RefusesGesture() const;
};
