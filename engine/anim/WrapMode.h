#pragma once
// How a clip or a curve carries on past its end.

namespace engine {

enum class WrapMode {
  Default,       // the player's own mode (a legacy Animation's wrapMode), else Once
  Once,          // plays to the end and stops (a curve holds its end value)
  Loop,          // starts again from the beginning
  PingPong,      // runs back and forth
  ClampForever,  // plays to the end and keeps playing the last frame
};

}  // namespace engine
