#pragma once
// The living room's ball offer: the ball toy for watching a rewarded advertisement. It is
// offered only while an advertisement is ready at the room's start; once granted ("HaveGetBall"
// = 1) the ball shows at every start and the offer never again. A rewarded video is tried first
// and grants however it ends (skipped or failed included); the first service's rewarded ad
// grants only when its reward was earned.
//
// The component sits on the offer's own object, which it hides.

#include <string>

#include "engine/ads/VideoAdShowListener.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class UIItem : public engine::Behaviour, public engine::VideoAdShowListener {
 public:
  static constexpr const char* kHaveGetBallKey = "HaveGetBall";

  // The ball toy.
  engine::Ref<engine::GameObject> Ball;

  // The offer's button (no sound).
  void WatchToGetBall();
  // The first service's rewarded ad has closed.
  void RewardAdCall();

  // ---- the second service's show listener ----
  void OnVideoShowStart(const std::string& placement) override;
  void OnVideoShowClick(const std::string& placement) override;
  void OnVideoShowComplete(const std::string& placement, engine::VideoAdShowListener::CompletionState state) override;
  void OnVideoShowFailure(const std::string& placement, engine::VideoAdShowListener::Error error,
                          const std::string& message) override;

  void Start() override;

 private:
  void GetBall();
  void VideoEnded(const std::string& placement);
};
