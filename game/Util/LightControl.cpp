/*
 * Passes a tap on the lamp, unless it lands on the interface, to the needs' controller, which
 * changes the sleep state.
 */
#include "Util/LightControl.h"

#include "GameController/PetStatusController.h"
#include "UIManager/UIController.h"
#include "engine/core/Log.h"

void LightControl::Click() {
  if (UIController::IsMouseOverUI()) return;
  if (PetStatusController* needs = PetStatusController::GetSingleton()) {
    needs->ChangeSleepStatus();
  } else {
    engine::Log::Warning("[LightControl] no needs' controller to put the pet to sleep");
  }
}
