/*
 * Runs the rally as a set of flags worked through in FixedUpdate: InitData arms it, the first
 * launch sets the ball moving, and IsBack tells which way it flies. Forward and Back choose the
 * end points of a leg, and Launch turns them into a speed that the flight step applies together
 * with Gravity. A missed ball leads to ActionEnd, which restores the room and, for a good enough
 * rally, schedules the end panel. Cancel or DoubleReward then pays and closes that panel; until
 * then CanStartRally refuses a new rally.
 */
#include "Util/MoveItemBall.h"

#include <algorithm>

#include "GameController/SceneStatusController.h"
#include "GameManager/AudioManager.h"
#include "LittleGame/RewardedContinue.h"
#include "Pet/PetControl.h"
#include "UI/PanelSceneKitchen.h"
#include "UI/UIHUD.h"
#include "UI/UIpanelAlerm.h"
#include "UIManager/UIController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRotation.h"
#include "engine/ui/widgets/UILabel.h"

using engine::Input;
using engine::Log;
using engine::Time;
using engine::Vector3;
using State = PetControl::PetState;

namespace {

constexpr const char* kShowEndPanel = "ShowEndPanel";
constexpr float kPayLow = 0.4f, kPayHigh = 0.9f;
constexpr int kCoinsLow = 10, kCoinsHigh = 20;

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

}  // namespace

// ---- lifecycle ----

void MoveItemBall::Awake() {
  if (MoveItemBall* earlier = Instance.get(); earlier && earlier != this) Destroy(earlier);
  Instance.Set(this);
}

void MoveItemBall::OnDestroy() { Instance.Clear(this); }

void MoveItemBall::Start() {
  if (PetControl* pet = PetControl::Instance.get()) Player = pet->transform();
  Rigid = GetComponent<engine::Rigidbody>();
  // Both values are divisors, the time in Launch and MaxTime in the progress and the payout. The
  // negated test also catches a time that is NaN.
  if (!(time > 0) || MaxTime <= 0) {
    Log::Error(engine::Cat("[MoveItemBall] a flight of ", time, " s or a target of ", MaxTime,
                           " returns cannot be played; the heading game is off"));
    SetEnabled(false);
  }
}

void MoveItemBall::Update() {
  if (Input::GetMouseButtonDown(0) && taken_frame_ != Time::frameCount()) {
    // Position and interface test are stored with the press, because the step that uses them may
    // run a frame later, when the pointer has moved.
    pressed_ = true;
    press_position_ = Input::mousePosition();
    pressed_on_ui_ = UIController::IsMouseOverUI();
  }
}

// ---- the physics step ----

