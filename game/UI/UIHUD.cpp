/*
 * Turns the values pushed in through the links into widget states, and button taps into calls on
 * controllers, panels and scenes. A need value goes through StartBar into one named ValueChange
 * routine per bar, which moves the fill, sets the warning background and writes the room's label.
 * The labels share their fading: a room's flag marks its label as fading, WaitToChangeLabelAlpha
 * restarts the fade of the flagged labels, and EndAlphaAnimation hides them and clears the flags.
 * Pacing videos and the refill video report to the same listener methods, and ShowRewardAds tells
 * the two apart.
 */
#include "UI/UIHUD.h"

#include <cmath>

#include "Ads/MobileAdsManager.h"
#include "Ads/VideoListenerRelay.h"
#include "GameController/PetStatusController.h"
#include "GameController/SceneStatusController.h"
#include "GameManager/AudioManager.h"
#include "GameManager/GameSaveManager.h"
#include "UIManager/UIController.h"
#include "Util/PlayerPrefsKey.h"
#include "Utilities/GamedataValue.h"
#include "Utilities/SceneLinks.h"
#include "Utilities/TextNumber.h"
#include "engine/ads/VideoAdService.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Application.h"
#include "engine/device/Permission.h"
#include "engine/device/Settings.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/TweenAlpha.h"

using engine::GameObject;
using engine::Log;
using engine::Ref;
using engine::UILabel;
using engine::UISprite;
using S = SceneStatusController::EnumSceneStatus;

