#pragma once
// The game's application icon, drawn by code in the game's look: a warm orange rounded square
// with a soft shadow, and on it a cream dog's face with floppy chocolate ears. The build draws it
// into pethome.png (app/make_icon.cpp) for the desktop's launchers.

#include "engine/device/ImageData.h"

namespace content {

// A square RGBA picture `size` pixels across, rows from the top.
engine::ImageData DrawAppIcon(int size);

}  // namespace content
