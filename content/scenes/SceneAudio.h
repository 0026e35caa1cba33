#pragma once
// The scene's AudioManager, as the rooms and the little-game menu hold it: `music` looping on
// its "Music" source, the interface sounds on "Sound".

namespace content {

void MakeAudio(const char* music);

}  // namespace content
