/*
 * Drives a gift offer from advertisement to payout. ShowRewardedAd starts one of two kinds of
 * advertisement, whose endings arrive through RewardAdCall or the video listener methods; both
 * routes lead to Close1 and then Show2. Show2 deals the amounts into hidden labels, and SelectGift
 * pays the picked one and starts TweenScalEnd, which leads on to WaitToClose and Close2. is_select
 * separates the paying tap from the closing one, and sanp_tag tells the delayed reveal which label
 * is already showing.
 */
#include "Ads/AdsVedio.h"

#include <memory>

#include "Ads/MobileAdsManager.h"
#include "Ads/VideoListenerRelay.h"
#include "GameController/SceneStatusController.h"
#include "GameManager/AudioManager.h"
#include "UI/UIPanelTopAds.h"
#include "Util/PlayerPrefsKey.h"
#include "Util/TouchGift.h"
#include "Utilities/TextNumber.h"
#include "engine/ads/VideoAdService.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/widgets/UILabel.h"

using engine::Cat;
using engine::Log;

namespace {
void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
  if (engine::GameObject* g = go.get()) g->SetActive(shown);
}

// The object whose showing reveals a label's amount.
engine::GameObject* RevealOf(engine::UILabel* label) {
  engine::Transform* parent = label ? label->transform()->parent() : nullptr;
  return parent ? parent->gameObject() : nullptr;
}

void SetBoxAnimator(engine::GameObject* box, bool on) {
  if (auto* animator = box ? box->GetComponent<engine::Animator>() : nullptr) animator->SetEnabled(on);
}
}  // namespace

void AdsVedio::Awake() { instace.Set(this); }

void AdsVedio::OnDestroy() { instace.Clear(this); }

void AdsVedio::Show() {
  AudioManager::Click();
  SetShown(panel1, true);
}

void AdsVedio::ShowRewardedAd() {
  AudioManager::Click();
  const int flip = engine::Random::Range(0, 2);
  MobileAdsManager* ads = MobileAdsManager::Instance.get();
  if (!ads) return;
  // A flip of 0 prefers the video and a flip of 1 the rewarded ad. The video is also used on a 1
  // when the ad is not ready, and the ad on a 0 when the video is not.
  if ((flip == 0 || !ads->IsRewardedAdReady()) && ads->IsRewardedVideoReady()) {
    engine::VideoAdService::Get().Show(PlayerPrefsKey::rewardedVideoZone, std::make_unique<VideoListenerRelay>(this));
    return;
  }
  if (ads->IsRewardedAdReady()) {
    // Subscribed before the ad is shown, so its closing cannot be missed.
    ads->RewardAdClosed.Add(this, &AdsVedio::RewardAdCall);
    ads->ShowRewardedAd();
  }
}

void AdsVedio::RewardAdCall() {
  MobileAdsManager* ads = MobileAdsManager::Instance.get();
  if (!ads) return;
  // Each show subscribes again, so the handler removes itself first; otherwise subscriptions could
  // build up and one closing could open the panel more than once.
  ads->RewardAdClosed.Remove(this, &AdsVedio::RewardAdCall);
  // An ad closed without its reward leaves panel1 open for another try.
  if (ads->IsRewardFinished) {
    Close1();
    Show2();
  }
}

void AdsVedio::Close1() {
  AudioManager::Click();
  SetShown(panel1, false);
}

void AdsVedio::Show2() {
  // A panel opened again must not be closed by the waits of its last opening.
  StopPending();
  if (UIPanelTopAds* top = UIPanelTopAds::instance.get()) top->HideBanner();
  AudioManager::Click();
  SetShown(label_obj, true);
  is_select = false;
  SetShown(panel2, true);
  list_coin_count.insert(list_coin_count.end(), {"30", "60", "50", "200"});
  for (const engine::Ref<engine::UILabel>& ref : selectlabel) {
    if (list_coin_count.empty()) break;
    // Drawing without putting back gives each amount to one label only. If the first draw is index
    // 1, that label gets "60", and the next draw is among "30", "50" and "200".
    const int i = engine::Random::Range(0, static_cast<int>(list_coin_count.size()));
    if (engine::UILabel* label = ref.get()) label->SetText(list_coin_count[static_cast<size_t>(i)]);
    list_coin_count.erase(list_coin_count.begin() + i);
  }
  // Fewer than four labels would leave amounts for the next opening.
  list_coin_count.clear();
  // The amounts are already written by now, so their parents have to be hidden until a box is
  // picked.
  for (const engine::Ref<engine::UILabel>& ref : selectlabel)
    if (engine::GameObject* reveal = RevealOf(ref.get())) reveal->SetActive(false);
  for (const engine::Ref<engine::GameObject>& box : selectbutton) SetBoxAnimator(box.get(), false);
}

