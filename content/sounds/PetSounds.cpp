/*
 * Synthesises the pet's sounds and registers them under "Sounds/Pet/" paths. Three recipes cover
 * them all: Voice for pitched calls, Puffs for noise alone and Pop for short falling blips.
 * Register binds each path to a function that runs a recipe with fixed numbers, and Load fetches a
 * clip by its path through the same registry. The recipes mix at 22050 samples a second and
 * normalise at the end, so their volume arguments set the balance within a clip more than its
 * final loudness.
 */
#include "content/sounds/PetSounds.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipRegistry.h"
#include "engine/audio/Synth.h"

namespace content {

using engine::SoundEnvelope;
using engine::Synth;
using engine::Waveform;

namespace {

// One dog voice: a pitched glide with a breathy noise on top; `count` repeats `gap` apart.
std::shared_ptr<engine::AudioClip> Voice(const char* name, float from, float to, float length, int count = 1,
                                         float gap = 0.2f, float breath = 0.25f, Waveform wave = Waveform::Saw) {
  // The last repeat starts at (count - 1) * gap, so the buffer runs to its end plus 0.1 s:
  // DoubleBark takes 0.2 + 0.14 + 0.1 = 0.44 s. A count below one would leave nothing to play.
  Synth s(static_cast<float>(count - 1) * gap + length + 0.1f, 22050);
  for (int i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) * gap;
    // Decay and release scale with the length, so a short yip and a long yawn keep the same shape.
    // The glide's 0.6 and the release's 0.4 add up to the whole length.
    const SoundEnvelope env{0.01f, length * 0.4f, 0.5f, length * 0.4f};
    s.Glide(t, length * 0.6f, from, to, 0.5f, wave, env);
    // A quiet sine at twice the pitch follows the same glide, an octave above the main voice.
    s.Glide(t, length * 0.6f, from * 2, to * 2, 0.15f, Waveform::Sine, env);
    // The seed changes with each repeat, so the breath noise is not identical from one bark to the
    // next.
    s.Noise(t, length * 0.5f, breath, {0.005f, length * 0.3f, 0.3f, length * 0.3f}, 2500, 7 + static_cast<uint32_t>(i));
  }
  s.Normalize(0.7f);
  return s.ToClip(name);
}

// Filtered noise bursts, count of them, gap apart. The buffer allows a full gap for every puff,
// the last included, so with a single puff the gap only adds silence at the end: Sigh lasts 0.5 +
// 0.6 + 0.05 = 1.15 s.
std::shared_ptr<engine::AudioClip> Puffs(const char* name, int count, float gap, float length, float cutoff,
                                         float volume = 0.6f) {
  Synth s(static_cast<float>(count) * gap + length + 0.05f, 22050);
  for (int i = 0; i < count; ++i)
    s.Noise(static_cast<float>(i) * gap, length, volume, {0.005f, length * 0.5f, 0.2f, length * 0.4f}, cutoff,
            3 + static_cast<uint32_t>(i));
  s.Normalize(0.6f);
  return s.ToClip(name);
}

// Each blip starts 200 Hz above the one before and falls to 300 Hz: DoublePop starts at 700, then
// at 900 Hz 0.08 s later.
std::shared_ptr<engine::AudioClip> Pop(const char* name, int count) {
  Synth s(0.08f * static_cast<float>(count) + 0.1f, 22050);
  for (int i = 0; i < count; ++i)
    s.Glide(0.08f * static_cast<float>(i), 0.03f, 700 + 200.0f * static_cast<float>(i), 300, 0.6f, Waveform::Sine,
            {0.002f, 0.03f, 0, 0.03f});
  s.Normalize(0.5f);
  return s.ToClip(name);
}

}  // namespace

