#pragma once
// The interface's own sounds, synthesised at start-up: the button click, the purchase chime
// and a short music loop for the rooms.

#include <memory>

namespace engine {
class AudioClip;
}

namespace content {

class InterfaceSounds {
 public:
  // A soft, short tick (about 40 ms).
  static std::shared_ptr<engine::AudioClip> ButtonClick();
  // Two bright bell notes, rising, ringing out in under a second.
  static std::shared_ptr<engine::AudioClip> PurchaseChime();
  // Four bars at 120 beats a minute (8 s) that loop seamlessly: plucked bass, soft chords and a
  // bell melody over C, A minor, F and G.
  static std::shared_ptr<engine::AudioClip> MusicLoop();
};

}  // namespace content