void MoveItemBall::FixedUpdate() {
  bool down = false;
  if (pressed_) {
    down = true;
    pressed_ = false;
  } else if (Input::GetMouseButtonDown(0) && taken_frame_ != Time::frameCount()) {
    down = true;
    press_position_ = Input::mousePosition();
    pressed_on_ui_ = UIController::IsMouseOverUI();
    // This step saw the press before the frame's Update did; the frame number keeps Update and
    // further steps of this frame from counting it again.
    taken_frame_ = Time::frameCount();
  }
  PetControl* pet = PetControl::Instance.get();

  // 1. The start of a rally.
  if (!IsReady && down) {
    // Nothing flies while IsReady is false, so a refusal can leave the whole step.
    if (!CanStartRally()) return;
    if (PointerOnBall()) {
      InitData();
      if (pet) pet->Enter_ToyTopBall();
    }
  }
  // 2. The first launch, once the pet stands ready.
  if (IsFirst && down && pet && pet->CanTopBall && PointerOnBall()) {
    // Presses do nothing here until CanTopBall is true, and clearing IsFirst limits this launch to
    // one per rally.
    IsFirst = false;
    IsMove = true;
    SetActive(Circle, false);
    SetActive(GuideHand, false);
    pointA = BallPosition;
    pointB = BallEndPosition;
    Launch();
    Gravity = Vector3(0, 0, 0);
    Play(BounceAudio);
    SetSpin(true);
  }
  if (!IsMove) return;
  // 4. The return tap, in the window near the player.
  if (IsBack && Ball && Ball->position().z <= kTapWindowZ && down && PointerOnBall()) {
    // The tap is tested before the ball moves, so it still counts in the step that would otherwise
    // end the rally as a miss.
    IsMove = false;
    IsBack = false;
    Forward();
    Play(BounceAudio);
    // MaxTime is a target and not an end: the rally goes on past it, which is why the bar is
    // capped at 1. With the default 20, 5 returns give 0.25.
    CurrenTime += 1;
    if (UIpanelAlerm* bubbles = UIpanelAlerm::instance.get())
      bubbles->SetRewardProgress(std::min(static_cast<float>(CurrenTime) / static_cast<float>(MaxTime), 1.0f));
  }
  if (!Ball) return;
  // 5. The flight.
  const float step = Time::fixedDeltaTime();
  dTime += step;
  // Gravity is a velocity here, the fall speed gathered since the leg began: with g = -10 it is
  // -15 after 1.5 s.
  Gravity.y = g * dTime;
  Ball->Translate(speed * step);
  Ball->Translate(Gravity * step);
  const Vector3 at = Ball->position();
  if (!IsBack) {
    // 6. To the pet: it jumps as the ball comes, and heads it back.
    if (!IsJump && at.z >= pointB.z - 1.6f) {
      // The jump starts 1.6 units before the heading point and the ball is struck from 1 unit
      // before it, so the pet is already in the air. The flag holds it to one jump per leg.
      IsJump = true;
      if (pet) pet->PlayActionTopBall();
    }
    if (at.y <= pointB.y + 0.2f && at.z >= pointB.z - 1) {
      IsMove = false;
      IsBack = true;
      Back();
      Play(BounceAudio);
    }
    return;
  }
  // 7. Back to the player: missed, or the ring shows how near it is.
  if ((at.y <= pointB.y && at.z <= kMissZ) || at.y <= -0.5f) {
    // The z limit keeps a low ball in play while it is still on its way to the player; below -0.5
    // the rally ends at any depth.
    ActionEnd();
    return;
  }
  if (at.z > kTapWindowZ) return;
  // At z 95.7 the ring fades toward Color3, at 95.2 toward Color2 and below 95 toward Color1. It
  // is switched on in the first of these bands.
  engine::Color band = Color1;
  if (at.z >= kBandMidZ) {
    if (Circle && !Circle->activeSelf()) Circle->SetActive(true);
    band = Color3;
  } else if (at.z >= kBandNearZ) {
    band = Color2;
  }
  if (CircleRender) {
    const engine::Color now = CircleRender->material()->GetColor("_TintColor");
    // Each step covers part of the remaining difference, a fifth for a delta of 0.02 s; the clamp
    // prevents overshooting on a long one.
    SetColor = engine::Color::Lerp(now, band, engine::Mathf::Clamp(Time::deltaTime() * 10, 0.0f, 1.0f));
    CircleRender->material()->SetColor("_TintColor", SetColor);
  }
}

bool MoveItemBall::CanStartRally() const {
  if (pressed_on_ui_ || IsPaymentPending()) return false;
  const PetControl* pet = PetControl::Instance.get();
  if (!pet) return false;
  switch (pet->CurrentState) {
    case State::Interactive:
    case State::ToOtherScene:
    case State::ToyFrisbee: return false;
    default: return true;
  }
}

// Covers the 5 s wait, the effect and the open panel. A rally started in that time would reach
// ActionEnd, whose CancelInvoke drops the scheduled panel and with it the earlier reward.
bool MoveItemBall::IsPaymentPending() const {
  return IsInvoking(kShowEndPanel) || (PanelEffect && PanelEffect->activeSelf()) ||
         (PanelEnd && PanelEnd->activeSelf());
}

