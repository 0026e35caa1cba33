/*
 * Asks the room's interface first, the UI camera only without one.
 */
#include "Pet/PetSceneLinks.h"

#include "engine/ui/UICamera.h"

bool PetSceneLinks::IsMouseOverUI() {
  if (RoomInterface* room = roomInterface.get()) return room->IsMouseOverUI();
  return engine::UICamera::IsPointerOverUI();
}
