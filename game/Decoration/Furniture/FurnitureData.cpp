/*
 * Keeps the state of a dress item in the preferences, under keys built from its name. SpecificInit
 * seeds or restores the choice and works out the lock; the getters read the store again and
 * refresh the cached fields, while the setters write both.
 */
#include "Decoration/Furniture/FurnitureData.h"

#include "GameManager/GameSaveManager.h"
#include "engine/storage/Prefs.h"

using engine::Prefs;

void FurnitureData::SpecificInit() {
  // The first-start flag decides which side wins: once it is set, the saved choice replaces the
  // preset.
  if (Prefs::GetInt(Key(s_isfirst), 0) != 0) {
    furniture_is_slelect = Prefs::GetInt(Key(s_isselect), 0) == 1;
  } else {
    Prefs::SetInt(Key(s_isfirst), 1);
    Prefs::SetInt(Key(s_isselect), furniture_is_slelect ? 1 : 0);
    if (furniture_is_slelect) Prefs::SetInt(Key(s_isbuy), 1);
  }
  GameSaveManager* save = GameSaveManager::Instance();
  const int level = save ? save->getCurrentLevel() : 1;
  furniture_is_unlock = level >= furniture_unlocklevel;
  // An item of price 0 with unlock level 3 becomes bought at the first preparation where the saved
  // level is 3 or more.
  if (furniture_is_unlock && furniture_price <= 0) Prefs::SetInt(Key(s_isbuy), 1);
}

bool FurnitureData::GetFurnitreIsSelect() {
  furniture_is_slelect = Prefs::GetInt(Key(s_isselect), 0) == 1;
  return furniture_is_slelect;
}

bool FurnitureData::GetFurnitreIsBuy() {
  furniture_is_buy = Prefs::GetInt(Key(s_isbuy), 0) == 1;
  return furniture_is_buy;
}

void FurnitureData::SetFurnitreIsSelect(bool select) {
  Prefs::SetInt(Key(s_isselect), select ? 1 : 0);
  furniture_is_slelect = select;
}

void FurnitureData::SetFurntureIsBuy(bool buy) {
  Prefs::SetInt(Key(s_isbuy), buy ? 1 : 0);
  furniture_is_buy = buy;
}

// Four categories have a dress key; for the others nothing is saved. A skin also saves its name
// beside its path.
void FurnitureData::SetFurnitreState(const std::string& path) {
  switch (type) {
    case FurnitureType::Hat: Prefs::SetString("PlayerHat", path); break;
    case FurnitureType::Eye: Prefs::SetString("PlayerEye", path); break;
    case FurnitureType::Glasses: Prefs::SetString("PlayerGlasses", path); break;
    case FurnitureType::Skin:
      Prefs::SetString("PlayerSkin", path);
      Prefs::SetString("PlayerSkinName", furniture_name);
      break;
    default: break;
  }
}