bool MoveItemBall::PointerOnBall() const {
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return false;
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(cam->ScreenPointToRay(press_position_), hit, 800, engine::LayerMask::GetMask({"Item"})))
    return false;
  // An item other than the ball can be what the ray hits, so the name is checked as well as the
  // layer.
  return hit.gameObject() && hit.gameObject()->name == "Ball";
}

// ---- the legs ----

void MoveItemBall::Launch() {
  // The upward part makes up for the fall over the whole leg. Between points of equal height, with
  // time 3 and g -10, it is 15: the ball peaks about 11.25 units up at 1.5 s and is level again at
  // 3 s.
  speed =
      Vector3((pointB.x - pointA.x) / time, (pointB.y - pointA.y) / time - g * time / 2, (pointB.z - pointA.z) / time);
  dTime = 0;
}

void MoveItemBall::InitData() {
  // Kinematic for the whole rally, so the physics does not pull at a ball that FixedUpdate moves
  // itself; ActionEnd hands it back.
  if (Rigid) Rigid->SetIsKinematic(true);
  transform()->SetRotation(engine::Quaternion(1, 0, 0, 0));
  dTime = 0;
  CurrenTime = 0;
  // One x for all the points keeps the first flight free of sideways movement.
  const float x = MainCamera ? MainCamera->position().x : transform()->position().x;
  const Vector3 offset = PetControl::Instance ? PetControl::Instance->TopBallOffset : Vector3(0, 0, 0);
  const Vector3 launch = BallPos ? BallPos->position() : Vector3(0, 0, 0);
  const Vector3 heading = BallEndPos ? BallEndPos->position() : Vector3(0, 0, 0);
  PlayerPosition = Vector3(x, 0, heading.z);
  BallPosition = Vector3(x, launch.y, launch.z);
  BallEndPosition = Vector3(x, heading.y + offset.y, heading.z + offset.z);
  SetSpin(false);
  SetActive(Circle, true);
  SetRing(Color0);
  Play(DogAudio1);
  IsReady = true;
  IsMove = false;
  IsBack = false;
  IsJump = false;
  IsFirst = true;
  if (Ball) Ball->SetPosition(BallPosition);
  pointA = BallPosition;
  pointB = BallEndPosition;
  // ActionEnd shows these three again; whatever else is hidden here needs its counterpart there.
  if (UIpanelAlerm* bubbles = UIpanelAlerm::instance.get()) bubbles->HideCheck();
  if (UIHUD* hud = UIHUD::instance.get()) hud->_Hide();
  if (PanelSceneKitchen* bar = PanelSceneKitchen::instance.get()) bar->_Hide();
  SetActive(GuideHand, true);
}

void MoveItemBall::Forward() {
  if (Circle && Circle->activeSelf()) Circle->SetActive(false);
  pointA = Ball ? Ball->position() : BallPosition;
  pointB = BallEndPosition;
  // The shift is applied to a fresh copy of BallEndPosition, so the shifts of successive returns
  // do not add up.
  pointB.x += engine::Random::Range(-2.0f, 2.0f);
  Launch();
  IsMove = true;
  Gravity = Vector3(0, 0, 0);
  if (!Player) return;
  const Vector3 p = Player->position();
  SetPos = Vector3(pointB.x, p.y, p.z);
  if (PetControl* pet = PetControl::Instance.get()) pet->SetMoveState(true);
  // The tween may finish after this component is gone, so the callback holds a reference it can
  // test instead of a bare pointer.
  engine::Ref<MoveItemBall> self(this);
  // The run ends 0.2 s before the full flight time, 2.8 s of the default 3, so the pet is in place
  // for the ball.
  engine::Tween::Move(Player->gameObject(), SetPos, time - 0.2f).OnComplete([self] {
    if (MoveItemBall* game = self.get()) game->PlayerMoveEnd();
  });
}

