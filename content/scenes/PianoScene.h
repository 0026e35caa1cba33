#pragma once

namespace content {

// "PianoScene": the little-game frame (the back key pays 50 coins and returns to the room), the
// landscape turn, and the keyboard with its three synthesised instruments and its pictures.
void BuildPianoScene();

}  // namespace content
