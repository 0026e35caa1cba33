#pragma once
// How the room's hotspots sound: a set clip replaces whatever the shared effect source played;
// an unset clip, or a scene without sound, plays nothing.

#include <memory>

namespace engine {
class AudioClip;
}

class HotspotSound {
 public:
  static void Play(const std::shared_ptr<engine::AudioClip>& clip);
};
