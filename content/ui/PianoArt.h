#pragma once
// The piano game's pictures, drawn by code once a process: a dark wooden header with an orange
// felt strip, ivory and ebony keys (each also pressed, lit warm orange), the round buttons of
// sustain and the three instruments (piano, harp, music box), the back button, the coin pill and
// the slider's thumb. The GUI stretches each over the rectangle the keyboard gives it.

#include "engine/ui/draw/UiTexture.h"

namespace content {

struct PianoArt {
  engine::UiTexture header;
  engine::UiTexture whiteKey, whiteKeyDown, blackKey, blackKeyDown;
  engine::UiTexture sustainOn, sustainOff;
  // instrument[n][0] chosen, instrument[n][1] not chosen, for instruments 1 to 3.
  engine::UiTexture instrument[3][2];
  engine::UiTexture back, coinBackground, coin, thumb;

  static const PianoArt& Get();
};

}  // namespace content
