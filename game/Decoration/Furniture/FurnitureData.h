#pragma once
// One dress item: its name (shown in the browser, and the stem of its saved flags), price, unlock
// level and the preset choice before the first start. A model item names a model template, a
// material item a material.
//
// Saved keys: "DressRoom" + name + "IsFirst" (1 once initialised), + "IsSelect" (1 chosen),
// + "IsBuy" (1 bought); the choice writes "PlayerHat", "PlayerGlasses", "PlayerEye", or
// "PlayerSkin" with "PlayerSkinName". Items with the same name share their flags.

#include <string>

#include "Decoration/Furniture/ImmediateReactions/ReplacFurnitureReaction.h"

class FurnitureData {
 public:
  using FurnitureType = ReplacFurnitureReaction::FurnitureType;

  virtual ~FurnitureData() = default;

  std::string furniture_name;
  // Handed to the spawner with a skin.
  bool furniture_is_mark = false;
  // The chosen item of its category (its first value is the preset).
  bool furniture_is_slelect = false;
  int furniture_price = 100;
  int furniture_unlocklevel = 0;
  FurnitureType type = FurnitureType::Bed;

  static constexpr const char* s_isfirst = "IsFirst";
  static constexpr const char* s_isselect = "IsSelect";
  static constexpr const char* s_isbuy = "IsBuy";

  // From the saved flags: the choice, the preset saved at the first start (a preset counts as
  // bought), the lock by the saved level (a free item is bought once unlocked).
  void SpecificInit();
  void Init(FurnitureType category) {
    type = category;
    SpecificInit();
  }

  const std::string& GetFurnitureName() const { return furniture_name; }
  bool GetFurnitreIsUnlock() const { return furniture_is_unlock; }
  int GetFurnitrePrice() const { return furniture_price; }
  bool GetFurnitreIsSelect();
  bool GetFurnitreIsBuy();
  void SetFurnitreIsSelect(bool select);
  void SetFurntureIsBuy(bool buy);
  // Saves the dress key of the item's category.
  void SetFurnitreState(const std::string& path);

  // The path the choice saves: the model or the material.
  virtual const std::string& Path() const = 0;

 private:
  std::string Key(const char* ending) const { return "DressRoom" + furniture_name + ending; }

  bool furniture_is_unlock = false;
  bool furniture_is_buy = false;
};

class FurnitureGameObjectData : public FurnitureData {
 public:
  std::string furniture_gameobj;  // the model template, without breed ending; "" for none
  const std::string& Path() const override { return furniture_gameobj; }
};

class FurnitureMetialData : public FurnitureData {
 public:
  std::string furniture_material;
  const std::string& Path() const override { return furniture_material; }
};
