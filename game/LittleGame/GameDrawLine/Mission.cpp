/*
 * Sets a mission up from its object's name and its LevelsManager, then passes the title and colour
 * on to the widgets; if either source fails, it logs an error and stops there.
 */
#include "LittleGame/GameDrawLine/Mission.h"

#include <charconv>

#include "LittleGame/GameDrawLine/LevelsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/widgets/UISprite.h"

using namespace engine;

void Mission::InitMission() {
  const std::string& name = gameObject()->name;
  const size_t dash = name.find('-');
  const std::string number = dash == std::string::npos ? std::string() : name.substr(dash + 1);
  int id = -1;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), id);
  // Everything after the first dash has to be a number: "Mission-12" gives 12, but "Mission-12b"
  // leaves end short of the string's end and is refused, and a name without a dash leaves number
  // empty. ID then keeps its old value.
  if (number.empty() || error != std::errc() || end != number.data() + number.size()) {
    Log::Error("Invalid Mission Name");
    return;
  }
  ID = id;
  levelsManagerComponent = GetComponent<LevelsManager>();
  LevelsManager* levels = levelsManagerComponent.get();
  if (!levels) {
    Log::Error("Mission " + name + " has no LevelsManager");
    return;
  }
  // A title set in the scene is kept; otherwise 5 rows and 5 columns give "5x5".
  if (missionTitle.empty() || missionTitle == "New Mission")
    missionTitle = std::to_string(levels->numberOfRows) + "x" + std::to_string(levels->numberOfCols);
  Log::Info("Setting up Mission <b>" + missionTitle + "</b> of ID " + std::to_string(ID));
  rowsNumber = levels->numberOfRows;
  colsNumber = levels->numberOfCols;
  if (auto* graphic = GetComponent<UISprite>()) graphic->SetColor(missionColor);
  if (Transform* lock = transform()->Find("Lock"))
    if (auto* graphic = lock->gameObject()->GetComponent<UISprite>()) graphic->SetColor(missionColor);
  if (Transform* title = transform()->Find("Title"))
    if (auto* label = title->gameObject()->GetComponent<UILabel>()) label->SetText(missionTitle);
}
