#pragma once
// The menu panels' own pictures, in the "Panels" atlas (the interface atlas's look): "finger"
// (a pointing hand, the drag hint, its fingertip at the top centre).

namespace content {

inline constexpr const char* kPanelAtlas = "Panels";

// Registers the atlas once; later calls do nothing.
void RegisterPanelArt();

}  // namespace content
