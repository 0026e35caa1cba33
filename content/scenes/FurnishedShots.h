#pragma once
// The rooms furnished with bought items, for pictures of the game (scripts/screenshots): each
// indoor room with non-default choices in every group ("IndoorScene_Furnished",
// "KitchenScene_Furnished", "BathRoomScene_Furnished", "BedRoomScene_Furnished"), and the
// living room with its furniture shop open on a wall being previewed
// ("IndoorScene_FurnitureShop"). Each is the real room on a store written as a player who has
// bought and placed those items would have it.

namespace content {

void RegisterFurnishedShots();

}  // namespace content
