#pragma once
// The gift offer that the room's gift box opens: panel1 offers a rewarded advertisement; once
// it has been watched, panel2 deals the amounts 30, 60, 50 and 200 under four boxes ("1" to
// "4") in a random order. The picked box pays its amount at once ("+" before it), the other
// amounts show 1 s later and the panel closes 3 s after that, restarting the gift box; a second
// tap on any box closes at once and pays nothing more. The top banner is hidden while panel2 is
// open.
//
// The advertisement follows the game's rewarded convention (see MobileAdsManager.h), a coin flip
// choosing which kind is tried first: the video grants the gift panel however it ends, the first
// service's ad only when its reward was earned. Nothing ready: the offer stays open.

#include <memory>
#include <string>
#include <vector>

#include "Utilities/SceneLinks.h"
#include "engine/ads/VideoAdShowListener.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/time/Routine.h"

namespace engine {
class AudioClip;
class GameObject;
class ParticleSystem;
class UILabel;
}  // namespace engine

class AdsVedio : public engine::Behaviour, public engine::VideoAdShowListener {
 public:
  static inline Link<AdsVedio> instace;
  engine::Ref<engine::GameObject> panel1;     // watch an advertisement
  engine::Ref<engine::GameObject> panel2;     // the four boxes
  engine::Ref<engine::GameObject> label_obj;  // the hint while the boxes wait for a pick
 private:
  std::vector<std::string> list_coin_count;  // the amounts not yet dealt

 public:
  std::vector<engine::Ref<engine::GameObject>> selectbutton;  // boxes "1" to "4", each with an animator
  std::vector<engine::Ref<engine::UILabel>> selectlabel;      // label n - 1 is box n's; its parent reveals it

 private:
  int sanp_tag = 0;
  bool is_select = false;

 public:
  std::shared_ptr<engine::AudioClip> _sellect_audio;
  engine::Ref<engine::ParticleSystem> _sellect_effect;

  static constexpr float kRevealSeconds = 1;
  static constexpr float kCloseSeconds = 3;

  void Show();
  // ---- button handlers ----
  void ShowRewardedAd();
  void Close1();
  void SelectGift(engine::GameObject* box);
  void Close2();

  // ---- reward steps ----
  void RewardAdCall();
  void Show2();
  void OnVideoShowFailure(const std::string& placement, engine::VideoAdShowListener::Error error,
                          const std::string& message) override;
  void OnVideoShowStart(const std::string& placement) override;
  void OnVideoShowClick(const std::string& placement) override;
  void OnVideoShowComplete(const std::string& placement, engine::VideoAdShowListener::CompletionState state) override;

  void Awake() override;
  void OnDestroy() override;

 private:
  void VideoEnded(const std::string& placement);
  void StopPending();
  engine::Routine TweenScalEnd();
  engine::Routine WaitToClose();
};
