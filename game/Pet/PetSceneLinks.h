#pragma once
// Where the pet and its spawner find the objects of the current scene that other parts of the
// game bring: the HUD, the need bubbles, the toys, the drag
// hint, the camera view's touch handler and the kitchen bar. Each publishes itself in its slot
// when it is created (in its Awake), e.g. the HUD:
//
//   PetSceneLinks::hud.Set(this);
//
// A slot holds a weak handle (see ProgressDisplays::Slot): once its object has gone with its
// scene it reads empty, and the pet skips it (logging where the scene should have held it).

#include "GameController/ProgressDisplays.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class PetSceneLinks {
 public:
  // The room HUD: its bottom buttons give way to the close-up's exit button; the close-up hint.
  class Hud {
   public:
    virtual void SetDownButtonState(bool state) = 0;
    virtual void HideInteractGuide() = 0;

   protected:
    ~Hud() = default;
  };
  // The need-bubble panel, which floats its bubbles over the pet's head.
  class NeedBubbles {
   public:
    virtual void SetHeadPosition(engine::Transform* head) = 0;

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

   protected:
    ~BallToy() = default;
  };
  // The garden's frisbee: it is handed the frisbee in the pet's mouth.
  class FrisbeeToy {
   public:
    virtual void SetDogFrisbee(engine::GameObject* dogfrisbee) = 0;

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

  static inline ProgressDisplays::Slot<Hud> hud;
  static inline ProgressDisplays::Slot<NeedBubbles> needBubbles;
  static inline ProgressDisplays::Slot<BallToy> ballToy;
  static inline ProgressDisplays::Slot<FrisbeeToy> frisbeeToy;
  static inline ProgressDisplays::Slot<DragGuide> dragGuide;
  static inline ProgressDisplays::Slot<PetTouch> petTouch;
  static inline ProgressDisplays::Slot<KitchenBar> kitchenBar;
};