void MoveItemBall::Back() {
  pointA = Ball ? Ball->position() : BallEndPosition;
  pointB = BallPosition;
  // The spread of 0.4 either way makes the returning ball's pace and landing depth vary a little.
  pointB.z += engine::Random::Range(-0.4f, 0.4f);
  Launch();
  IsMove = true;
  Gravity = Vector3(0, 0, 0);
  IsJump = false;
}

void MoveItemBall::PlayerMoveEnd() {
  if (PetControl* pet = PetControl::Instance.get()) pet->SetMoveState(false);
}

void MoveItemBall::ActionEnd() {
  CancelInvoke();
  IsMove = false;
  IsReady = false;
  Play(DogAudio2);
  if (Ball && BallIdle) Ball->SetPosition(BallIdle->position());
  if (Rigid) {
    // Dropped where it rests, not thrown on with the flight's last speed.
    Rigid->SetIsKinematic(false);
    Rigid->SetVelocity(Vector3(0, 0, 0));
    Rigid->SetAngularVelocity(Vector3(0, 0, 0));
  }
  SetSpin(false);
  SetActive(Circle, false);
  if (PetControl* pet = PetControl::Instance.get()) pet->Exit_ToyTopBall();
  if (UIpanelAlerm* bubbles = UIpanelAlerm::instance.get()) bubbles->ShowCheck();
  if (UIHUD* hud = UIHUD::instance.get()) hud->_Show();
  if (PanelSceneKitchen* bar = PanelSceneKitchen::instance.get()) bar->_Show();
  const float r = static_cast<float>(CurrenTime) / static_cast<float>(MaxTime);
  // With the default MaxTime of 20, 7 returns give 0.35 and end here, 8 reach the lower payment
  // and 18 the higher.
  if (r < kPayLow) return;
  Play(RewardAudio, true);
  SetActive(PanelEffect, true);
  Invoke(kShowEndPanel, 5, [this] { ShowEndPanel(); });
  GiveCoinNumber = r >= kPayHigh ? kCoinsHigh : kCoinsLow;
  if (CoinNumber) CoinNumber->SetText(engine::Cat("+ ", GiveCoinNumber));
}

void MoveItemBall::ShowEndPanel() {
  SetActive(PanelEffect, false);
  // From here the open panel alone keeps IsPaymentPending true, until Pay closes it.
  SetActive(PanelEnd, true);
}

// ---- the payment ----

void MoveItemBall::Cancel() {
  AudioManager::Click();
  Pay();
}

void MoveItemBall::WatchTvForReward() {
  AudioManager::Click();
  // Nothing is paid here and the panel stays open; the coins come through DoubleReward.
  if (RewardedContinue* ad = offer.get()) ad->ShowRewardedAd();
}

void MoveItemBall::DoubleReward() {
  GiveCoinNumber *= 2;
  Pay();
}

void MoveItemBall::Pay() {
  if (SceneStatusController* status = SceneStatusController::GetSingleton()) {
    status->ChangeCurrentCoin(GiveCoinNumber);
  } else {
    Log::Warning(engine::Cat("[MoveItemBall] no progress controller to pay the rally's ", GiveCoinNumber, " coins"));
  }
  // Closed even when no controller took the coins, since an open panel would block every further
  // rally.
  SetActive(PanelEnd, false);
}

// ---- helpers ----

void MoveItemBall::Play(const std::shared_ptr<engine::AudioClip>& clip, bool oneShot) const {
  if (!clip) return;
  if (AudioManager* audio = AudioManager::instance.get()) audio->PlaySound(clip, oneShot);
}

void MoveItemBall::SetRing(engine::Color color) {
  // Sets the tint at once, and the fade in flight then starts from this colour.
  SetColor = color;
  if (CircleRender) CircleRender->material()->SetColor("_TintColor", color);
}

void MoveItemBall::SetSpin(bool on) {
  if (engine::TweenRotation* spin = BallRotate.get()) spin->SetEnabled(on);
}
