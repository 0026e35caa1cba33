#pragma once
// How an object of one part of the game reaches an object of another: through a link below.
//
// A link is a weak slot. The object on the far side fills it in its Awake and clears it in its
// OnDestroy; the caller reads it at the moment it calls and skips the call while it reads empty:
//
//   void UIHUD::Awake()     { SceneLinks::hudCloseUp.Set(this); }
//   void UIHUD::OnDestroy() { SceneLinks::hudCloseUp.Clear(this); }
//   if (auto* hud = SceneLinks::hudCloseUp.get()) hud->SetDownButtonState(false);   // the pet
//
// When a link may be empty:
// - between scenes, and in a scene that does not hold its object (the little games have no HUD,
//   the dressing room no kitchen bar); a caller that expects its object there logs the absence;
// - once its object has been destroyed: the link reads empty from then on, even before
//   OnDestroy has cleared it, so no call ever reaches an object that has gone;
// - while the object that fills it is not yet part of the game: such a link says so where it
//   is declared, and its callers already behave as if the scene simply did not hold it.
// Every other link is filled in every scene that holds both of its sides; a scene test on the
// real rooms shows each one working.
//
// An object that others call by its class publishes itself in a link of its own class, filled
// and cleared the same way: the scene's one `instance` or `Instance` (the pet, the HUD and the
// panels, the room camera, ...), the kept progress controllers' `GetSingleton` (KeptComponent),
// and the objects made on first use (Singleton). Such a link is empty only in a scene that does
// not hold its object.

#include <type_traits>

#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// A weak slot for an object that implements I.
template <class I>
class Link {
 public:
  Link() = default;
  // `object` is a scene object (a component) that implements I.
  template <class T>
  void Set(T* object) {
    static_assert(std::is_base_of_v<engine::Object, T> && std::is_base_of_v<I, T>,
                  "a link holds a component that implements the link's interface");
    owner_ = engine::RefBase(object);
    target_ = object;
  }
  // `object` fills the link (alive or not).
  bool Holds(const engine::Object* object) const { return owner_.GetObject() == object; }
  // Empties the link if `object` holds it.
  void Clear(const engine::Object* object) {
    if (owner_.GetObject() == object) *this = Link();
  }
  // The live object, or nullptr.
  I* get() const { return owner_.GetObject() ? target_ : nullptr; }
  I* operator->() const { return get(); }
  I& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  engine::RefBase owner_;
  I* target_ = nullptr;
};

class SceneLinks {
 public:
  // ---- what the progress controller tells the displays ----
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
  // The level-up popup, which reads the reward of the completed level itself.
  class LevelUpPopup {
   public:
    virtual void ShowLevelUp() = 0;

   protected:
    ~LevelUpPopup() = default;
  };
  // The needs' controller, through which the sleeping state changes.
  class SleepSwitch {
   public:
    virtual void ChangeSleepStatus(bool is_sleep) = 0;

   protected:
    ~SleepSwitch() = default;
  };

  // ---- the HUD ----
  // The five need bars and the sleep button. `is_firstload` true sets a bar at once; false
  // moves it from its present fill.
  class NeedBars {
   public:
    virtual void ChangeLabeldefault(float value, bool is_firstload) = 0;
    virtual void ChangeLabelEat(float value, bool is_firstload) = 0;
    virtual void ChangeLabelSleep(float value, bool is_firstload) = 0;
    virtual void ChangeLabelHappy(float value, bool is_firstload) = 0;
    virtual void ChangeLabelPee(float value, bool is_firstload) = 0;
    virtual void ChangeSleepButtonStatus(bool is_sleep) = 0;

   protected:
    ~NeedBars() = default;
  };
  // The bottom buttons that give way to the close-up's exit button, and the close-up hint.
  class CloseUpButtons {
   public:
    virtual void SetDownButtonState(bool state) = 0;
    virtual void HideInteractGuide() = 0;

   protected:
    ~CloseUpButtons() = default;
  };
  // A panel the HUD opens and whose open state it reads.
  class HudDoor {
   public:
    virtual void ShowPanel() = 0;
    virtual bool IsPanelOn() const = 0;

   protected:
    ~HudDoor() = default;
  };

  // ---- the pet ----
  // Its sleep mark (showing it also puts the pet to sleep), the entries and exits of its sleep
  // and meal states, and the end of its close-up.
  class Pet {
   public:
    virtual void ChangeZZZVisible(bool visible) = 0;
    virtual void Enter_Sleep() = 0;
    virtual void Exit_Sleep() = 0;
    virtual void Enter_Eat() = 0;
    virtual void Exit_Eat() = 0;
    virtual void Exit_Interactive() = 0;

   protected:
    ~Pet() = default;
  };

