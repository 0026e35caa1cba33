#pragma once
// Pieces that several scenes hold alike.

#include "engine/core/Math.h"

namespace content {

// The scene's AudioManager, as the rooms and the little-game menu hold it: `music` looping on
// its "Music" source, the interface sounds on "Sound".
void MakeAudio(const char* music);
// "Main Camera" that only clears the screen to `background`, for scenes that are interface alone.
void MakeBackdropCamera(engine::Color background);

}  // namespace content
