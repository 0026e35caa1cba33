#pragma once

namespace content {

// Registers every synthesised clip by its resource path.
void RegisterSounds();

}  // namespace content
