/*
 * Start decides once whether the box takes part; if it does, offered_ lets Update run the clock
 * time_add, which switches the shake on and off. ResetPosition rewinds that clock and replays the
 * entrance. Start has to record the resting rotation before its ResetPosition call, which writes
 * that rotation back.
 */
#include "Util/TouchGift.h"

#include "Ads/AdsVedio.h"
#include "Ads/MobileAdsManager.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenRotation.h"

void TouchGift::Awake() {
  instace.Set(this);
  if (engine::GameObject* child = Child.get()) animator = child->GetComponent<engine::TweenRotation>();
}

void TouchGift::OnDestroy() { instace.Clear(this); }

void TouchGift::Start() {
  MobileAdsManager* ads = MobileAdsManager::Instance.get();
  // With no ads manager in the scene this is false, so the box is shown.
  const bool nothingReady = ads && !ads->IsRewardedVideoReady() && !ads->IsRewardedAdReady();
  engine::GameObject* child = Child.get();
  if (nothingReady) {
    if (child) child->SetActive(false);
    if (engine::Collider* col = Col.get()) col->SetEnabled(false);
    return;
  }
  if (child && !child->activeSelf()) child->SetActive(true);
  if (engine::Collider* col = Col.get()) col->SetEnabled(true);
  offered_ = true;
  _begin_roation = Shaken()->localRotation();
  ResetPosition();
}

void TouchGift::ResetPosition() {
  time_add = 0;
  is_shake = true;
  EndAnimation();
  Shaken()->SetLocalRotation(_begin_roation);
  if (auto* entrance = GetComponent<engine::TweenPosition>()) {
    entrance->SetEnabled(true);
    entrance->ResetToBeginning();
    entrance->PlayForward();
  }
}

void TouchGift::Update() {
  if (!offered_) return;
  time_add += engine::Time::deltaTime();
  // is_shake lets the shake start once per cycle instead of restarting on each frame between 5 and
  // 10 s.
  if (time_add >= kShakeAt && is_shake) {
    is_shake = false;
    AnimtionOther();
  }
  if (time_add >= kCycle) {
    time_add = 0;
    is_shake = true;
    EndAnimation();
  }
}

void TouchGift::AnimtionOther() {
  if (engine::TweenRotation* shake = animator.get()) {
    shake->SetEnabled(true);
    shake->ResetToBeginning();
    shake->PlayForward();
  }
}

void TouchGift::EndAnimation() {
  if (engine::TweenRotation* shake = animator.get()) shake->SetEnabled(false);
}

// Without a Child the shaken transform is the object's own.
engine::Transform* TouchGift::Shaken() {
  engine::GameObject* child = Child.get();
  return child ? child->transform() : transform();
}

void TouchGift::Click() {
  if (AdsVedio* offer = AdsVedio::instace.get()) offer->Show();
}