// The path is the key that Load looks up, while the name inside each function only labels the
// clip, so the two must be kept in step by hand.
void PetSounds::Register() {
  using engine::ClipRegistry;
  ClipRegistry::Register("Sounds/Pet/Bark", [] { return Voice("Bark", 520, 380, 0.16f); });
  ClipRegistry::Register("Sounds/Pet/DoubleBark", [] { return Voice("DoubleBark", 560, 400, 0.14f, 2, 0.2f); });
  // The end pitch is above the start here, so the call rises, where Bark and DoubleBark fall.
  ClipRegistry::Register("Sounds/Pet/HappyBark", [] { return Voice("HappyBark", 600, 760, 0.14f, 2, 0.18f); });
  ClipRegistry::Register("Sounds/Pet/Woof", [] { return Voice("Woof", 300, 220, 0.2f, 1, 0.2f, 0.3f); });
  ClipRegistry::Register("Sounds/Pet/LowWoof", [] { return Voice("LowWoof", 240, 170, 0.24f, 1, 0.2f, 0.3f); });
  ClipRegistry::Register("Sounds/Pet/Yip", [] { return Voice("Yip", 820, 700, 0.08f, 1, 0.1f, 0.15f, Waveform::Triangle); });
  ClipRegistry::Register("Sounds/Pet/YipHigh", [] { return Voice("YipHigh", 980, 820, 0.08f, 1, 0.1f, 0.15f, Waveform::Triangle); });
  ClipRegistry::Register("Sounds/Pet/YipUp", [] { return Voice("YipUp", 600, 1100, 0.14f, 1, 0.1f, 0.15f, Waveform::Triangle); });
  // Four calls of 0.07 s start 0.09 s apart, which leaves 0.02 s between them so that they stay
  // distinct.
  ClipRegistry::Register("Sounds/Pet/Giggle", [] { return Voice("Giggle", 900, 760, 0.07f, 4, 0.09f, 0.1f, Waveform::Triangle); });
  // With a count of 1 the gap is multiplied by zero; it is given only to reach the breath and
  // waveform arguments after it.
  ClipRegistry::Register("Sounds/Pet/Whine", [] { return Voice("Whine", 700, 1000, 0.5f, 1, 0.2f, 0.05f, Waveform::Sine); });
  ClipRegistry::Register("Sounds/Pet/HappyWhine", [] { return Voice("HappyWhine", 650, 1150, 0.35f, 1, 0.2f, 0.05f, Waveform::Sine); });
  ClipRegistry::Register("Sounds/Pet/Sigh", [] { return Puffs("Sigh", 1, 0.5f, 0.6f, 900, 0.5f); });
  ClipRegistry::Register("Sounds/Pet/Yawn", [] { return Voice("Yawn", 420, 260, 0.7f, 1, 0.2f, 0.4f, Waveform::Sine); });
  ClipRegistry::Register("Sounds/Pet/Pant", [] { return Puffs("Pant", 4, 0.16f, 0.08f, 3000); });
  ClipRegistry::Register("Sounds/Pet/Crunch", [] { return Puffs("Crunch", 3, 0.12f, 0.05f, 6000, 0.8f); });
  ClipRegistry::Register("Sounds/Pet/Snore", [] { return Puffs("Snore", 1, 1.0f, 0.9f, 400, 0.6f); });
  ClipRegistry::Register("Sounds/Pet/Whoosh", [] { return Puffs("Whoosh", 1, 0.3f, 0.3f, 1800, 0.5f); });
  // The length is greater than the gap, so the second puff begins 0.05 s before the first has
  // ended and they blend.
  ClipRegistry::Register("Sounds/Pet/RollWhoosh", [] { return Puffs("RollWhoosh", 2, 0.2f, 0.25f, 1200, 0.5f); });
  ClipRegistry::Register("Sounds/Pet/Pop", [] { return Pop("Pop", 1); });
  ClipRegistry::Register("Sounds/Pet/DoublePop", [] { return Pop("DoublePop", 2); });
}

// The path is passed on unchanged, so callers give it in full, as in "Sounds/Pet/Bark".
std::shared_ptr<engine::AudioClip> PetSounds::Load(const std::string& path) { return engine::ClipRegistry::Load(path); }

}  // namespace content
