/*
 * Turns named requests into animator triggers. Many operations set _IsPlayAnimationIdle and then
 * fire through PlayAnimation, which remembers the name in m_currentAniClip so that a repeat is
 * dropped. The default and happy idles take another path: EnterIdle asks the animator's own state
 * tags and leaves m_currentAniClip as it was.
 */
#include "Pet/GLAniController.h"

#include "GameManager/AudioManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"

// The speed is read before the trigger is set, so that MResumeAnimation can bring it back after
// MStopAll has set it to 0. A refused call changes neither the stored speed nor the name.
bool GLAniController::PlayAnimation(const std::string& clipName) {
  engine::Animator* animator = gameobj_animtor.get();
  if (clipName.empty() || clipName == m_currentAniClip || !animator) return false;
  current_sleep = animator->speed();
  animator->SetTrigger(clipName);
  m_currentAniClip = clipName;
  return true;
}

bool GLAniController::PlayAnimation(const std::string& clipName, const std::shared_ptr<engine::AudioClip>& clip) {
  // A dropped repeat is silent too: asking for Sleep twice in a row starts its sound once.
  if (!PlayAnimation(clipName)) return false;
  if (clip)
    if (AudioManager* audio = AudioManager::instance.get()) audio->PlaySound(clip, false);
  return true;
}

bool GLAniController::IsAnimationPlaying() const {
  engine::Animator* animator = gameobj_animtor.get();
  // normalizedTime counts passes through the state: 0.5 is halfway through the first, 1.25 a
  // quarter into the second. The result is therefore false during the first pass and true from its
  // end on.
  return !m_currentAniClip.empty() && animator && animator->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1;
}

void GLAniController::MResumeAnimation() {
  if (engine::Animator* animator = gameobj_animtor.get()) animator->SetSpeed(current_sleep);
}

void GLAniController::MStopAll() {
  if (engine::Animator* animator = gameobj_animtor.get()) animator->SetSpeed(0);
}

void GLAniController::MStartInteractiveAnimation(const std::string& ani_c) {
  _IsPlayAnimationIdle = false;
  PlayAnimation(ani_c);
}

void GLAniController::PlayOneOf(const std::vector<std::string>& names, const std::shared_ptr<engine::AudioClip>& clip) {
  if (names.empty()) return;
  // The upper bound has to be exclusive: three names need an index of 0, 1 or 2. Drawing the last
  // fired name again does nothing.
  PlayAnimation(names[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(names.size())))], clip);
}

void GLAniController::EnterIdle(const char* trigger, const char* tag) {
  engine::Animator* animator = gameobj_animtor.get();
  if (!animator) return;
  // The next state is tested as well because, during a blend into the idle, the current state may
  // still lack the tag; a caller asking each frame would then set the trigger again.
  if (animator->GetCurrentAnimatorStateInfo(0).IsTag(tag) || animator->GetNextAnimatorStateInfo(0).IsTag(tag)) return;
  animator->SetTrigger(trigger);
}

bool GLAniController::RefusesGesture() const {
  engine::Animator* animator = gameobj_animtor.get();
  if (!animator) return false;
  const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
  return state.IsTag("HappyIdle") && !state.IsName("A_idle");
}

void GLAniController::Start() { MStartIdleAnimation(); }

void GLAniController::MStartIdleAnimation() {
  _IsPlayAnimationIdle = true;
  EnterIdle("EnterDefaultIdle", "DefaultIdle");
}

void GLAniController::MStartIdleA() {
  // This reads the last fired name, not the animator's state, so it holds after the clip has
  // ended, until PlayAnimation fires another trigger.
  if (m_currentAniClip == pet_topball) return;
  MStartIdleAnimation();
}

void GLAniController::MStartIdleWantHappy() {
  _IsPlayAnimationIdle = true;
  EnterIdle("EnterHappyIdle", "HappyIdle");
}

void GLAniController::MStartIdleWantEat() {
  // The flag is set even when the trigger is then dropped as a repeat, so IsCanMic follows the
  // request.
  _IsPlayAnimationIdle = true;
  PlayOneOf(wanteat_idle);
}

void GLAniController::MStartIdleWantSleep() {
  _IsPlayAnimationIdle = true;
  PlayOneOf(wantsleep_idle);
}

void GLAniController::MStartIdleWantPee() {
  _IsPlayAnimationIdle = true;
  PlayOneOf(wantpee_idle);
}

void GLAniController::MStartIdleSleep() {
  _IsPlayAnimationIdle = false;
  PlayOneOf(sleep_idle, _audio_leep);
}

void GLAniController::MStartToSleep() {
  _IsPlayAnimationIdle = false;
  PlayAnimation(tosleep);
}

void GLAniController::MStartToWakeUp() {
  _IsPlayAnimationIdle = false;
  PlayAnimation(towakeup, _audio_towake);
}

void GLAniController::MStartEat() {
  _IsPlayAnimationIdle = false;
  PlayAnimation(eat);
}

void GLAniController::MStartToEat() {
  _IsPlayAnimationIdle = false;
  PlayAnimation(to_eat, eat_audio);
}

void GLAniController::MStartToEndEat() {
  _IsPlayAnimationIdle = false;
  PlayAnimation(to_end_eat);
}

void GLAniController::MStartPee() {
  _IsPlayAnimationIdle = false;
  PlayOneOf(pee);
}

void GLAniController::MStartToPee() {
  _IsPlayAnimationIdle = false;
  PlayAnimation(topee);
}

void GLAniController::MStartToEndPee() {
  _IsPlayAnimationIdle = false;
  PlayAnimation(toendpee);
}

void GLAniController::MStartMicListenAnimation() {
  _IsPlayAnimationIdle = true;
  if (!mic_Listen.empty()) PlayAnimation(mic_Listen.front());
}

void GLAniController::MStartMicSpeakAnimation() {
  _IsPlayAnimationIdle = true;
  if (!mic_Speak.empty()) PlayAnimation(mic_Speak.front());
}

void GLAniController::MStartMicNoneAnimation() { _IsPlayAnimationIdle = false; }

void GLAniController::MStartMove() {
  _IsPlayAnimationIdle = false;
  PlayAnimation(pet_move);
}

void GLAniController::MStartWalk() {
  _IsPlayAnimationIdle = false;
  PlayAnimation(pet_walk);
}

void GLAniController::MStartTongue1() {
  // Tested before the flag is cleared, so a refused gesture leaves IsCanMic as it was.
  if (RefusesGesture()) return;
  _IsPlayAnimationIdle = false;
  PlayAnimation(pet_tongue1);
}

void GLAniController::MStartTongue2() {
  _IsPlayAnimationIdle = false;
  PlayAnimation(pet_tongue2);
}

void GLAniController::MSartGetDown() {
  if (RefusesGesture()) return;
  _IsPlayAnimationIdle = false;
  PlayAnimation(pet_getdown);
}

void GLAniController::MStartWink() {
  if (RefusesGesture()) return;
  _IsPlayAnimationIdle = false;
  PlayAnimation(pet_wink);
}

void GLAniController::MStartTopBall() {
  _IsPlayAnimationIdle = false;
  PlayAnimation(pet_topball);
}

void GLAniController::MStartHappy() {
  _IsPlayAnimationIdle = false;
  PlayAnimation(pet_happy);
}
