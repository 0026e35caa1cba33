#pragma once
// The loading screen: sets the frame rate, starts the saved state (once per process), waits 2 s
// and loads the saved room in the background behind a percentage bar. The bar climbs by one per
// cent a frame, never ahead of the real load below 90 %, and the room is let in only once the
// bar is full, so it is shown no sooner than about a hundred frames after the load began.

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/time/Routine.h"
#include "engine/ui/elements/ImageElement.h"
#include "engine/ui/elements/Text.h"

class UILoading : public engine::Behaviour {
 public:
  // A filled image: its fill amount (0 to 1) is the progress.
  engine::Ref<engine::ImageElement> loadingSlider;
  // The percentage.
  engine::Ref<engine::Text> loadingText;
  // The background load in progress.
  std::shared_ptr<engine::AsyncOperation> op;

  // Fill amount = the value; text = the whole part of value x 100 and "%" (0.57 shows "57%").
  void SetLoadingPercentage(float silder_num);
  // Lets the held room in at once (the loading screen's button).
  void TapToPlay();
  // Loads the scene behind the bar.
  void LoadGame(const std::string& secen_name);

  void Start() override;

  engine::Routine ChangeScene();
  engine::Routine StartLoading_4(std::string scene);
};