  // ---- what the pet and its spawner reach in the room ----
  // The need-bubble panel: it floats its bubbles over the pet's head, and looks again at which
  // to show (after the sleepy bubble's hide flag has been set).
  class NeedBubbles {
   public:
    virtual void SetHeadPosition(engine::Transform* head) = 0;
    virtual void _CheckShow() = 0;

   protected:
    ~NeedBubbles() = default;
  };
  // The living room's ball: whether it is double-tapped or flying (the pet ignores touches
  // then), and the pet's head points it bounces from.
  class BallToy {
   public:
    virtual bool Ball_is_Double() const = 0;
    virtual bool is_move_ball() const = 0;
    virtual void SetHead(engine::Transform* heard_obj, engine::Transform* begin_pos) = 0;
    // Ends head play at once (the ball put down where it is), so the furniture shop never hides
    // a ball frozen in mid-air.
    virtual void StopPlay() = 0;

   protected:
    ~BallToy() = default;
  };
  // The garden's frisbee: it is handed the frisbee in the pet's mouth.
  class FrisbeeToy {
   public:
    virtual void SetDogFrisbee(engine::GameObject* dogfrisbee) = 0;
    // Ends a flight at once (the frisbee put down at the return point), so the furniture shop
    // never hides a frisbee frozen in mid-air.
    virtual void StopPlay() = 0;

   protected:
    ~FrisbeeToy() = default;
  };
  // The living room's drag hint: it points at the pet, and goes for good once the pet is dragged.
  class DragGuide {
   public:
    virtual void SetPlayer(engine::GameObject* player) = 0;
    virtual void Hide() = 0;

   protected:
    ~DragGuide() = default;
  };
  // The camera view's touch handler, which moves, turns and scales the pet.
  class PetTouch {
   public:
    virtual void SetPet(engine::GameObject* obj_pet) = 0;

   protected:
    ~PetTouch() = default;
  };
  // The kitchen bar: the pet is ready for its meal.
  class KitchenBar {
   public:
    virtual void PetCanEat() = 0;

   protected:
    ~KitchenBar() = default;
  };

  // ---- the links ----
  // Told the coin balance by the progress controller, in this order.
  static inline Link<CoinDisplay> shopButtonCoin;  // UIPanelShopButton
  static inline Link<CoinDisplay> hudCoin;         // UIHUD
  static inline Link<CoinDisplay> foodShopCoin;    // UIPanelfoodshop
  static inline Link<CoinDisplay> sceneShopCoin;   // the furniture shop; empty: no room holds one yet
  // Told the experience and its maximum, then the level, each in this order.
  static inline Link<ExpDisplay> levelPanelExp;      // UIPanelLevel
  static inline Link<ExpDisplay> hudExp;             // UIHUD
  static inline Link<LevelDisplay> levelPanelLevel;  // UIPanelLevel
  static inline Link<LevelDisplay> hudLevel;         // UIHUD
  // Opened on a level-up: UIPanelUpgrade.
  static inline Link<LevelUpPopup> upgradePopup;
  // Asked to wake the pet on a room change and at the first room: PetStatusController.
  static inline Link<SleepSwitch> needsSleep;

  // The HUD, told the needs by PetStatusController: UIHUD.
  static inline Link<NeedBars> hudNeedBars;
  // The HUD, told the close-up's start and end and the first body touch by the pet: UIHUD.
  static inline Link<CloseUpButtons> hudCloseUp;
  // Opened by the HUD's shop and player doors: UIPanelShopButton, UIPanelLevel.
  static inline Link<HudDoor> shopMenu;
  static inline Link<HudDoor> levelPanel;
  // Opened by the shop menu's furniture door, and shows the HUD again when it closes; empty: no
  // room holds the furniture shop yet, so the door only closes the menu.
  static inline Link<HudDoor> sceneShop;

  // The pet, reached by the needs' controller and the HUD's close-up exit: PetControl.
  static inline Link<Pet> pet;

  // The need bubbles, in every room (UIpanelAlerm), reached by the pet spawner and the needs'
  // controller; the drag hint, in the living room (UIGuide).
  static inline Link<NeedBubbles> needBubbles;
  static inline Link<DragGuide> dragGuide;
  // The living room's ball (ToyBall), filled only while the ball is out: it stays put away until
  // the ball offer has been granted, and takes the pet's head points itself when it comes out.
  static inline Link<BallToy> ballToy;
  // The garden's ToyFrisbee, handed the pet's mouth frisbee by the spawner and stopped by the
  // furniture shop before it hides the frisbee.
  static inline Link<FrisbeeToy> frisbeeToy;
  // The camera view's PetTouchControl, handed the pet by the view's spawner.
  static inline Link<PetTouch> petTouch;
  // The pet's meal start: PanelSceneKitchen, in every room (active in the kitchen only).
  static inline Link<KitchenBar> kitchenBar;
};
