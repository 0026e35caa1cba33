#pragma once
// The HUD's own icons, in the "Hud" atlas (48 units, the interface atlas's look): "drop" (a
// water drop, the pee need) and "bathtub" (the bathroom's button).

namespace content {

// Registers the atlas once; later calls do nothing.
void RegisterHudArt();

}  // namespace content
