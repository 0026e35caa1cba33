#pragma once
// Where the progress controller finds the displays of the current scene (and the needs'
// controller that wakes the pet). Each display publishes itself in its slot when it is created
// (in its Awake), e.g. the HUD:
//
//   ProgressDisplays::hudCoin.Set(this);
//   ProgressDisplays::hudExp.Set(this);
//   ProgressDisplays::hudLevel.Set(this);
//
// A slot holds a weak handle: once its display has gone with its scene it reads empty and the
// controller skips it, so nothing is told to a display that does not exist. The controller tells
// the slots in a fixed order (see SceneStatusController), whatever order the displays were made.

#include <type_traits>

#include "engine/core/Object.h"

class ProgressDisplays {
 public:
  class CoinDisplay {
   public:
    virtual void ChangeCurrentCoin(int coin) = 0;

   protected:
    ~CoinDisplay() = default;
  };
  class ExpDisplay {
   public:
    virtual void ChangeCurrentProExp(float current, float max) = 0;

   protected:
    ~ExpDisplay() = default;
  };
  class LevelDisplay {
   public:
    virtual void ChangeCurrentLevel(int level) = 0;

   protected:
    ~LevelDisplay() = default;
  };
  // The level-up popup, which reads the reward of the completed level itself. A panel's own
  // Show is static, so the popup opens through this one (by calling its Show).
  class LevelUpPopup {
   public:
    virtual void ShowLevelUp() = 0;

   protected:
    ~LevelUpPopup() = default;
  };
  // The needs' controller, through which the sleeping state changes.
  class SleepStatus {
   public:
    virtual void ChangeSleepStatus(bool is_sleep) = 0;

   protected:
    ~SleepStatus() = default;
  };

  template <class I>
  class Slot {
   public:
    Slot() : target_(nullptr) {}
    // `listener` is a scene object (a component) that implements I.
    template <class T>
    void Set(T* listener) {
      static_assert(std::is_base_of_v<engine::Object, T> && std::is_base_of_v<I, T>,
                    "a display is a component that implements the slot's interface");
      owner_ = engine::RefBase(listener);
      target_ = listener;
    }
    // Empties the slot if `listener` holds it.
    void Clear(const engine::Object* listener) {
      if (owner_.GetObject() == listener) *this = Slot();
    }
    // The live listener, or nullptr.
    I* get() const { return owner_.GetObject() ? target_ : nullptr; }

   private:
    engine::RefBase owner_;
    I* target_;
  };

  // Told the coin balance, in this order.
  static inline Slot<CoinDisplay> shopButtonCoin;  // the shop menu's button
  static inline Slot<CoinDisplay> hudCoin;
  static inline Slot<CoinDisplay> foodShopCoin;
  static inline Slot<CoinDisplay> sceneShopCoin;  // the furniture shop
  // Told the experience and its maximum, then the level, each in this order.
  static inline Slot<ExpDisplay> levelPanelExp;
  static inline Slot<ExpDisplay> hudExp;
  static inline Slot<LevelDisplay> levelPanelLevel;
  static inline Slot<LevelDisplay> hudLevel;
  // Opened on a level-up.
  static inline Slot<LevelUpPopup> upgradePopup;
  // Asked to wake the pet on a room change and at the first room.
  static inline Slot<SleepStatus> petStatus;
};
