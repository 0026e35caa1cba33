/*
 * Fills the dressing room's four item lists from tables of name, path, price, unlock level and
 * preset flag. Make turns the rows of one table into shared items of one data class, in row order,
 * and MakeDressItems calls it once per category. Hats and glasses take their paths from
 * PetPrefabs, while skins and eyes spell theirs out and must match the material paths registered
 * there.
 */
#include "content/prefabs/DressItems.h"

#include <string>

#include "content/prefabs/PetPrefabs.h"

namespace content {
namespace {

struct Row {
  const char* name;
  const char* path;
  int price;
  int level;
  bool preset = false;
};

template <class Data>
std::vector<std::shared_ptr<FurnitureData>> Make(std::initializer_list<Row> rows) {
  std::vector<std::shared_ptr<FurnitureData>> out;
  for (const Row& row : rows) {
    auto item = std::make_shared<Data>();
    item->furniture_name = row.name;
    item->furniture_price = row.price;
    item->furniture_unlocklevel = row.level;
    item->furniture_is_slelect = row.preset;
    // Prefab items keep the path in furniture_gameobj, the other data class in furniture_material.
    // The choice is made at compile time, so Data needs only the field of its own branch.
    if constexpr (std::is_same_v<Data, FurnitureGameObjectData>) {
      item->furniture_gameobj = row.path;
    } else {
      item->furniture_material = row.path;
    }
    out.push_back(std::move(item));
  }
  return out;
}

}  // namespace

DressItems MakeDressItems() {
  DressItems items;
  // The breeds carry their own coats; their material is the beige the default dog falls back to.
  items.skins = Make<FurnitureMetialData>({
      {"Beige Skin", "Skin/Skin_13", 0, 1, true},
      {"Cream Skin", "Skin/Skin_2", 40, 1},
      {"Caramel Skin", "Skin/Skin_5", 60, 2},
      {"Grey Skin", "Skin/Skin_9", 80, 3},
      {"Pink Skin", "Skin/Skin_14", 120, 4},
      {"Akita", "Skin/Skin_13", 150, 2},
      {"Corgi", "Skin/Skin_13", 200, 3},
      {"Terrier", "Skin/Skin_13", 250, 4},
      {"Retriever", "Skin/Skin_13", 300, 5},
      {"Husky", "Skin/Skin_13", 350, 6},
      {"Shepherd", "Skin/Skin_13", 400, 7},
      {"Doberman", "Skin/Skin_13", 450, 8},
  });
  // Row holds bare pointers. These point into the static lists of PetPrefabs, so they outlive the
  // table; the indices 0 to 2 need three entries there.
  const std::vector<std::string>& hat = PetPrefabs::HatPaths();
  items.hats = Make<FurnitureGameObjectData>({
      {"No Hat", "", 0, 1, true},
      {"Party Hat", hat[0].c_str(), 60, 1},
      {"Propeller Cap", hat[1].c_str(), 120, 2},
      {"Top Hat", hat[2].c_str(), 200, 4},
  });
  const std::vector<std::string>& glasses = PetPrefabs::GlassesPaths();
  items.glasses = Make<FurnitureGameObjectData>({
      {"No Glasses", "", 0, 1, true},
      {"Round Glasses", glasses[0].c_str(), 80, 1},
      {"Sunglasses", glasses[1].c_str(), 150, 3},
  });
  items.eyes = Make<FurnitureMetialData>({
      {"Brown Eyes", "Eye/Eye_2", 0, 1, true},
      {"Dark Eyes", "Eye/Eye_1", 0, 1},
      {"Blue Eyes", "Eye/Eye_3", 50, 1},
      {"Green Eyes", "Eye/Eye_4", 50, 2},
      {"Violet Eyes", "Eye/Eye_5", 90, 3},
      {"Amber Eyes", "Eye/Eye_6", 90, 4},
  });
  return items;
}

}  // namespace content
