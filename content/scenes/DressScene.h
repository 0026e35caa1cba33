#pragma once
// "DressScene", the dressing room: the pet of the saved breed on a round stand before a soft
// backdrop, the four dress collections (skin first, so the model is put on the stand before any
// item goes on it), the interface of DressRoomBuilder, the kept controllers and the music.

namespace content {

void BuildDressScene();

}  // namespace content
