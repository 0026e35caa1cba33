#pragma once
// The heading-ball game in the garden, on the ball itself. A tap on the resting ball starts a
// rally: the HUD, the kitchen bar and the need bubbles go, the reward bar shows, and the pet
// runs to its place facing the camera (PetControl's ToyTopBall state). Once it stands ready a
// second tap launches the ball to the pet, which jumps and heads it back; the player must tap the
// returning ball in the window at world z 96 and nearer before it drops, which sends it to the
// pet again and fills the reward bar by one return of MaxTime. A ring round the returning ball
// turns from Color1 to Color3 as it comes nearer. A missed return ends the rally: 0.4 of MaxTime
// pays 10 coins, 0.9 pays 20; the reward effect shows at once and the end panel 5 s later, where
// the player takes the coins or doubles them by a rewarded advertisement (RewardedContinue).
//
// The pointer checks and the flight run in physics steps. A press is latched in the frame
// update and taken once by the next physics step, so no tap is lost in a frame that runs none.
// A start is refused, before anything is set up, while the pet is in its close-up, on a door
// walk or fetching the frisbee, while the last rally's effect or end panel is pending, and for
// a press on the interface. Nothing is saved.

#include <memory>

#include "Utilities/SceneLinks.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class MeshRenderer;
class Rigidbody;
class Transform;
class TweenRotation;
class UILabel;
}  // namespace engine
class RewardedContinue;

class MoveItemBall : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> Player;  // the pet, taken at the first frame
  engine::Ref<engine::GameObject> PanelEffect;
  engine::Ref<engine::UILabel> CoinNumber;  // "+ 10" or "+ 20"
  engine::Ref<engine::GameObject> PanelEnd;
  int GiveCoinNumber = 0;
  engine::Ref<engine::Transform> Ball;            // the ball that flies: this component's own object
  engine::Ref<engine::Transform> BallIdle;        // where the ball rests between rallies
  engine::Ref<engine::Transform> BallPos;         // the launch point, on the player's side
  engine::Ref<engine::Transform> BallEndPos;      // the heading point, on the pet's side
  engine::Ref<engine::TweenRotation> BallRotate;  // the spin, on a child mesh
  engine::Ref<engine::Rigidbody> Rigid;           // taken at the first frame
  engine::Color Color0{1, 1, 1, 1}, Color1{1, 1, 1, 1}, Color2{1, 1, 1, 1}, Color3{1, 1, 1, 1};
  engine::Color SetColor{1, 1, 1, 1};
  engine::Ref<engine::GameObject> Circle;
  engine::Ref<engine::MeshRenderer> CircleRender;  // its material's "_TintColor" is the ring's colour
  std::shared_ptr<engine::AudioClip> BounceAudio, DogAudio1, DogAudio2, RewardAudio;
  engine::Ref<engine::Transform> MainCamera;  // its x centres the game
  engine::Vector3 SetPos{0, 0, 0};
  bool IsReady = false;
  bool IsMove = false;
  bool IsBack = false;
  bool IsJump = false;
  bool IsFirst = true;
  float time = 3;  // every flight leg, in seconds
  float g = -10;
  int MaxTime = 20;
  int CurrenTime = 0;
  engine::Vector3 speed{0, 0, 0}, Gravity{0, 0, 0};
  engine::Vector3 pointA{0, 0, 0}, pointB{0, 0, 0};
  engine::Ref<engine::GameObject> GuideHand;
  static inline Link<MoveItemBall> Instance;
  float dTime = 0;
  engine::Vector3 PlayerPosition{0, 0, 0};
  engine::Vector3 BallPosition{0, 0, 0};
  engine::Vector3 BallEndPosition{0, 0, 0};
  engine::Ref<RewardedContinue> offer;  // the doubling's rewarded advertisement; the scene binds it

  // The return window and the ring's bands, in world z.
  static constexpr float kTapWindowZ = 96;
  static constexpr float kBandMidZ = 95.5f;
  static constexpr float kBandNearZ = 95;
  static constexpr float kMissZ = 94.5f;

  // Publishes the game; an earlier game still registered loses its component.
  void Awake() override;
  void OnDestroy() override;
  // Takes the pet and the rigid body; a flight time or a target of returns not above 0 is logged
  // and switches the game off.
  void Start() override;
  // Latches a press for the next physics step.
  void Update() override;
  // The pointer checks and one step of flight.
  void FixedUpdate() override;

  void InitData();
  void Forward();
  void Back();
  void ActionEnd();
  void PlayerMoveEnd();
  void ShowEndPanel();
  engine::Vector3 GetStartPosition() const { return PlayerPosition; }

  // ---- the end panel's buttons ----
  void WatchTvForReward();
  void Cancel();
  // The advertisement has been watched (or the video could not show): twice the coins.
  void DoubleReward();

  // A rally's effect or end panel is still to be dealt with.
  bool IsPaymentPending() const;

 private:
  bool PointerOnBall() const;
  bool CanStartRally() const;
  void Launch();
  // Pays GiveCoinNumber and closes the end panel.
  void Pay();
  void Play(const std::shared_ptr<engine::AudioClip>& clip, bool oneShot = false) const;
  void SetRing(engine::Color color);
  void SetSpin(bool on);

  bool pressed_ = false;  // a press still to be taken by a physics step
  bool pressed_on_ui_ = false;
  engine::Vector2 press_position_{0, 0};
  long taken_frame_ = -1;  // the frame whose own press a physics step has taken
};
