#pragma once
// Stand-ins for the displays and the needs' controller that the progress controller tells. Each
// records what it was told, in order, into one shared list, and publishes itself in the slots
// it was made for when it wakes, as the real displays do.

#include <functional>
#include <string>
#include <vector>

#include "Utilities/KeptComponent.h"
#include "Utilities/SceneLinks.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"

namespace gametest {

// Everything the stand-ins were told, oldest first ("HUD coin 120", "popup show", ...).
inline std::vector<std::string>& Told() {
  static std::vector<std::string> told;
  return told;
}

// A display that records each call as "<name> <what> <values>".
class DisplayProbe : public engine::Behaviour,
                     public SceneLinks::CoinDisplay,
                     public SceneLinks::ExpDisplay,
                     public SceneLinks::LevelDisplay,
                     public SceneLinks::LevelUpPopup {
 public:
  enum Role { ShopButton, Hud, FoodShop, SceneShop, LevelPanel, Upgrade };
  DisplayProbe() = default;
  DisplayProbe(std::string label, Role role) : label(std::move(label)), role(role) {}

  std::string label;
  Role role = Hud;
  // Runs after each record (a test may read the store at that moment).
  std::function<void()> onTold;

  void Awake() override {
    switch (role) {
      case ShopButton: SceneLinks::shopButtonCoin.Set(this); break;
      case Hud:
        SceneLinks::hudCoin.Set(this);
        SceneLinks::hudExp.Set(this);
        SceneLinks::hudLevel.Set(this);
        break;
      case FoodShop: SceneLinks::foodShopCoin.Set(this); break;
      case SceneShop: SceneLinks::sceneShopCoin.Set(this); break;
      case LevelPanel:
        SceneLinks::levelPanelExp.Set(this);
        SceneLinks::levelPanelLevel.Set(this);
        break;
      case Upgrade: SceneLinks::upgradePopup.Set(this); break;
    }
  }
  void ChangeCurrentCoin(int coin) override { Record(engine::Cat(label, " coin ", coin)); }
  void ChangeCurrentProExp(float current, float max) override {
    Record(engine::Cat(label, " exp ", current, "/", max));
  }
  void ChangeCurrentLevel(int level) override { Record(engine::Cat(label, " level ", level)); }
  void ShowLevelUp() override { Record(label + " show"); }

 private:
  void Record(std::string what) {
    Told().push_back(std::move(what));
    if (onTold) onTold();
  }
};

// The needs' controller, kept for the run like the real one: records "sleep 0" / "sleep 1" and
// runs an optional extra step.
class SleepProbe : public KeptComponent<SleepProbe>, public SceneLinks::SleepSwitch {
 public:
  std::function<void()> onChange;
  void Awake() override {
    if (TakeSingleton()) SceneLinks::needsSleep.Set(this);
  }
  void ChangeSleepStatus(bool is_sleep) override {
    Told().push_back(engine::Cat("sleep ", is_sleep ? 1 : 0));
    if (onChange) onChange();
  }
};

}  // namespace gametest
