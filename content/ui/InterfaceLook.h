#pragma once
// The game's look, set once at start-up by content::Install: the "Interface" atlas drawn by
// InterfaceArt, the sprites and colours of UIFactory's pieces (orange buttons with white
// captions, chocolate labels, green bars, white fields) and the immediate-mode GUI's skin.

namespace content {

void InstallInterfaceLook();

}  // namespace content
