#pragma once
// A door to another room. A tap swings it open (after 0.5 s, over 0.8 s, to roation_angle, on
// its "Hinge" child when it has one, else on itself) and sends the pet walking to end_obj; the
// room changes when the pet gets there. A door opens once per visit, never while the pet is in
// its close-up, and a finger moving over it plays its sound again on every frame of the move.
//
// Its data is checked when the room starts: a door that leads to the current room (the one on
// screen, or the one the progress keeper holds, to which a room change does nothing), to an id
// that is no room, or that has no end_obj is logged and does nothing, so the pet is never left
// walking to a door that cannot open.

#include <memory>

#include "GameController/SceneStatusController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class DoorOpen : public engine::Behaviour {
 public:
  std::shared_ptr<engine::AudioClip> opendoor;
  engine::Vector3 roation_angle{0, 0, 0};  // the open local rotation, in degrees
  SceneStatusController::EnumSceneStatus scene = SceneStatusController::EnumSceneStatus::Scene_Indoor;
  bool is_can_open = true;
  bool is_open = false;  // never reset: the room changes
  engine::Ref<engine::GameObject> end_obj;  // where the pet walks to

  // The check of the door's data.
  void Start() override;

  void Click();
  void Touch();

  // The data passed the room start's check (true before it has run).
  bool HasValidData() const { return valid_data_; }

 private:
  bool valid_data_ = true;
};
