#pragma once
// The furniture shop of the room the player is in, a covering panel that the shop menu's
// furniture door opens (and that hides the HUD while it is open). It shows the room's kinds of
// furnishing; a kind opens the item bar on the item placed in the room, and the arrows browse
// the kind (wrapping at both ends) while the room shows each item in place through its applier.
// An item not yet bought shows its price and buy button; a bought one its use button, and the
// mark when it is the placed one. Buying needs the saved coins to cover the price, and is
// refused silently otherwise; using places the item. Closing puts the room back to its saved
// look. The garden's shop shows names and prices only: nothing is previewed, bought or placed.
//
// The living room's, kitchen's and bedroom's names are localisation terms (their tables hold
// the keys); the bathroom's and garden's are shown as their tables write them.
//
// While the shop is open the room's toy is hidden: opening first ends the ball's head play or
// the frisbee's flight, and closing shows the toy again only when it was shown at the opening.
//
// Scene structure it relies on: each kind panel holds kind buttons named "1".."n"; the name
// label carries an engine::UILocalize; `label_current` lies under `sure`.

#include <string>
#include <vector>

#include "UI/CoveringPanel.h"
#include "Utilities/SceneLinks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/widgets/UILabel.h"

class UIPanelSceneshop : public CoveringPanel<UIPanelSceneshop>,
                         public SceneLinks::CoinDisplay,
                         public SceneLinks::HudDoor {
 public:
  // The kind panel of each room.
  engine::Ref<engine::GameObject> pan_indoor, pan_kitchen, pan_outdoor, pan_bathrom, pan_bedrom;
  // The kind and the item within it on view, from 0.
  int current_big_tag = 0;
  int current_smmall_tag = 0;
  // Prices and names by kind, then item, taken from the room tables at the first frame.
  std::vector<std::vector<int>> indoor_pricce;
  std::vector<std::vector<std::string>> indoor_name;
  std::vector<std::vector<int>> kitchen_pricce;
  std::vector<std::vector<std::string>> kitchen_name;
  std::vector<std::vector<int>> outdoor_pricce;
  std::vector<std::vector<std::string>> outdoor_name;
  std::vector<std::vector<int>> bathroom_pricce;
  std::vector<std::vector<std::string>> bathroom_name;
  std::vector<std::vector<int>> bedroom_pricce;
  std::vector<std::vector<std::string>> bedroom_name;
  engine::Ref<engine::UILabel> scene_label_name;
  engine::Ref<engine::UILabel> scene_label_price;
  // The item bar; its part for an item not yet bought (price and buy) and for a bought one (use).
  engine::Ref<engine::GameObject> down_panel;
  engine::Ref<engine::GameObject> price;
  engine::Ref<engine::GameObject> sure;
  // Shown when the item on view is the one placed in the room.
  engine::Ref<engine::GameObject> label_current;
  engine::Ref<engine::UILabel> coin_label;

  // ---- display and door ----
  void ChangeCurrentCoin(int coin) override;
  void ShowPanel() override { Show(); }
  bool IsPanelOn() const override { return is_on; }

  // ---- buttons ----
  // A kind button named "1".."n" (plays the click).
  void ButtonSceneBigKind(engine::GameObject* button);
  // Browse the kind (each plays the click).
  void ButtonLeft();
  void ButtonRight();
  // Buys the item on view (the purchase chime when it goes through, nothing otherwise).
  void BuyResObj();
  // Places the item on view (plays the click).
  void SureCurrentResObj();
  // Closes the shop, brings the HUD back and the room to its saved look (plays the click).
  void ClosePanelShop();

  // ---- steps ----
  // The current room's kind panel; the room's toy stopped and hidden.
  void ChoiceOpenPanScene();
  // The item on view: its name and price, its preview in the room, then the bar's state.
  void ChangeSceneObj();
  void ChangeSceneIndoor();
  void ChangeSceneKitchen();
  void ChangeSceneOutdoor();
  void ChangeSceneBathroom();
  void ChangeSceneBedroom();
  void ChangeDownPanel();
  // The number of items of the current kind in the current room (0 for none).
  int GetLength() const;
  // The placed item of `kind` in the current room (0 in the garden).
  int GetSmalltag(int kind) const;
  // The room's saved look again, and its toy as it was at the opening.
  void HideChangeSceneResObj();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 protected:
  void OnShow() override;
  void OnHide() override;

 private:
  // The current room's id (1..5), 0 without the progress controller.
  int Room() const;
  // The item on view has been bought (never in the garden).
  bool IsBought() const;
  // The name and price labels for the item on view; `term` says whether the name is a term.
  void WriteLabels(const std::vector<std::vector<int>>& prices, const std::vector<std::vector<std::string>>& names,
                   bool term);

  // The room's toy was shown when the shop opened.
  bool toy_was_shown = false;
};
