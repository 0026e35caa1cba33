#pragma once
// A small room for the talk-back: a camera with the listener, the room's sound component playing
// its music, and a dog whose model carries the talk-back as the breed models do, with an animator
// that has the "Listen" and "Speak" poses. The microphone is the scripted one; the microphone
// permission is granted unless a test says otherwise.

#include <cmath>
#include <memory>
#include <vector>

#include "GameManager/AudioManager.h"
#include "Pet/PetControl.h"
#include "VocarySystem/GLSoundControl.h"
#include "VocarySystem/RepeatStateMachine.h"
#include "content/prefabs/TalkBackPrefab.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipRegistry.h"
#include "engine/audio/Microphone.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/device/DeviceSystem.h"
#include "engine/device/Permission.h"
#include "engine/device/ScriptedPermissions.h"
#include "engine/platform/headless/ScriptedMicrophoneDevice.h"
#include "game/GameFixture.h"

namespace gametest {

using States = RepeatStateMachine::RepeatStates;

class TalkBackTest : public GameTest {
 protected:
  static constexpr int kRate = 10000;

  void SetUp() override {
    GameTest::SetUp();
    permissions_ = &engine::DeviceSystem::Get().Install(std::make_unique<engine::ScriptedPermissions>());
    permissions_->SetGranted(engine::Permission::Microphone, true);
    engine::SceneRegistry::Register("TalkBackRoom", [this] { Build(); });
  }

  // Builds the room and runs its first frame.
  void Open() {
    h().Load("TalkBackRoom");
    h().Step();
  }

  void Build() {
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->AddComponent<engine::AudioListener>();

    engine::GameObject* sound = engine::GameObject::Create("Sound");
    auto* manager = sound->AddComponent<AudioManager>();
    auto* music = engine::GameObject::Create("Music", sound->transform())->AddComponent<engine::AudioSource>();
    music->SetLoop(true);
    music->SetPlayOnAwake(false);
    auto* effects = engine::GameObject::Create("Effects", sound->transform())->AddComponent<engine::AudioSource>();
    effects->SetPlayOnAwake(false);
    manager->musicSource = music;
    manager->soundSource = effects;
    manager->musicList = {engine::ClipRegistry::Load("Sounds/MusicLoop")};

    engine::GameObject* dog = engine::GameObject::Create("Dog");
    engine::GameObject* body = engine::GameObject::Create("Body", dog->transform());
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddParameter("Listen", engine::AnimatorControllerParameterType::Bool);
    controller->AddParameter("Speak", engine::AnimatorControllerParameterType::Bool);
    body->AddComponent<engine::Animator>()->SetController(controller);
    auto* pet = dog->AddComponent<PetControl>();
    pet->CurrenScene = PetControl::SceneType::Dress;  // no first-frame walk or close-up of its own
    talk_ = content::AddTalkBack(*dog, body);
    pet_ = pet;
    hooks_ = body->GetComponent<GLSoundControl>();
    animator_ = body->GetComponent<engine::Animator>();
    music_ = music;
    effects_ = effects;
  }

  engine::ScriptedMicrophoneDevice& Mic() { return *engine::AudioSystem::Current()->scriptedMicrophone(); }

  // A voice-like burst: a 200 Hz tone with a little overtone, at `amplitude`.
  static std::vector<float> Voice(double seconds, float amplitude = 0.5f) {
    std::vector<float> v(static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < v.size(); ++i) {
      double t = static_cast<double>(i) / kRate;
      v[i] = amplitude * static_cast<float>(0.8 * std::sin(2 * M_PI * 200 * t) + 0.2 * std::sin(2 * M_PI * 600 * t));
    }
    return v;
  }
  static std::vector<float> Silence(double seconds) { return std::vector<float>(static_cast<size_t>(seconds * kRate), 0.0f); }
  void Feed(const std::vector<float>& samples) { Mic().Feed(samples); }

  // Steps until the talk-back is in `s`; false after `maxSeconds`.
  bool RunUntilState(States s, double maxSeconds = 30) {
    return h().RunUntil([&] { return talk_->currentState() == s; }, maxSeconds);
  }

  // The first sample of `clip` (from `from`) whose size reaches `level`; -1 when none.
  static int FirstLoud(const engine::AudioClip& clip, int from = 0, float level = 0.2f) {
    for (int i = from; i < clip.samples(); ++i)
      if (std::abs(clip.data()[static_cast<size_t>(i)]) >= level) return i;
    return -1;
  }

  bool Listening() const { return animator_->GetBool("Listen"); }
  bool Speaking() const { return animator_->GetBool("Speak"); }

  engine::ScriptedPermissions* permissions_ = nullptr;
  RepeatStateMachine* talk_ = nullptr;
  PetControl* pet_ = nullptr;
  GLSoundControl* hooks_ = nullptr;
  engine::Animator* animator_ = nullptr;
  engine::AudioSource* music_ = nullptr;
  engine::AudioSource* effects_ = nullptr;
};

}  // namespace gametest
