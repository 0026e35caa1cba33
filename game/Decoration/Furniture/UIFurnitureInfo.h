#pragma once
// The dressing room's item browser. A tab opens it on a category: the item at hand is put on the
// pet as a preview, with its name; an unlocked item that is bought offers the choose button (and
// shows the mark when it is the choice), any other the buy button with its price. Buying asks
// for the level (else the not-unlocked panel) and the coins (else the not-enough-coins panel);
// a purchase takes the coins and makes the item the choice. Choosing, buying and closing put the
// pet back in its chosen items. The back button returns to the saved room.
//
// Scene structure it relies on: `buttonbuy` has children "Label" (the price) and "SpriteBg"
// (shown when the coins are short); `buttonlock` has a child "LabelNum" (the unlock level).

#include "Utilities/SceneLinks.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/widgets/UILabel.h"

class ReplacFurnitureReaction;

class UIFurnitureInfo : public engine::Behaviour {
 public:
  static inline Link<UIFurnitureInfo> instance;

  engine::Ref<engine::GameObject> _game_obj;
  engine::Ref<engine::GameObject> panelfurniture;
  engine::Ref<engine::UILabel> label_name;
  engine::Ref<engine::UILabel> label_coin;
  engine::Ref<engine::GameObject> label_current;
  engine::Ref<engine::GameObject> buttonbuy;
  engine::Ref<engine::GameObject> buttonselect;
  engine::Ref<engine::GameObject> buttonlock;
  engine::Ref<engine::GameObject> panelgoldnotenough;
  engine::Ref<engine::GameObject> panelgoldnotunlock;

  void Awake() override;
  void OnDestroy() override;
  void Start() override;

  static void Show();
  static void Hide();

  // Opens the item panel on `reaction`'s category at its chosen item.
  void ShowFurnitureInfo(ReplacFurnitureReaction* reaction);
  void HideFurnitureInfo();

  void ButtonLeft();
  void ButtonRight();
  void ButtonOk();
  void ButtonBuy();
  void ButtonCloseNotEnoughGold();
  void ButtonCloseNotUnlock();
  void Buttonback();

  // The category shown (none while the item panel is closed) and the item at hand.
  ReplacFurnitureReaction* ShownCategory() const { return replacefurniture; }
  int CurrentTag() const { return current_tag; }

 private:
  void _Show();
  void _Hide();
  // Shows the item at current_tag: lock, buy or choose, the preview and the name.
  void ReplaceFurniture();
  static int SavedCoins();

  // Owned by a collection of the scene, which outlives the browser's use of it.
  ReplacFurnitureReaction* replacefurniture = nullptr;
  int current_tag = 0;
};
