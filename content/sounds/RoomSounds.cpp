#include "content/sounds/RoomSounds.h"

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipRegistry.h"
#include "engine/audio/Synth.h"

namespace content {

using engine::SoundEnvelope;
using engine::Synth;
using engine::Waveform;

namespace {

using Clip = std::shared_ptr<engine::AudioClip>;

// A hinge that squeaks as it turns: a wavering glide with a little grit under it.
Clip DoorCreak() {
  Synth s(0.7f, 22050);
  s.Glide(0, 0.25f, 310, 420, 0.35f, Waveform::Saw, {0.03f, 0.1f, 0.6f, 0.08f});
  s.Glide(0.22f, 0.3f, 420, 290, 0.3f, Waveform::Saw, {0.02f, 0.1f, 0.6f, 0.1f});
  s.Noise(0, 0.55f, 0.06f, {0.02f, 0.1f, 0.5f, 0.1f}, 1500, 21);
  s.Normalize(0.55f);
  return s.ToClip("DoorCreak");
}

// A small switch: two clicks close together.
Clip LampClick() {
  Synth s(0.12f, 22050);
  s.Noise(0, 0.004f, 0.4f, {0.0005f, 0.004f, 0, 0.006f}, 5000, 3);
  s.Tone(0, 0.003f, 2400, 0.4f, Waveform::Triangle, {0.001f, 0.01f, 0, 0.01f});
  s.Noise(0.045f, 0.004f, 0.3f, {0.0005f, 0.004f, 0, 0.006f}, 4000, 4);
  s.Normalize(0.6f);
  return s.ToClip("LampClick");
}

// A soft, low thump into something padded.
Clip Cushion() {
  Synth s(0.3f, 22050);
  s.Glide(0, 0.06f, 140, 70, 0.7f, Waveform::Sine, {0.003f, 0.08f, 0, 0.12f});
  s.Noise(0, 0.05f, 0.2f, {0.002f, 0.05f, 0, 0.08f}, 600, 5);
  s.Normalize(0.6f);
  return s.ToClip("Cushion");
}

// A television's bright two-tone blip.
Clip TvBlip() {
  Synth s(0.3f, 22050);
  s.Tone(0, 0.06f, 1320, 0.3f, Waveform::Square, {0.002f, 0.02f, 0.6f, 0.02f});
  s.Tone(0.08f, 0.1f, 1760, 0.3f, Waveform::Square, {0.002f, 0.02f, 0.6f, 0.05f});
  s.Normalize(0.4f);
  return s.ToClip("TvBlip");
}

// Knuckles on wood: two hollow knocks.
Clip Knock() {
  Synth s(0.35f, 22050);
  for (int i = 0; i < 2; ++i) {
    const float at = 0.14f * static_cast<float>(i);
    s.Glide(at, 0.02f, 320, 180, 0.7f, Waveform::Triangle, {0.001f, 0.04f, 0, 0.05f});
    s.Noise(at, 0.01f, 0.3f, {0.0005f, 0.01f, 0, 0.02f}, 2500, 7 + i);
  }
  s.Normalize(0.65f);
  return s.ToClip("Knock");
}

// Leaves stirred by a hand: filtered noise that swells and fades.
Clip Rustle() {
  Synth s(0.4f, 22050);
  s.Noise(0, 0.3f, 0.5f, {0.06f, 0.1f, 0.6f, 0.1f}, 3500, 9);
  s.Noise(0.08f, 0.15f, 0.3f, {0.03f, 0.05f, 0.5f, 0.08f}, 6000, 10);
  s.Normalize(0.45f);
  return s.ToClip("Rustle");
}

// Water: a few bright drops falling in pitch.
Clip Splash() {
  Synth s(0.5f, 22050);
  const float drops[] = {1200, 900, 1500, 1050};
  for (int i = 0; i < 4; ++i)
    s.Glide(0.07f * static_cast<float>(i), 0.04f, drops[i], drops[i] * 0.5f, 0.4f, Waveform::Sine,
            {0.002f, 0.03f, 0, 0.04f});
  s.Noise(0, 0.25f, 0.12f, {0.01f, 0.1f, 0.3f, 0.1f}, 4000, 12);
  s.Normalize(0.55f);
  return s.ToClip("Splash");
}

// A fridge door: a dull clunk and its hum for a moment.
Clip Fridge() {
  Synth s(0.6f, 22050);
  s.Glide(0, 0.04f, 180, 90, 0.7f, Waveform::Triangle, {0.002f, 0.06f, 0, 0.08f});
  s.Tone(0.05f, 0.4f, 110, 0.12f, Waveform::Saw, {0.05f, 0.1f, 0.6f, 0.1f});
  s.Normalize(0.5f);
  return s.ToClip("Fridge");
}

// A pot on the boil: bubbles rising in pitch at uneven gaps.
Clip Bubbles() {
  Synth s(0.6f, 22050);
  const float at[] = {0, 0.07f, 0.16f, 0.21f, 0.33f, 0.41f};
  for (int i = 0; i < 6; ++i)
    s.Glide(at[i], 0.03f, 400 + 60.0f * static_cast<float>(i % 3), 900, 0.35f, Waveform::Sine,
            {0.002f, 0.02f, 0, 0.03f});
  s.Normalize(0.5f);
  return s.ToClip("Bubbles");
}

// A flush: a rush of noise falling from bright to low, with a gurgle.
Clip Flush() {
  Synth s(1.0f, 22050);
  s.Noise(0, 0.6f, 0.5f, {0.05f, 0.2f, 0.7f, 0.3f}, 2500, 14);
  s.Glide(0.3f, 0.4f, 500, 160, 0.15f, Waveform::Sine, {0.05f, 0.1f, 0.6f, 0.2f});
  s.Normalize(0.5f);
  return s.ToClip("Flush");
}

}  // namespace

void RoomSounds::Register() {
  using engine::ClipRegistry;
  ClipRegistry::Register("Sounds/Room/DoorCreak", DoorCreak);
  ClipRegistry::Register("Sounds/Room/LampClick", LampClick);
  ClipRegistry::Register("Sounds/Room/Cushion", Cushion);
  ClipRegistry::Register("Sounds/Room/TvBlip", TvBlip);
  ClipRegistry::Register("Sounds/Room/Knock", Knock);
  ClipRegistry::Register("Sounds/Room/Rustle", Rustle);
  ClipRegistry::Register("Sounds/Room/Splash", Splash);
  ClipRegistry::Register("Sounds/Room/Fridge", Fridge);
  ClipRegistry::Register("Sounds/Room/Bubbles", Bubbles);
  ClipRegistry::Register("Sounds/Room/Flush", Flush);
}

}  // namespace content