namespace {

void SetActive(const Ref<GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

const char* const kInteractGuideKey = "GameData_Interact_Guide";

}  // namespace

// ---- lifecycle ----

void UIHUD::Awake() {
  // The base publishes the instance and clears is_on; the links below let controllers and the pet
  // reach the HUD without knowing its class. OnDestroy must clear each link set here.
  StaticPanel<UIHUD>::Awake();
  SceneLinks::hudCoin.Set(this);
  SceneLinks::hudExp.Set(this);
  SceneLinks::hudLevel.Set(this);
  SceneLinks::hudNeedBars.Set(this);
  SceneLinks::hudCloseUp.Set(this);
}

void UIHUD::Start() {
  ChangeRecording();
  StartRoutine("WaitToShow", WaitToShow());
}

void UIHUD::OnDestroy() {
  StaticPanel<UIHUD>::OnDestroy();
  SceneLinks::hudCoin.Clear(this);
  SceneLinks::hudExp.Clear(this);
  SceneLinks::hudLevel.Clear(this);
  SceneLinks::hudNeedBars.Clear(this);
  SceneLinks::hudCloseUp.Clear(this);
}

engine::Routine UIHUD::WaitToShow() {
  // The room and the open panels are read after this wait, not at Start, so the button groups
  // follow whatever holds half a second later.
  co_await engine::WaitForSeconds{0.5f};
  CheckButtonVisible();
}

// ---- displays ----

void UIHUD::ChangeCurrentLevel(int level) {
  if (current_level) current_level->SetText(std::to_string(level));
}

void UIHUD::ChangeCurrentCoin(int coin) {
  if (current_coin) current_coin->SetText(std::to_string(coin));
}

void UIHUD::ChangeCurrentProExp(float current, float max) {
  if (pro_currentExp) pro_currentExp->SetFillAmount(max > 0 ? current / max : 0.0f);
}

void UIHUD::ChangeLabeldefault(float value, bool is_firstload) { StartBar("default", pro_default, value, is_firstload); }
void UIHUD::ChangeLabelEat(float value, bool is_firstload) { StartBar("eat", pro_eat, value, is_firstload); }
void UIHUD::ChangeLabelHappy(float value, bool is_firstload) { StartBar("happy", pro_happy, value, is_firstload); }
void UIHUD::ChangeLabelPee(float value, bool is_firstload) { StartBar("pee", pro_pee, value, is_firstload); }
void UIHUD::ChangeLabelSleep(float value, bool is_firstload) {
  // Stored apart from the bar, which is still moving for a while after a change:
  // CheckButtonVisible decides the refill offer from the value the bar is heading for. It is
  // stored even when the bar is not set.
  end_value_sleep = value / 100;
  StartBar("sleep", pro_sleep, value, is_firstload);
}

// The routine's name contains the bar's name, so stopping one bar's animation leaves the other
// four running. Values of 0 to 100 become fills here: 46 turns into 0.46.
void UIHUD::StartBar(const char* name, const Ref<UISprite>& bar, float value, bool is_firstload) {
  if (!bar) return;
  // A newer value replaces the one the bar was moving to; it moves on from where it is.
  std::string routine = std::string("ValueChange_") + name;
  StopRoutine(routine);
  StartRoutine(routine, ValueChange(bar, value / 100, is_firstload));
}

void UIHUD::ChangeSleepButtonStatus(bool asleep) {
  if (asleep) SetActive(hideSprite, true);
  SetActive(button_sleep_sprite[1], asleep);
  SetActive(button_sleep_sprite[0], !asleep);
  if (!asleep) SetActive(hideSprite, false);
}

// ---- the bar animation ----

engine::Routine UIHUD::ValueChange(Ref<UISprite> bar, float target, bool is_firstload) {
  // Values outside 0 to 100 must not give a target beyond the ends of the bar: 130 arrives as 1.3
  // and becomes 1.
  target = engine::Mathf::Clamp01(target);
  if (!bar) co_return;
  // On a first load begin equals the target, so the branch below sets the bar in one go; otherwise
  // the animation picks up at the present fill, even one left halfway by a stopped routine.
  const float begin = is_firstload ? target : bar->fillAmount();
  float current = begin;
  co_await waitsecond;
  // The bar can be destroyed during a wait, so it is checked again after each co_await before it
  // is touched.
  if (!bar) co_return;
  const Room room = RoomOfBar(bar.get());
  UILabel* label = room != RoomCount ? LabelOf(room) : nullptr;

  if (is_firstload) {
    bar->SetFillAmount(current);
    SetWarning(bar.get());
    // Each room's label gets its text on a first load, but only the current room's label is also
    // shown and faded below.
    if (label) label->SetText(std::to_string(static_cast<int>(bar->fillAmount() * 100 + 1e-3f)) + "%");
    if (label && room == CurrentRoom()) {
      // The flag has to be set before WaitToChangeLabelAlpha, which skips labels without it.
      FlagOf(room) = true;
      label->gameObject()->SetActive(true);
      WriteLabel(label, bar->fillAmount());
      WaitToChangeLabelAlpha();
    }
    co_return;
  }
  if (target == begin) co_return;

  const bool rising = begin < target;
  for (;;) {
    // current is kept apart from the bar and moves by whole steps, so the end need not hit the
    // target exactly: from 0.50 to 0.52 it goes 0.515, 0.53 and stops, with the label at 53%.
    current += rising ? kStep : -kStep;
    bar->SetFillAmount(current);
    SetWarning(bar.get());
    if (label) {
      // A moving bar's label stays shown: its own fade stops, and a fade of the other labels
      // ending meanwhile leaves it alone.
      if (auto* fade = label->gameObject()->GetComponent<engine::TweenAlpha>()) fade->SetEnabled(false);
      FlagOf(room) = false;
      label->gameObject()->SetActive(true);
      WriteLabel(label, bar->fillAmount());
    }
    // Tested after the step has been drawn, so the last step is visible, and with an inequality
    // because whole steps rarely land on the target.
    if (rising ? current >= target : current <= target) break;
    co_await waitsecond;
    if (!bar) co_return;
  }
  if (label) {
    // The bar has come to rest, so its label is handed back to the shared fade; until now the
    // cleared flag kept EndAlphaAnimation from hiding it.
    FlagOf(room) = true;
    label->SetAlpha(1);
    WaitToChangeLabelAlpha();
  }
}

void UIHUD::SetWarning(UISprite* bar) {
  engine::Transform* parent = bar->transform()->parent();
  if (!parent) return;
  // The background is looked up by name beside the bar; a bar without a parent or without that
  // child simply has no warning. The small allowance keeps a fill that summed to just above 0.3
  // from missing the limit.
  if (engine::Transform* bg = parent->Find("SpriteProgressBg"))
    bg->gameObject()->SetActive(bar->fillAmount() <= kWarningFill + 1e-5f);
}

void UIHUD::WriteLabel(UILabel* label, float fill) {
  // The small allowance keeps a fill that sums to 0.46 from reading 45 %.
  label->SetText(std::to_string(static_cast<int>(fill * 100 + 1e-3f)) + "%");
  // An earlier fade may have left the label transparent, so showing its object alone would not
  // make it visible.
  label->SetAlpha(1);
}

// Restarts the fade of every flagged label from its beginning, including one already halfway
// through, so labels flagged at different moments fade together from here. Enabling comes first
// because ValueChange disables the fade of a moving bar's label.
void UIHUD::WaitToChangeLabelAlpha() {
  for (int r = 0; r < RoomCount; ++r) {
    const Room room = static_cast<Room>(r);
    UILabel* label = LabelOf(room);
    if (!label || !FlagOf(room)) continue;
    if (auto* fade = label->gameObject()->GetComponent<engine::TweenAlpha>()) {
      fade->SetEnabled(true);
      fade->ResetToBeginning();
      fade->PlayForward();
    }
  }
}

// Whichever fade ends first hides all flagged labels and clears their flags, so the calls from the
// other fades find nothing left to do. Labels of moving bars have no flag and stay.
void UIHUD::EndAlphaAnimation() {
  for (int r = 0; r < RoomCount; ++r) {
    const Room room = static_cast<Room>(r);
    if (!FlagOf(room)) continue;
    FlagOf(room) = false;
    if (UILabel* label = LabelOf(room)) label->gameObject()->SetActive(false);
  }
}

// Expects a bar that is not null, as ValueChange ensures; a null would match the first widget that
// is not set.
UIHUD::Room UIHUD::RoomOfBar(const UISprite* bar) const {
  if (bar == pro_default.get()) return Indoor;
  if (bar == pro_eat.get()) return Kitchen;
  if (bar == pro_happy.get()) return Outdoor;
  if (bar == pro_pee.get()) return Bathroom;
  if (bar == pro_sleep.get()) return Bedroom;
  return RoomCount;
}

UILabel* UIHUD::LabelOf(Room room) const {
  switch (room) {
    case Indoor: return indoor_label_vale.get();
    case Kitchen: return kitchen_label_vale.get();
    case Outdoor: return outdoor_label_vale.get();
    case Bathroom: return bathroom_label_vale.get();
    case Bedroom: return bedroom_label_vale.get();
    case RoomCount: break;
  }
  return nullptr;
}

bool& UIHUD::FlagOf(Room room) {
  switch (room) {
    case Kitchen: return is_kitchen_alph;
    case Outdoor: return is_outdoor_alph;
    case Bathroom: return is_beathroom_alph;
    case Bedroom: return is_bedroom_alph;
    // RoomCount would land on the living room's flag too, so callers use a flag only for a real
    // room; LabelOf returns null for RoomCount, which is what ValueChange checks.
    default: return is_indoor_alph;
  }
}

UIHUD::Room UIHUD::CurrentRoom() const {
  const SceneStatusController* status = SceneStatusController::GetSingleton();
  switch (status ? status->_CurrentScene : S::Scene_Indoor) {
    case S::Scene_Kitchen: return Kitchen;
    case S::Scene_Outdoor: return Outdoor;
    case S::Scene_Bathroom: return Bathroom;
    case S::Scene_Bedroom: return Bedroom;
    case S::Scene_Indoor: return Indoor;
    // A status other than the five rooms matches no label, so a first load then shows none.
    default: return RoomCount;
  }
}

// ---- close-up ----

void UIHUD::SetDownButtonState(bool show) {
  if (!_down_buttons) return;
  _down_buttons->SetActive(show);
  SetActive(_Interact_button, !show);
  if (!show) {
    if (engine::Prefs::GetInt(kInteractGuideKey, 0) == 0) SetActive(_Interact_guide, true);
  } else {
    // The hint belongs to the exit button; it goes with it.
    SetActive(_Interact_guide, false);
  }
}

void UIHUD::HideInteractGuide() {
  // Stored even when the hint is not on screen, so a touch before the first close-up also keeps it
  // from showing later.
  engine::Prefs::SetInt(kInteractGuideKey, 1);
  if (_Interact_guide && _Interact_guide->activeSelf()) _Interact_guide->SetActive(false);
}

void UIHUD::ExitInteractState() {
  SetActive(_Interact_button, false);
  SetActive(_Interact_guide, false);
  if (SceneLinks::Pet* pet = SceneLinks::pet.get()) pet->Exit_Interactive();
}

// ---- button groups and the refill offer ----

void UIHUD::CheckButtonVisible() {
  // An open shop or level panel hides both groups and ends the check, leaving the refill offers as
  // they were. Whatever closes such a panel has to call this again to bring the buttons back.
  const SceneLinks::HudDoor* shop = SceneLinks::shopMenu.get();
  const SceneLinks::HudDoor* level = SceneLinks::levelPanel.get();
  if ((shop && shop->IsPanelOn()) || (level && level->IsPanelOn())) {
    SetActive(button_indoor, false);
    SetActive(button_bedroom, false);
    return;
  }
  const SceneStatusController* status = SceneStatusController::GetSingleton();
  const S room = status ? status->_CurrentScene : S::Scene_Indoor;
  if (room == S::Scene_Indoor) {
    SetActive(button_indoor, true);
  } else if (room == S::Scene_Bedroom) {
    SetActive(button_bedroom, true);
    // The limit is included: a sleep need of 70 gives 0.7 and shows an offer, 71 shows none.
    // Exactly one of the two offers is shown, the advertisement when a rewarded video is ready and
    // the coins otherwise.
    if (end_value_sleep <= kRefillOfferSleep) {
      MobileAdsManager* ads = MobileAdsManager::Instance.get();
      const bool video = ads && ads->IsRewardedVideoReady();
      SetActive(_full_gameojads, video);
      SetActive(_full_gameoj, !video);
    } else {
      SetActive(_full_gameoj, false);
      SetActive(_full_gameojads, false);
    }
  }
}

// ---- advertisement pacing ----

void UIHUD::ShowAds() {
  // A reference, so the changes below go straight into the shared counter. Calls one and two bring
  // it to 2 and call three tries an advertisement. If one shows, the counter goes to 0 and the
  // last line makes it 1, so the next try is call five. If none is ready it keeps growing and each
  // further call tries again.
  int& count = GamedataValue::ads_show_count.get();
  if (count >= 2) {
    MobileAdsManager* ads = MobileAdsManager::Instance.get();
    auto tryVideo = [&] {
      if (!ads || !ads->IsVideoReady()) return false;
      count = 0;
      engine::VideoAdService::Get().Show(ads->VideoPlacement, std::make_unique<VideoListenerRelay>(this));
      return true;
    };
    auto tryInterstitial = [&] {
      if (!ads || !ads->IsInterstitialReady()) return false;
      count = 0;
      ads->ShowInterstitial();
      return true;
    };
    // The draw only picks which kind is tried first; the other one stands in when the first is not
    // ready.
    if (engine::Random::Range(0, 2) == 1) {
      if (!tryVideo()) tryInterstitial();
    } else {
      if (!tryInterstitial()) tryVideo();
    }
  }
  count += 1;
}

// ---- buttons ----

void UIHUD::OpenScene(GameObject* button) {
  ShowAds();
  AudioManager::Click();
  int target = 1;
  if (button) {
    int n = 0;
    // The button's object name carries the room number, which is cast to the scene status below. A
    // missing button, a name that is no number or one outside 1 to 5 leads to room 1.
    if (TextNumber::TryParseInt(button->name, n) && n >= 1 && n <= 5) target = n;
  }
  SceneStatusController* status = SceneStatusController::GetSingleton();
  if (!status) return;
  if (static_cast<int>(status->_CurrentScene) != target) {
    status->ChangeScene(static_cast<S>(target));
    return;
  }
  // Tapping the room already shown brings up all the need labels for one fade instead. Labels
  // already fading are not set again, but their fade restarts with the rest. If a bar is moving,
  // its next step takes its label out of the fade again.
  for (int r = 0; r < RoomCount; ++r) {
    const Room room = static_cast<Room>(r);
    UILabel* label = LabelOf(room);
    if (!label || FlagOf(room)) continue;
    FlagOf(room) = true;
    label->gameObject()->SetActive(true);
    label->SetAlpha(1);
  }
  WaitToChangeLabelAlpha();
}

void UIHUD::GoDressScene() {
  ShowAds();
  engine::SceneManager::LoadScene("DressScene");
}

void UIHUD::OpenAR() {
  AudioManager::Click();
  if (engine::Permission::HasUserAuthorizedPermission(engine::Permission::Camera)) {
    engine::SceneManager::LoadScene("ArgumentedReality");
    return;
  }
  // The answer can come after this HUD has been destroyed; the captured Ref is empty then, where a
  // captured this would dangle.
  Ref<UIHUD> self(this);
  engine::Permission::RequestUserPermission(engine::Permission::Camera, [self](engine::Permission::Answer answer) {
    if (answer == engine::Permission::Answer::Granted) {
      Log::Info("Camera permission granted!");
      // The player may have left the room while the question was open; stay where they are.
      if (self) engine::SceneManager::LoadScene("ArgumentedReality");
    } else {
      Log::Warning("Camera permission not granted.");
    }
  });
}

void UIHUD::OpenGameEarnPanel() {
  AudioManager::Click();
  if (UIController* room = UIController::instance.get()) room->SaveCurrentTime();
  engine::SceneManager::LoadScene("SelectLittleGameScene");
}

void UIHUD::ButtonMore() { OpenGooglePlay(engine::Settings::GetString("addresses.storePage")); }

void UIHUD::OpenGooglePlay(const std::string& address) {
  if (address.empty() || !engine::Application::OpenURL(address)) Log::Error("==========Error============");
}

void UIHUD::OpenShopPanelButtonLayer() {
  AudioManager::Click();
  if (SceneLinks::HudDoor* shop = SceneLinks::shopMenu.get()) shop->ShowPanel();
}

void UIHUD::OpenLevelPanelButtonLayer() {
  AudioManager::Click();
  if (SceneLinks::HudDoor* level = SceneLinks::levelPanel.get()) level->ShowPanel();
}

void UIHUD::ChangePetSleepStatus() {
  AudioManager::Click();
  if (PetStatusController* needs = PetStatusController::GetSingleton()) needs->ChangeSleepStatus();
}

// ---- the microphone switch ----

void UIHUD::ChangeRecording() {
  if (IsRecording) IsRecording->SetActive(!GameSaveManager::Instance()->GetIsRecording());
}

void UIHUD::ChangeIsRecording() {
  AudioManager::Click();
  GameSaveManager* save = GameSaveManager::Instance();
  // Saved before the icon is redrawn, because ChangeRecording reads the stored setting.
  save->SaveIsRecording(!save->GetIsRecording());
  ChangeRecording();
}

// ---- sleep refill ----

void UIHUD::FullSleep() {
  if (_towake_effect) {
    _towake_effect->gameObject()->SetActive(true);
    _towake_effect->Play();
  }
  if (SleepEffect)
    if (AudioManager* audio = AudioManager::instance.get()) audio->PlaySound(SleepEffect, false);
  if (PetStatusController* needs = PetStatusController::GetSingleton()) needs->ChangeCurrentPetDataSleep(100, false);
}

void UIHUD::PetFullSleepStatus() {
  AudioManager::Click();
  SceneStatusController* status = SceneStatusController::GetSingleton();
  // The controller is checked together with the coins, so nothing is granted when there is no one
  // to charge. Exactly 50 coins are enough.
  if (status && GameSaveManager::Instance()->getCurrentCoin() >= kRefillCoins) {
    // The coins and the sleep they buy are saved together.
    engine::Prefs::Batch batch;
    status->ChangeCurrentCoin(-kRefillCoins);
    FullSleep();
  }
  // Runs whether or not the refill was paid, so the choice between the two offers is also brought
  // up to date after a refusal.
  CheckButtonVisible();
}

void UIHUD::ShowRewardedAd() {
  AudioManager::Click();
  MobileAdsManager* ads = MobileAdsManager::Instance.get();
  if (!ads) return;
  const int flip = engine::Random::Range(0, 2);
  const bool adReady = ads->IsRewardedAdReady();
  const bool videoReady = ads->IsRewardedVideoReady();
  // The first service is used when the draw favours it and its ad is ready, or when there is no
  // video to fall back on. A draw of 1 without a ready ad goes to the video, and with neither
  // ready the tap does nothing.
  if ((flip == 1 && adReady) || !videoReady) {
    if (adReady) {
      // Subscribed for this one ad only; RewardAdCall removes the handler again, otherwise a
      // second ad would call it twice.
      ads->RewardAdClosed.Add(this, &UIHUD::RewardAdCall);
      ads->ShowRewardedAd();
    }
  } else {
    // Set before the video starts, since the listener grants the refill only while this is set.
    ShowRewardAds = true;
    engine::VideoAdService::Get().Show(PlayerPrefsKey::rewardedVideoZone, std::make_unique<VideoListenerRelay>(this));
  }
}

void UIHUD::RewardAdCall() {
  MobileAdsManager* ads = MobileAdsManager::Instance.get();
  if (!ads) return;
  // Removed before the result is looked at, so an ad closed early leaves no handler behind either.
  ads->RewardAdClosed.Remove(this, &UIHUD::RewardAdCall);
  if (ads->IsRewardFinished) {
    FullSleep();
    CheckButtonVisible();
  }
}

// ---- the second service's show listener ----

void UIHUD::OnVideoShowStart(const std::string& placement) { Log::Info(engine::Cat("HUD video started: ", placement)); }

void UIHUD::OnVideoShowClick(const std::string& placement) { Log::Info(engine::Cat("HUD video clicked: ", placement)); }

void UIHUD::OnVideoShowComplete(const std::string& placement, engine::VideoAdShowListener::CompletionState state) {
  Log::Info(engine::Cat("HUD video ", placement, " ended: ", engine::VideoAdShowListener::StateName(state)));
  SettleRewardedVideo(placement);
}

void UIHUD::OnVideoShowFailure(const std::string& placement, engine::VideoAdShowListener::Error error,
                               const std::string& message) {
  Log::Info(engine::Cat("HUD video ", placement, " failed: ", engine::VideoAdShowListener::ErrorName(error), " ",
                        message));
  SettleRewardedVideo(placement);
}

void UIHUD::SettleRewardedVideo(const std::string& placement) {
  // The placement is reloaded after every video, whichever call started it.
  if (MobileAdsManager* ads = MobileAdsManager::Instance.get()) ads->ReloadVideoAds(placement);
  // Videos started by ShowAds end here too, with the flag unset, and so bring no sleep. Clearing
  // it afterwards limits one refill video to one refill.
  if (ShowRewardAds) {
    FullSleep();
    CheckButtonVisible();
  }
  ShowRewardAds = false;
}
