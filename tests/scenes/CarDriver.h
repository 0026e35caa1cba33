#pragma once
// A player's eye on the car game's road: which corner the car drives toward, and when a tap makes
// it swing round that corner. `Drive` steps the game and turns at each corner through the given
// `turn` (a tap, a key or a direct call).

#include <cmath>
#include <functional>

#include "LittleGame/GameCar/QVRBlock.h"
#include "LittleGame/GameCar/QVRGameController.h"
#include "LittleGame/GameCar/QVRPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace cartest {

class CarDriver {
 public:
  // How far before a corner's centre the tap comes: the car swings a quarter unit on.
  static constexpr float kLead = 0.27f;

  static Kelmot::QVRGameController* Game() { return engine::Object::FindObjectOfType<Kelmot::QVRGameController>(); }
  // The car, shown or not.
  static engine::GameObject* Car() {
    Kelmot::QVRGameController* game = Game();
    if (!game || game->playerObjects.empty() || !game->playerObjects[0].get()) return nullptr;
    return game->playerObjects[0]->gameObject();
  }
  static Kelmot::QVRPlayer* Player() {
    engine::GameObject* car = Car();
    return car ? car->GetComponent<Kelmot::QVRPlayer>() : nullptr;
  }
  // Every corner of the road, by the far edge only corners have.
  static std::vector<engine::Transform*> Corners() {
    std::vector<engine::Transform*> out;
    for (Kelmot::QVRBlock* b : engine::Object::FindObjectsOfType<Kelmot::QVRBlock>())
      if (b->gameObject()->name == "EdgeFar") out.push_back(b->transform()->parent());
    return out;
  }
  // How far ahead of the car, along its way, the centre of the next corner on its line is (a
  // large value when there is none).
  float AheadOfNextCorner() {
    engine::GameObject* car = Car();
    Kelmot::QVRPlayer* player = Player();
    if (!car || !player) return 1e9f;
    const bool alongZ = player->turnDirection < 45;
    float best = 1e9f;
    for (engine::Transform* corner : Corners()) {
      if (corner == last_.get()) continue;
      const engine::Vector3 d = corner->position() - car->transform()->position();
      const float ahead = alongZ ? d.z : d.x, side = alongZ ? d.x : d.z;
      if (std::fabs(side) < 1 && ahead > -1 && ahead < best) {
        best = ahead;
        next_ = corner;
      }
    }
    return best;
  }
  // Steps one frame at a time for up to `seconds` of frames, turning at each corner, until
  // `corners` turns are made; the number made.
  int Drive(int corners, double seconds, const std::function<void()>& step, const std::function<void()>& turn) {
    int made = 0;
    for (int frame = 0; frame < static_cast<int>(seconds * 60) && made < corners; ++frame) {
      if (AheadOfNextCorner() <= kLead) {
        last_ = next_;
        turn();
        ++made;
      } else {
        step();
      }
    }
    return made;
  }

 private:
  engine::Ref<engine::Transform> last_;  // the corner turned at last
  engine::Ref<engine::Transform> next_;
};

}  // namespace cartest
