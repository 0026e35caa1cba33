#pragma once
// The food shop of the room scenes, a covering panel. It opens on the list of the eight food
// categories; a category opens its page of item buttons, which two arrows page through (wrapping
// from the first category to the last and back). An item is bought when the saved level has
// reached its unlock level and the saved coins cover its price: the food joins the owned-food
// list, the price is taken and a copy of the item flies into the cart. A refused purchase says
// nothing. Closing the shop removes the copies and lets the kitchen bar refresh its carousel
// once per copy.
//
// Scene structure it relies on: each page of `panel2Childer` has a child "Food" carrying a
// FoodPanel whose `_buttton` lists the item buttons in item order; each item button is named
// "1".."n" and has a child "Lock" holding a child "Label". The category buttons are named
// "1".."8". The component sits on an object that stays active (its routines outlive a hidden
// root); the title label carries an engine::UILocalize.

#include <array>
#include <string>
#include <vector>

#include "UI/CoveringPanel.h"
#include "Utilities/SceneLinks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/time/Routine.h"
#include "engine/ui/widgets/UIAtlas.h"
#include "engine/ui/widgets/UILabel.h"

class UIPanelfoodshop : public CoveringPanel<UIPanelfoodshop>, public SceneLinks::CoinDisplay {
 public:
  static constexpr int kCategories = 8;
  // Every slide of the list and the pages, and the copies' flight.
  static constexpr float kSlideSeconds = 0.4f;
  static constexpr float kSlideX = 680;
  // Direction of a page change.
  static constexpr int kNone = 0, kFromLeft = 1, kFromRight = 2;

  // The category list, and the item screen that holds the pages.
  engine::Ref<engine::GameObject> panel1;
  engine::Ref<engine::GameObject> panel2;
  // Shown, with a slide, with category 1; shown with any other category. Never hidden here.
  engine::Ref<engine::GameObject> panel2_1;
  engine::Ref<engine::GameObject> panel2_2;
  // The items' look when unlocked and when locked (the same sprite names in both).
  engine::UIAtlasRef atlas1;
  engine::UIAtlasRef atlas2;
  // The category title; its object carries the UILocalize that takes the term.
  engine::Ref<engine::UILabel> down_lable;
  engine::Ref<engine::UILabel> coin_label;

 private:
  // By category, then item: unlock level, price, sprite name (bound at the first frame).
  std::vector<std::vector<int>> unlock_value;
  std::vector<std::vector<int>> price_value;
  std::vector<std::vector<std::string>> name_value;
  // The category shown, 1..8; 0 from the first frame until a category is opened.
  int current_tag = 1;
  // The categories' localisation terms.
  std::array<std::string, kCategories> Food_name{"POTIONS",    "DESSERTS",   "FRUITS", "CAKES",
                                                 "FAST FOOD", "ICE CREAMS", "DRINKS", "SPECIALS"};

 public:
  // The category pages, in category order.
  std::array<engine::Ref<engine::GameObject>, kCategories> panel2Childer;
  // Bonus percentages and the numbers that go with them.
  engine::Ref<engine::UILabel> addvalue1, addvalue2, addvalue3;
  engine::Ref<engine::UILabel> addvalueprice1, addvalueprice2, addvalueprice3;
  // Copied for a bought item of category 1 (the others copy the pressed button).
  engine::Ref<engine::GameObject> food_clone;
  // Where the copies fly.
  engine::Ref<engine::GameObject> shop_car;

 private:
  // The flying copies made since the shop opened.
  std::vector<engine::Ref<engine::GameObject>> food_list;

 public:
  // ---- display ----
  void ChangeCurrentCoin(int coin) override;

  // ---- buttons (each plays the click first) ----
  // A category button named "1".."8".
  void OpenPanel2(engine::GameObject* button);
  void LeftPanel2();
  void RightPanel2();
  // An item button named "1".."n" on the current category's page.
  void PanelBuyFood(engine::GameObject* button);
  // Back from a page to the list, or from the list out of the shop.
  void ClosePanel();
  // Out of the shop, to the earn-coins panel when the room has one.
  void More();

  // ---- pages ----
  // Shows the page of `tag` (1..8; 0 shows none), sliding `lasttag`'s page out.
  void OpenPanel2Childer(int lasttag, int tag, int direction);
  // The lock marks of categories 2 to 8.
  void ChangeItemLock();
  void CheckItemIsLock(engine::GameObject* page, int tag);
  // The bought item's copy flying from the button `i` (0-based) into the cart.
  void FoodMoveShopingCar(engine::GameObject* button, int i);

  int CurrentTag() const { return current_tag; }
  int FlyingCopies() const { return static_cast<int>(food_list.size()); }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 protected:
  void OnShow() override;
  void OnHide() override;

 private:
  // Waits `seconds`, then deactivates `target`; `name` lets a new showing cancel it.
  engine::Routine CheckValueReduce(float seconds, engine::Ref<engine::GameObject> target);
  void ReduceLater(const engine::Ref<engine::GameObject>& target, const std::string& name);
  void Slide(const engine::Ref<engine::GameObject>& target, engine::Vector3 from, engine::Vector3 to);
  void SetBonus(const char* const (&values)[3], const char* const (&prices)[3]);
};
