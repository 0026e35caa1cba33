#pragma once
// One category of the dressing room: its items in browsing order and where they go on the pet.
// Prepared at its collection's first frame (each item's saved flags, then the saved choice put on
// the pet); run by its tab, it opens the scene's item browser on this category.
//
// Parents: entry 0 the attach point (the hat or glasses point, the skinned body, the first eye);
// for eyes entry 1 the second eye. The pet's spawner binds them and the breed endings of the hat
// and glasses models each time it puts a model on the stand.

#include <memory>
#include <string>
#include <vector>

#include "Decoration/Furniture/Abstracts/Reaction.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class FurnitureData;
class UIFurnitureInfo;

class ReplacFurnitureReaction : public Reaction {
 public:
  enum class FurnitureType {
    Bed = 0,
    Bedding = 1,
    Carpet = 2,
    Decoration = 3,
    Floor = 4,
    IceBox = 5,
    Light = 6,
    Painting = 7,
    Sofa = 8,
    Table = 9,
    Television = 10,
    Wallpaper = 11,
    Window = 12,
    DayNight = 13,
    Hat = 14,
    Eye = 15,
    Glasses = 16,
    Skin = 17,
  };

  std::vector<engine::Ref<engine::GameObject>> replacefurnitureparent;
  FurnitureType currentFurnitureType = FurnitureType::Hat;
  std::string AddHat;
  std::string AddGlasses;
  std::vector<std::shared_ptr<FurnitureData>> furnituredatas;
  // Paired materials: item i goes on parent 0 and item i + 4 on parent 1; only the first half of
  // the list is offered.
  bool is_outdoor = false;

  void SpecificInit() override;
  void ImmediateReaction() override;

  // Puts every chosen item on the pet again, in list order.
  void ShowSelecttagObj();
  // Puts item i on the pet (a preview; nothing is saved).
  void ShowCurrentTagObj(int i);
  // Makes item i the category's choice and saves its dress key.
  void SelectCurrentTag(int i);

  // The item at i, or none (with a log line) when i is out of the list.
  FurnitureData* Item(int i) const;
  // The number of items the browser offers.
  int OfferedCount() const;

 private:
  engine::Ref<UIFurnitureInfo> uifurnitureinfo;
};
