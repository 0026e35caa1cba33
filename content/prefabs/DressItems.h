#pragma once
// The dressing room's items, category by category in browsing order, made fresh for each visit
// (their in-memory state is rebuilt from the saved flags at every start):
//   skins:   the default dog's coats, then the seven breeds by their names (a breed's name is
//            what chooses it); "Beige Skin" is the preset
//   hats:    "No Hat" (the preset), then the three hats, each in every breed's variant
//   glasses: "No Glasses" (the preset), then the two pairs
//   eyes:    the default dog's six eye colours; "Brown Eyes" (Eye/Eye_2) is the preset
// Every name is unique, since the saved flags are keyed by it.

#include <memory>
#include <vector>

#include "Decoration/Furniture/FurnitureData.h"

namespace content {

struct DressItems {
  std::vector<std::shared_ptr<FurnitureData>> skins, hats, glasses, eyes;
};

DressItems MakeDressItems();

}  // namespace content
