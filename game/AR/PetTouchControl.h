#pragma once
// The pet in the camera view, by touch: one finger that starts on the pet moves it, one that
// starts on anything else (the camera picture) turns it, one whose ray meets nothing does
// nothing; two fingers spreading or pinching scale it within a budget of 0.1 steps between 1
// and 10 (starting at 5). Two fingers held still do not scale, and each new two-finger gesture
// starts from its own first positions. A touch that starts on a button reaches the pet too.

#include "Utilities/SceneLinks.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"

namespace engine {
class GameObject;
class UIButton;
}  // namespace engine

class PetTouchControl : public engine::Behaviour, public SceneLinks::PetTouch {
 public:
  engine::Ref<engine::GameObject> Obj_pet;  // written by the spawner
  // This view's touch handler; empty once the view has gone.
  static inline Link<PetTouchControl> instance;
  engine::Vector3 begin_position{0, 0, 0};  // screen pixels
  engine::Vector3 begin_pet_positon{0, 0, 0};
  engine::Vector3 begin_pet_roation{0, 0, 0};  // degrees, each 0 to 360
  bool is_move = false;
  bool is_roation = false;
  engine::Vector3 snap_position{0, 0, 0};
  bool is_animation = true;
  engine::Ref<engine::UIButton> button_pause;  // its "Icon" child shows play or pause
  float moveSpeed = 1;                         // +1 while a pinch grows the pet, -1 while it shrinks it
  engine::Vector2 oldPosition1{0, 0}, oldPosition2{0, 0};
  float distance = 5;  // the zoom budget, 1 to 10
  bool flag = false;   // a scale step is due after this frame

  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  // Applies the frame's scale step.
  void LateUpdate() override;

  void SetPet(engine::GameObject* obj_pet) override { Obj_pet = obj_pet; }

  // ---- buttons (each plays the button sound first; nothing more while the information panel
  // is shown) ----
  void PauseAnimation();
  void ResetPOsition();

  // ---- touch steps ----
  void TouchBegin(engine::Vector2 position);
  void TouchMove(engine::Vector2 position);
  void TouchEnd();
  void MovePet(engine::Vector2 position);
  void RoationPet(engine::Vector2 position);
  void MultipleMove(const engine::Touch& first, const engine::Touch& second);

 private:
  static bool InfoShown();
  bool pinching_ = false;  // the previous frame had two fingers down
};
