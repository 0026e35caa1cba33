#pragma once
// The room camera: a sideways drag pans it between MinX and MaxX (the view follows the finger),
// and when a touch that panned ends, the pet walks after the view. The close-up, the drag and the
// toys switch panning off and glide the camera through it; the ball toy can lock the camera's x
// onto an object.
//
// Is_Move_Camera tells that the current touch has panned (5 pixels or more from its start); it
// is cleared when that touch ends, so the pet follows once. PannedThisTouch() keeps the same
// answer until the next touch begins, which is what the pet's floor-tap window reads 0.2 s after
// the tap: a tap on a touch that panned walks nowhere, however short the touch was.

#include "Utilities/SceneLinks.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class CameraControl : public engine::Behaviour {
 public:
  // The room camera; empty once its scene has gone.
  static inline Link<CameraControl> Instance;

  engine::Ref<engine::Transform> CameraTrans;  // its own transform unless set
  bool Is_Move_Camera = false;
  float MinX = -11.2f;
  float MaxX = 1.6f;
  engine::Vector2 begin_pos{0, 0};
  float last_position_x = 0;
  engine::Vector3 position{0, 0, 0};
  // While panning is off, the camera's x follows it.
  engine::Ref<engine::Transform> TargetTrans;
  engine::Vector3 TargetPos{0, 0, 0};

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  // Panning is on. The close-up, the drag and the toys switch it off while they hold the view.
  bool CanMoveCamera() const { return can_move_camera_; }
  void SetCanMoveCamera(bool can) { can_move_camera_ = can; }

  // The camera's pose now, and a glide to another over `seconds` (the close-up and the way back
  // to the room view); a new glide replaces one under way.
  engine::Vector3 CameraPosition() const;
  engine::Quaternion CameraRotation() const;
  void GlideTo(engine::Vector3 position, engine::Vector3 eulerAngles, float seconds);

  // Panning off and the camera's x on the object at once, then following it.
  void EnterSpecialPos(engine::Transform* trans);
  void ExitSpecialPos();

  // The pan steps of the first touch.
  void MouseTouchBegin(engine::Vector2 touchPosition);
  void MouseTouchMove(engine::Vector2 touchPosition);
  void MouseTouchEnd(engine::Vector2 touchPosition);

  // The current (or last) touch has panned; cleared when the next touch begins.
  bool PannedThisTouch() const { return panned_this_touch_; }

 private:
  engine::Transform* Camera() const;
  void SetCameraX(float x);

  bool can_move_camera_ = true;
  bool panned_this_touch_ = false;
};
