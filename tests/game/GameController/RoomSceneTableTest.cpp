#include <gtest/gtest.h>

#include <string>

#include "GameController/RoomSceneTable.h"

// A saved id opens its room, and any id that names no room the living room; the room change's
// lookup gives no scene for those ids instead.
TEST(RoomSceneTableTest, IdsToScenes) {
  struct Case {
    int id;
    const char* saved;
    const char* room;
  };
  const Case cases[] = {
      {1, "IndoorScene", "IndoorScene"},     {2, "KitchenScene", "KitchenScene"},
      {3, "OutDoorScene", "OutDoorScene"},   {4, "BathRoomScene", "BathRoomScene"},
      {5, "BedRoomScene", "BedRoomScene"},   {6, "IndoorScene", ""},
      {0, "IndoorScene", ""},                {7, "IndoorScene", ""},
      {-1, "IndoorScene", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RoomSceneTable::GetSavedRoomScene(c.id), c.saved) << c.id;
    EXPECT_EQ(RoomSceneTable::GetRoomScene(c.id), c.room) << c.id;
    EXPECT_EQ(RoomSceneTable::IsRoom(c.id), std::string(c.room).size() > 0) << c.id;
  }
}
