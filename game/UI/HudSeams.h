#pragma once
// Where the HUD, the top bar and the shop menu find the objects of the room that other parts of
// the game bring: the shop menu and the player panel the HUD opens, the furniture shop behind the
// shop menu's door, and the pet that leaves its close-up. Each publishes itself in its slot when
// it is created (in its Awake):
//
//   HudSeams::shopMenu.Set(this);    // UIPanelShopButton
//   HudSeams::levelPanel.Set(this);  // UIPanelLevel
//   HudSeams::sceneShop.Set(this);   // UIPanelSceneshop
//   HudSeams::pet.Set(this);         // PetControl
//
// A slot holds a weak handle (see ProgressDisplays::Slot): once its object has gone with its
// scene it reads empty and the HUD skips the call, so a door whose panel is absent does nothing.

#include "GameController/ProgressDisplays.h"

class HudSeams {
 public:
  // A panel the HUD opens and whose open state it reads.
  class Panel {
   public:
    virtual void ShowPanel() = 0;
    virtual bool IsPanelOn() const = 0;

   protected:
    ~Panel() = default;
  };
  class InteractivePet {
   public:
    virtual void Exit_Interactive() = 0;

   protected:
    ~InteractivePet() = default;
  };

  static inline ProgressDisplays::Slot<Panel> shopMenu;
  static inline ProgressDisplays::Slot<Panel> levelPanel;
  // Behind the shop menu's door: the furniture shop, which shows the HUD again when it closes.
  static inline ProgressDisplays::Slot<Panel> sceneShop;
  static inline ProgressDisplays::Slot<InteractivePet> pet;
};
