#pragma once
// What an animator tells about the state a layer plays (or fades into): a snapshot by value.
// normalizedTime counts clip lengths since the state was entered and keeps growing past 1,
// on loops and on clips that have ended alike; its fraction is the place in a looping clip.
// With no state (no controller, or no transition under way for the next state) the name and tag
// are empty and every test is false.

#include <string>
#include <string_view>

namespace engine {

struct AnimatorStateInfo {
  std::string name;
  std::string tag;
  std::string layerName;
  float normalizedTime = 0;
  float length = 0;           // seconds for one pass at the state's speed
  float speed = 1;            // the state's own speed
  float speedMultiplier = 1;  // from the state's speed parameter, 1 without one
  bool loop = false;

  // The state's name, or its full path "Layer.State".
  bool IsName(std::string_view nameOrPath) const;
  bool IsTag(std::string_view t) const { return !name.empty() && tag == t; }
};

}  // namespace engine
