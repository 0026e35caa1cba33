#pragma once
// The room's heads-up display: the five need bars with their rooms' percentage labels and
// warning backgrounds, coins, level and experience, the room buttons, the bedroom's sleep
// button and sleep refill, the doors to the other screens, the microphone switch icon and the
// button and one-time hint that end the pet's close-up. It owns the advertisement pacing that
// the room buttons and the covering panels call (ShowAds).
//
// The progress controllers tell it coins, experience, level, needs and sleep through their
// links (SceneLinks), which it fills in its Awake, as it does the pet's link to its close-up
// buttons. It changes nothing itself but the sleep need and the coins of a refill, the recording
// switch, the hint flag and the room.
//
// Need bars: a change animates the bar from its present fill toward the new value in steps of
// 0.015 every 0.02 s (the last step may pass the value by less than a step), showing the room's
// label "N%" while it moves and fading it out after; a newer change of the same bar stops the
// running one and starts from where the bar is. A first load sets the bar at once. A bar's
// warning background (its parent's child "SpriteProgressBg") shows while the fill is at most
// 0.3.

#include <array>
#include <memory>
#include <string>

#include "UI/StaticPanel.h"
#include "Utilities/SceneLinks.h"
#include "engine/ads/VideoAdShowListener.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Routine.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/widgets/UISprite.h"

class UIHUD : public StaticPanel<UIHUD>,
              public SceneLinks::CoinDisplay,
              public SceneLinks::ExpDisplay,
              public SceneLinks::LevelDisplay,
              public SceneLinks::NeedBars,
              public SceneLinks::CloseUpButtons,
              public engine::VideoAdShowListener {
 public:
  // A step of a bar animation, and the wait between steps.
  static constexpr float kStep = 0.015f;
  static constexpr float kStepSeconds = 0.02f;
  // At or below this fill a bar shows its warning background.
  static constexpr float kWarningFill = 0.3f;
  // The coins a sleep refill costs; at or below this share of sleep the refill is offered.
  static constexpr int kRefillCoins = 50;
  static constexpr float kRefillOfferSleep = 0.7f;

  engine::Ref<engine::GameObject> _down_buttons;
  engine::Ref<engine::GameObject> _Interact_button;
  engine::Ref<engine::GameObject> _Interact_guide;
  engine::Ref<engine::UILabel> current_level;
  engine::Ref<engine::UILabel> current_coin;
  engine::Ref<engine::UISprite> pro_currentExp;
  engine::Ref<engine::UISprite> pro_default, pro_eat, pro_happy, pro_pee, pro_sleep;
  engine::Ref<engine::GameObject> button_indoor;
  engine::Ref<engine::GameObject> button_bedroom;
  engine::Ref<engine::GameObject> IsRecording;
  // 0 shown while the pet is awake, 1 while it sleeps.
  std::array<engine::Ref<engine::GameObject>, 2> button_sleep_sprite;
  engine::Ref<engine::GameObject> hideSprite;
  std::shared_ptr<engine::AudioClip> SleepEffect;
  engine::Ref<engine::ParticleSystem> _towake_effect;
  // The refill offers: paid with coins, paid by watching a rewarded advertisement.
  engine::Ref<engine::GameObject> _full_gameoj;
  engine::Ref<engine::GameObject> _full_gameojads;
  // The rooms' need labels; each has a TweenAlpha on its object that fades it out and calls
  // EndAlphaAnimation at its end.
  engine::Ref<engine::UILabel> indoor_label_vale, kitchen_label_vale, bathroom_label_vale, bedroom_label_vale,
      outdoor_label_vale;

  // ---- displays (nothing while their widget is not set) ----
  void ChangeCurrentLevel(int level) override;
  void ChangeCurrentCoin(int coin) override;
  // An empty bar when the maximum is 0 or less.
  void ChangeCurrentProExp(float current, float max) override;
  // value 0..100; is_firstload sets the bar at once.
  void ChangeLabeldefault(float value, bool is_firstload) override;
  void ChangeLabelEat(float value, bool is_firstload) override;
  void ChangeLabelHappy(float value, bool is_firstload) override;
  void ChangeLabelPee(float value, bool is_firstload) override;
  void ChangeLabelSleep(float value, bool is_firstload) override;
  void ChangeSleepButtonStatus(bool asleep) override;
  // The pet's close-up: false hides the bottom buttons and shows the exit button (and, until a
  // body touch has once dismissed it, the hint); true the other way round.
  void SetDownButtonState(bool show) override;
  void HideInteractGuide() override;
  // The room button groups and the refill offer for the room and the open panels.
  void CheckButtonVisible();
  // Advertisement pacing: from the third call of a process on, an interstitial or the
  // "defaultZone" video when one is ready; after one has shown, the count starts again.
  void ShowAds();

  // ---- button handlers ----
  void OpenScene(engine::GameObject* button);
  void GoDressScene();
  void OpenAR();
  void OpenGameEarnPanel();
  void ButtonMore();
  void OpenShopPanelButtonLayer();
  void OpenLevelPanelButtonLayer();
  void ChangePetSleepStatus();
  void PetFullSleepStatus();
  void ShowRewardedAd();
  void ChangeIsRecording();
  void ExitInteractState();
  void EndAlphaAnimation();

  // The store page at `address`; a failure prints "==========Error============".
  void OpenGooglePlay(const std::string& address);
  // The microphone icon shows while recording is off.
  void ChangeRecording();
  // The full sleep of a refill: effect, sound, and +100 sleep as an ordinary change.
  void FullSleep();
  // The first service's rewarded ad has closed.
  void RewardAdCall();

  // ---- the second service's show listener ----
  void OnVideoShowFailure(const std::string& placement, engine::VideoAdShowListener::Error error,
                          const std::string& message) override;
  void OnVideoShowStart(const std::string& placement) override;
  void OnVideoShowClick(const std::string& placement) override;
  void OnVideoShowComplete(const std::string& placement,
                           engine::VideoAdShowListener::CompletionState state) override;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  engine::Routine ValueChange(engine::Ref<engine::UISprite> bar, float target, bool is_firstload);
  engine::Routine WaitToShow();
  void WaitToChangeLabelAlpha();

  // The last sleep need handed over, / 100.
  float endValueSleep() const { return end_value_sleep; }
  // A rewarded video of the refill is under way.
  bool showRewardAdsPending() const { return ShowRewardAds; }

 protected:
  void OnShow() override { CheckButtonVisible(); }

 private:
  enum Room { Indoor, Kitchen, Outdoor, Bathroom, Bedroom, RoomCount };
  // The room whose label belongs to the bar, or RoomCount.
  Room RoomOfBar(const engine::UISprite* bar) const;
  engine::UILabel* LabelOf(Room room) const;
  bool& FlagOf(Room room);
  // The room shown now (the living room when there is no progress controller).
  Room CurrentRoom() const;
  void StartBar(const char* name, const engine::Ref<engine::UISprite>& bar, float value, bool is_firstload);
  static void SetWarning(engine::UISprite* bar);
  static void WriteLabel(engine::UILabel* label, float fill);
  // The rewarded refill's video has ended, in whichever way.
  void SettleRewardedVideo(const std::string& placement);

  bool is_indoor_alph = false;
  bool is_kitchen_alph = false;
  bool is_beathroom_alph = false;
  bool is_bedroom_alph = false;
  bool is_outdoor_alph = false;
  float end_value_sleep = 0;
  engine::WaitForSeconds waitsecond{kStepSeconds};
  bool ShowRewardAds = false;
};
