#include "Util/DoorOpen.h"

#include <string>

#include "GameController/RoomSceneTable.h"
#include "Pet/PetControl.h"
#include "UIManager/UIController.h"
#include "Util/HotspotSound.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"

using engine::Log;

namespace {
constexpr float kSwingDelay = 0.5f;
constexpr float kSwingSeconds = 0.8f;

// The room the progress keeper holds as current, to which a room change does nothing; a room
// shown without a room change (started by name) may differ from the scene on screen.
bool IsCurrentRoom(SceneStatusController::EnumSceneStatus room) {
  const SceneStatusController* status = SceneStatusController::GetSingleton();
  return status && status->_CurrentScene == room;
}
}  // namespace

void DoorOpen::Start() {
  const int id = static_cast<int>(scene);
  const char* fault = nullptr;
  bool contentFault = true;
  if (!RoomSceneTable::IsRoom(id)) {
    fault = "leads to no room";
  } else if (RoomSceneTable::GetRoomScene(id) == engine::SceneManager::ActiveSceneName()) {
    fault = "leads to the current room";
  } else if (IsCurrentRoom(scene)) {
    // The door is right, but this room was shown without a room change (started by name).
    fault = "leads to the current room";
    contentFault = false;
  } else if (!end_obj) {
    fault = "has no point for the pet to walk to";
  }
  if (!fault) return;
  valid_data_ = false;
  const std::string line = engine::Cat("[DoorOpen] '", name(), "' (room ", id, ") ", fault, "; it stays shut");
  if (contentFault) {
    Log::Error(line);
  } else {
    Log::Warning(line);
  }
}

void DoorOpen::Click() {
  if (!valid_data_ || UIController::IsMouseOverUI() || !is_can_open || is_open) return;
  PetControl* pet = PetControl::Instance.get();
  if (pet && pet->CurrentState == PetControl::PetState::Interactive) return;
  is_open = true;
  HotspotSound::Play(opendoor);
  engine::Transform* hinge = transform()->Find("Hinge");
  engine::GameObject* swing = hinge ? hinge->gameObject() : gameObject();
  engine::Tween::RotateLocal(swing, roation_angle, kSwingSeconds).SetDelay(kSwingDelay).SetEase(engine::Ease::Linear);
  if (!end_obj) return;
  if (pet) {
    pet->Enter_OtherScene(end_obj->transform()->position(), scene);
  } else {
    Log::Warning(engine::Cat("[DoorOpen] '", name(), "' opened in a room without a pet"));
  }
}

void DoorOpen::Touch() {
  if (!valid_data_ || UIController::IsMouseOverUI()) return;
  HotspotSound::Play(opendoor);
}