void AdsVedio::SelectGift(engine::GameObject* box) {
  AudioManager::Click();
  SetShown(label_obj, false);
  // A tap after the pick only closes the panel, so an opening pays once at most.
  if (is_select) {
    Close2();
    return;
  }
  if (_sellect_audio)
    if (AudioManager* audio = AudioManager::instance.get()) audio->PlaySound(_sellect_audio, true);
  if (engine::ParticleSystem* effect = _sellect_effect.get()) effect->Play();
  int number = 0;
  // The box's name is its number counted from 1, while selectlabel counts from 0: box "3" uses
  // selectlabel[2]. Names that are not numbers or lie outside the list are refused before they can
  // index it.
  if (!box || !TextNumber::TryParseInt(box->name, number) || number < 1 ||
      number > static_cast<int>(selectlabel.size())) {
    Log::Warning(Cat("[AdsVedio] no box answers to '", box ? box->name : std::string(), "'"));
    return;
  }
  // Set only after the box is accepted, so a refused one does not use up the pick.
  is_select = true;
  sanp_tag = number - 1;
  engine::UILabel* label = selectlabel[static_cast<size_t>(sanp_tag)].get();
  int coins = 0;
  // The amount is read from the label itself, while it is still a plain number; the plus sign is
  // added only after the payment.
  if (label && TextNumber::TryParseInt(label->text(), coins)) {
    if (SceneStatusController* status = SceneStatusController::GetSingleton()) status->ChangeCurrentCoin(coins);
  }
  if (label) {
    label->SetText("+" + label->text());
    if (engine::GameObject* reveal = RevealOf(label)) reveal->SetActive(true);
  }
  SetBoxAnimator(box, true);
  StartRoutine("TweenScalEnd", TweenScalEnd());
}

engine::Routine AdsVedio::TweenScalEnd() {
  co_await engine::WaitForSeconds{kRevealSeconds};
  // The picked label is skipped because SelectGift has already revealed it.
  for (size_t i = 0; i < selectlabel.size(); ++i)
    if (static_cast<int>(i) != sanp_tag)
      if (engine::GameObject* reveal = RevealOf(selectlabel[i].get())) reveal->SetActive(true);
  // The closing wait begins only after the reveal, so the panel closes 1 + 3 = 4 s after the pick.
  StartRoutine("WaitToClose", WaitToClose());
}

engine::Routine AdsVedio::WaitToClose() {
  co_await engine::WaitForSeconds{kCloseSeconds};
  Close2();
}

// Covers both stages of the delayed closing, since either one may be waiting when the panel is
// closed or opened again.
void AdsVedio::StopPending() {
  StopRoutine("TweenScalEnd");
  StopRoutine("WaitToClose");
}

void AdsVedio::Close2() {
  // After a closing tap, a wait left running would call Close2 a second time, with another click
  // sound and gift box reset.
  StopPending();
  AudioManager::Click();
  // Brings back the banner that Show2 hid.
  if (UIPanelTopAds* top = UIPanelTopAds::instance.get()) top->ShowBanner();
  SetShown(panel2, false);
  if (TouchGift* gift = TouchGift::instace.get()) gift->ResetPosition();
}

// ---- the second service's show listener ----

void AdsVedio::OnVideoShowStart(const std::string& placement) { Log::Info(Cat("Gift video started: ", placement)); }

void AdsVedio::OnVideoShowClick(const std::string& placement) { Log::Info(Cat("Gift video clicked: ", placement)); }

// The state is only logged: a skipped video leads to the gift panel just as a finished one does.
void AdsVedio::OnVideoShowComplete(const std::string& placement, engine::VideoAdShowListener::CompletionState state) {
  Log::Info(Cat("Gift video ", placement, " ended: ", engine::VideoAdShowListener::StateName(state)));
  VideoEnded(placement);
}

void AdsVedio::OnVideoShowFailure(const std::string& placement, engine::VideoAdShowListener::Error error,
                                  const std::string& message) {
  Log::Info(Cat("Gift video ", placement, " failed: ", engine::VideoAdShowListener::ErrorName(error), " ", message));
  // A failed show still opens the gift panel, through the same ending as a completed one.
  VideoEnded(placement);
}

void AdsVedio::VideoEnded(const std::string& placement) {
  // Asks for the placement that has just been used to be loaded again, ready for a later offer.
  if (MobileAdsManager* ads = MobileAdsManager::Instance.get()) ads->ReloadVideoAds(placement);
  Close1();
  Show2();
}
