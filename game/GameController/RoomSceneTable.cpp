/*
 * Maps room ids to scene names in one switch and searches it backwards by trying ids from 1 until
 * IsRoom fails, so a new room needs both extended.
 */
#include "GameController/RoomSceneTable.h"

std::string RoomSceneTable::GetSavedRoomScene(int id) {
  std::string scene = GetRoomScene(id);
  return scene.empty() ? "IndoorScene" : scene;
}

int RoomSceneTable::GetRoomId(const std::string& scene) {
  for (int id = 1; IsRoom(id); ++id)
    if (GetRoomScene(id) == scene) return id;
  return 0;
}

std::string RoomSceneTable::GetRoomScene(int id) {
  switch (id) {
    case 1: return "IndoorScene";
    case 2: return "KitchenScene";
    case 3: return "OutDoorScene";
    case 4: return "BathRoomScene";
    case 5: return "BedRoomScene";
    default: return {};
  }
}
