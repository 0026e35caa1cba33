/*
 * Gives a dog model its voice: two audio sources with the talk-back that uses them, and sound
 * hooks with five synthesised clips. Each clip function layers tones or noise bursts in a Synth,
 * normalizes the mix and turns it into a named clip. AddTalkBack puts it all together and
 * synthesises the five clips again on each call, so models do not share them.
 */
#include "content/prefabs/TalkBackPrefab.h"

#include "VocarySystem/GLSoundControl.h"
#include "VocarySystem/RepeatStateMachine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "engine/core/GameObject.h"

namespace content {

using engine::SoundEnvelope;
using engine::Synth;
using engine::Waveform;

namespace {

// A short bark: a falling buzzy tone with a breath of noise.
void Bark(Synth& s, float at, float fromHz, float toHz, float volume) {
  // The second glide runs an octave above the first at 0.3 of its volume, and the noise covers the
  // first 0.05 s of the 0.07 s tone. All three layers scale with volume, so their balance stays
  // the same at any level.
  s.Glide(at, 0.07f, fromHz, toHz, volume, Waveform::Saw, {0.004f, 0.04f, 0.5f, 0.05f});
  s.Glide(at, 0.07f, fromHz * 2, toHz * 2, volume * 0.3f, Waveform::Sine, {0.004f, 0.04f, 0.4f, 0.05f});
  s.Noise(at, 0.05f, volume * 0.25f, {0.002f, 0.03f, 0.2f, 0.04f}, 2500, 17);
}

std::shared_ptr<engine::AudioClip> IdleWhine() {
  Synth s(0.7f, 44100);
  s.Glide(0, 0.45f, 700, 1050, 0.5f, Waveform::Triangle, {0.05f, 0.1f, 0.7f, 0.2f});
  // Normalize comes after the last layer because it sets the level of the finished mix; a layer
  // added later would escape it.
  s.Normalize(0.6f);
  return s.ToClip("PetIdleD");
}

std::shared_ptr<engine::AudioClip> IdleHuff() {
  Synth s(0.4f, 44100);
  s.Noise(0, 0.12f, 0.5f, {0.01f, 0.08f, 0.3f, 0.15f}, 1200, 23);
  s.Noise(0.18f, 0.08f, 0.35f, {0.01f, 0.05f, 0.3f, 0.1f}, 1000, 29);
  s.Normalize(0.5f);
  return s.ToClip("PetIdleE");
}

std::shared_ptr<engine::AudioClip> HappyBarks() {
  Synth s(0.5f, 44100);
  Bark(s, 0, 620, 430, 0.6f);
  Bark(s, 0.2f, 660, 450, 0.6f);
  s.Normalize(0.7f);
  return s.ToClip("PetHappyC");
}

std::shared_ptr<engine::AudioClip> HappyYip() {
  Synth s(0.4f, 44100);
  s.Glide(0, 0.12f, 800, 1400, 0.6f, Waveform::Triangle, {0.005f, 0.05f, 0.6f, 0.08f});
  Bark(s, 0.16f, 900, 650, 0.4f);
  s.Normalize(0.7f);
  return s.ToClip("PetHappyD");
}

std::shared_ptr<engine::AudioClip> EatCrunch() {
  Synth s(0.6f, 44100);
  // The crunches start at 0, 0.13, 0.26 and 0.39 s, so the last 0.03 s burst ends at 0.42 s,
  // within the 0.6 s clip.
  for (int i = 0; i < 4; ++i)
    s.Noise(static_cast<float>(i) * 0.13f, 0.03f, 0.5f, {0.001f, 0.02f, 0.1f, 0.03f}, 5000, 31 + static_cast<uint32_t>(i));
  s.Normalize(0.6f);
  return s.ToClip("PetEat");
}

}  // namespace

RepeatStateMachine* AddTalkBack(engine::GameObject& model, engine::GameObject* animated) {
  engine::GameObject* listenObj = engine::GameObject::Create("TalkBackListen", model.transform());
  auto* listen = listenObj->AddComponent<engine::AudioSource>();
  listen->SetPlayOnAwake(false);
  listen->SetLoop(true);
  // Without the mute the player would hear the microphone's loop while it runs.
  listen->SetMute(true);
  engine::GameObject* playObj = engine::GameObject::Create("TalkBackPlay", model.transform());
  auto* play = playObj->AddComponent<engine::AudioSource>();
  play->SetPlayOnAwake(false);
  // At 1.35 a voice of 200 Hz comes back at 270 Hz.
  play->SetPitch(kPetVoicePitch);

  auto* talk = model.AddComponent<RepeatStateMachine>();
  talk->AudioSouceListen = listen;
  talk->AudioSoucePlay = play;

  auto* hooks = (animated ? animated : &model)->AddComponent<GLSoundControl>();
  hooks->IdleDAudio = IdleWhine();
  hooks->IdleEAudio = IdleHuff();
  hooks->HappyCAudio = HappyBarks();
  hooks->HappyDAudio = HappyYip();
  hooks->EatAudio = EatCrunch();
  return talk;
}

}  // namespace content
