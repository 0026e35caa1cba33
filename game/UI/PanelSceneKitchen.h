#pragma once
// The kitchen's feeding bar: a carousel of three slots over the owned foods (previous, current,
// next), arrows to turn it, an eat button per slot, a toggle that opens and closes the carousel
// and a door to the food shop. Eating takes one portion, raises the eat need by the food's add
// value (the two special foods do more), puts the pet into its eating state and flies the food
// to the bowl; 2 s after the food has landed with the pet ready, the meal ends and the pet
// returns to its close-up.
//
// Every room scene holds the bar (the food shop and the panels call it), but it works only in the
// kitchen: elsewhere its first show, half a second after the start, deactivates its own object for
// the rest of the scene. The component sits on an object apart from its root `_game_obj`, so the
// panels that hide the bar while they are open never end the meal's routine.

#include <array>
#include <string>
#include <vector>

#include "UI/StaticPanel.h"
#include "Utilities/SceneLinks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Routine.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/widgets/UISprite.h"
#include "engine/ui/widgets/UIToggle.h"

class Food;

class PanelSceneKitchen : public StaticPanel<PanelSceneKitchen>, public SceneLinks::KitchenBar {
 public:
  // Left (previous), middle (current) and right (next) slot; each object carries a Food.
  engine::Ref<engine::GameObject> panel1, panel2, panel3;
  engine::Ref<engine::GameObject> nofoodpanel;
  engine::Ref<engine::GameObject> panel_food;
  // The toggle's looks: entry 0 while the carousel is closed, entry 1 while it is open.
  std::array<std::string, 2> sprite;
  engine::Ref<engine::UISprite> ui_sprite;
  engine::Ref<engine::ParticleSystem> _effect_replayallstate;
  engine::Ref<engine::ParticleSystem> _effect_tohanguary;
  // The point in the bowl the food flies to, and the flying food with its TweenPosition (whose
  // end calls MoveEnd), both in the slots' frame; the food lying in the bowl.
  engine::Ref<engine::GameObject> sprite_end;
  engine::Ref<engine::UISprite> snap_Food;
  engine::Ref<engine::MeshRenderer> obj_food;
  engine::Ref<engine::UIToggle> toggle_panel;

  // ---- the static panel (Show and Hide reach these), in the kitchen only ----
  // Outside the kitchen deactivates the bar's own object; in it opens the root.
  void _Show();
  // In the kitchen only: closes the root.
  void _Hide();

  // Refreshes the carousel when it is open; the food shop calls it once per bought item.
  void IsChangedValue();
  // The pet has entered its eating state.
  void PetCanEat() override;

  // ---- button handlers ----
  void ButtonLeft();
  void ButtonRight();
  // `slot` is the slot object whose food is eaten.
  void ButtonEatFood(engine::GameObject* slot);
  // Opening refreshes the slots only when the owned foods changed while the carousel was closed.
  void ChangePanelStatus();
  void OPenPanelFoodShop();
  // The end of the flying food's tween.
  void MoveEnd();

  // ---- internal ----
  // direction: 0 none, 1 left, 2 right.
  void ChangeFoodData(int direction);
  void TweenMovePoaition(engine::UISprite* food_sprite, engine::Vector3 start);
  void CreateFoodSprites(Food* slot);
  void CheckPetEat();
  engine::Routine CheckWaitPetEat();
  void WaitToShow();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // ---- read by tests and the builder ----
  int currentTag() const { return current_tag; }
  bool isEatFood() const { return is_eat_food; }
  bool panelFoodVisible() const { return panel_food_visible; }
  bool petIsCanEat() const { return pet_is_caneat; }

 private:
  int current_tag = 0;
  std::vector<std::string> food_value;
  std::string food_1_name, food_2_name, food_3_name;
  engine::Vector3 snap_position{0, 0, 0};
  bool is_eat_food = false;
  bool food_is_movedown = false;
  bool pet_is_caneat = false;
  bool panel_food_visible = false;
  // The picture of the food under way, which the bowl shows once it has landed.
  std::string eaten_food_name;
};
