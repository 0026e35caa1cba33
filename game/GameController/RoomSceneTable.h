#pragma once
// Room ids and their scenes: 1 "IndoorScene", 2 "KitchenScene", 3 "OutDoorScene",
// 4 "BathRoomScene", 5 "BedRoomScene". The dressing room's id 6 has no scene of its own here.

#include <string>

class RoomSceneTable {
 public:
  // The scene that shows a saved room id, for the screens that return to the saved room (the
  // loading screen, the camera view, the dressing room, the little-game menu). Never empty: an id
  // that names no room opens the living room.
  static std::string GetSavedRoomScene(int id);
  // The scene of a room id, or an empty name for an id outside 1 to 5 (the room change and the
  // little games' exit, which then load nothing).
  static std::string GetRoomScene(int id);
  // The room id whose scene is `scene`, or 0 when it is no room's.
  static int GetRoomId(const std::string& scene);
  // The id names one of the five rooms.
  static bool IsRoom(int id) { return id >= 1 && id <= 5; }
};
