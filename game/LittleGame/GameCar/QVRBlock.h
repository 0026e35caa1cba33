#pragma once
// A trigger of the car game's road: an item, or a strip beside the road that ends the run. When a
// collider tagged `touchTargetTag` enters it, each of its functions is called by message on the
// object with the function's tag; then its hit animation plays, it counts a touch (and goes, with
// its effect, once a removable block has none left) and its sound plays.

#include <memory>
#include <string>
#include <vector>

#include "LittleGame/GameCar/TouchFunction.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class AnimationClip;
class AudioClip;
class GameObject;
}  // namespace engine

namespace Kelmot {

class QVRBlock : public engine::Behaviour {
 public:
  std::string touchTargetTag = "Player";
  std::vector<Types::TouchFunction> touchFunctions;
  int removeAfterTouches = 0;  // touches before the block goes; 0 keeps it
  bool isRemovable = false;    // set at the first frame
  std::shared_ptr<engine::AnimationClip> hitAnimation;
  std::shared_ptr<engine::AudioClip> soundHit;
  std::string soundSourceTag = "GameController";
  engine::Ref<engine::GameObject> deathEffect;  // made where a removed block was

  void Start() override;
  void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace Kelmot
