#pragma once
// A car of the car game. It drives forward on its own at `speed` while the game clock runs,
// turning toward `turnDirection` (and leaning into the turn); the controller and the road's
// triggers reach it by message: SetTurn, SetRestartposition, Die, Victory.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class AudioClip;
class GameObject;
class Transform;
}  // namespace engine

namespace Kelmot {

class QVRPlayer : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> thisTransform;
  engine::Ref<engine::GameObject> gameController;  // the object tagged "GameController", found at the first frame
  float speed = 0.1f;                              // units a second; the scene sets the real speed
  float turnSpeed = 100;    // the fraction of the turn done each second (a turn within a frame by default)
  float turnDirection = 0;  // the wanted heading in degrees
  std::vector<engine::Ref<engine::Transform>> wheels;  // not read
  engine::Ref<engine::GameObject> deathEffect;         // made where the car crashes
  std::string animationVictory = "PlayerVictory";
  bool isVictorious = false;
  std::vector<std::shared_ptr<engine::AudioClip>> soundTurn;  // one of them plays at each turn
  std::string soundSourceTag = "GameController";
  engine::Ref<engine::GameObject> soundSource;  // the object with that tag, when one exists

  void SetTurn(float direction);
  // After a continue: the new heading, one unit back the way the car came.
  void SetRestartposition(float direction);
  // Off the road: the controller's GameOver with 2, the crash effect, and the car put away.
  void Die(int deathType);
  void Victory();

  void Start() override;
  void Update() override;
  bool ReceiveMessage(std::string_view method, const engine::MessageArg& arg) override;
};

}  // namespace Kelmot
