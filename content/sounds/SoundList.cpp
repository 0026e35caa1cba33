/*
 * Fills the clip registry with the game's synthesised sounds, each stored under a path beside the
 * function that makes it. Three clips are registered here directly, and the other groups add their
 * own through their Register methods.
 */
#include "content/sounds/SoundList.h"

#include "content/sounds/GuitarSong.h"
#include "content/sounds/InterfaceSounds.h"
#include "content/sounds/PianoSounds.h"
#include "content/sounds/RoomSounds.h"
#include "content/sounds/ToySounds.h"
#include "engine/audio/ClipRegistry.h"

namespace content {

void RegisterSounds() {
  using engine::ClipRegistry;
  ClipRegistry::Register("Sounds/ButtonClick", InterfaceSounds::ButtonClick);
  ClipRegistry::Register("Sounds/PurchaseChime", InterfaceSounds::PurchaseChime);
  ClipRegistry::Register("Sounds/MusicLoop", InterfaceSounds::MusicLoop);
  RoomSounds::Register();
  PianoSounds::Register();
  ToySounds::Register();
  GuitarSong::Register();
}

}  // namespace content
