#include "content/sounds/ToySounds.h"

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipRegistry.h"
#include "engine/audio/Synth.h"

namespace content {

using engine::Synth;
using engine::Waveform;

namespace {

using Clip = std::shared_ptr<engine::AudioClip>;

// A flick of the wrist: airy noise that swells with a faint rising whistle.
Clip FrisbeeShoot() {
  Synth s(0.45f, 22050);
  s.Noise(0, 0.35f, 0.5f, {0.08f, 0.1f, 0.6f, 0.12f}, 2200, 31);
  s.Glide(0.02f, 0.3f, 500, 900, 0.12f, Waveform::Sine, {0.06f, 0.1f, 0.6f, 0.1f});
  s.Normalize(0.5f);
  return s.ToClip("FrisbeeShoot");
}

// The disc spinning away: a soft wavering whirr that falls.
Clip FrisbeeDown() {
  Synth s(0.5f, 22050);
  s.Glide(0, 0.45f, 700, 420, 0.2f, Waveform::Triangle, {0.03f, 0.1f, 0.5f, 0.15f});
  s.Noise(0, 0.4f, 0.25f, {0.03f, 0.1f, 0.5f, 0.15f}, 1400, 32);
  s.Normalize(0.4f);
  return s.ToClip("FrisbeeDown");
}

// A rubber ball off a head: a short low boing.
Clip Bounce() {
  Synth s(0.25f, 22050);
  s.Glide(0, 0.16f, 260, 140, 0.7f, Waveform::Sine, {0.002f, 0.06f, 0.3f, 0.08f});
  s.Glide(0, 0.05f, 520, 300, 0.2f, Waveform::Triangle, {0.001f, 0.03f, 0, 0.03f});
  s.Normalize(0.6f);
  return s.ToClip("Bounce");
}

}  // namespace

void ToySounds::Register() {
  using engine::ClipRegistry;
  ClipRegistry::Register("Sounds/Toy/FrisbeeShoot", FrisbeeShoot);
  ClipRegistry::Register("Sounds/Toy/FrisbeeDown", FrisbeeDown);
  ClipRegistry::Register("Sounds/Toy/Bounce", Bounce);
}

}  // namespace content
