#pragma once
// Scenes that show the HUD of each room over a plain backdrop in the room's colour, with the
// progress keepers and the advertising manager, for looking at the layout (screenshots):
// "HudPreview_IndoorScene", "HudPreview_KitchenScene", ... one per room scene name.

namespace content {

void RegisterHudPreviews();

}  // namespace content
