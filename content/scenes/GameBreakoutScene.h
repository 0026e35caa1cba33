#pragma once
// The breakout game's scene, "GameBreakout": a paddle at the bottom of a walled field seen from
// above, a ball resting on the paddle, six rows of blocks (every other row falls away when hit,
// the gold ones drop a power-up and give a coin), the score header and the win and game-over
// panels.

namespace content {

void BuildGameBreakout();

}  // namespace content
