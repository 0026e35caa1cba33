#pragma once
// The room's tap dispatcher, one per room. Every frame it takes the first touch that has just
// begun or moved, leaves alone a touch on the interface, casts a ray from the main camera
// through it and hands it to the hotspots on the object hit: TouchSpot, TouchResSpot, DoorOpen
// and LightControl, in that order, get Click for a touch that began and Touch for one that
// moved; then the gift box (TouchGift) gets Click for a touch that began. The pet and the room camera read the same touch on their own.
//
// The interface camera's ray only meets colliders on the "UI" layer: the widgets are no
// colliders, and that camera stands at the world's origin, inside the rooms, where a room
// object within reach of its ray must not read as the interface.

#include "Utilities/SceneLinks.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class Camera;
}

class GLIptController : public engine::Behaviour {
 public:
  // The room's dispatcher; empty once its room has gone.
  static inline Link<GLIptController> instance;

  // The interface camera; unless set, the camera of the object tagged "UICamera".
  engine::Ref<engine::Camera> _uiCamera;
  engine::Ray m_ray;    // the last ray from the main camera
  engine::Ray m_rayUI;  // the last ray from the interface camera, taken when a touch began
  engine::RaycastHit m_hit;

  void Awake() override;
  void OnDestroy() override;
  void Update() override { ProcessInput(); }

  // The dispatch of this frame's touch.
  void ProcessInput();

 private:
  bool has_ray_ui_ = false;
};
