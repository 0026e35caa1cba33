#pragma once
// The pet's animator controller and clips, built in code, with every parameter, trigger and tag
// the pet's state machine uses: "Move", "Speed", "Rotate", "Interact", "InteractType" (1 to 10),
// "ActionDrag", "ActionSleep", "ActionExitSleep", "ActionEat", "ActionToyBall",
// "ActionToyFrisbee", "ActionTopBall", "Listen", "Speak", the tag "Sit" on the sitting idle, and
// the tag "DefaultIdle" on the standing idles with the trigger "EnterDefaultIdle" that ends a
// reaction or a toy move early (GLAniController).
// The idle, happy and eat clips call the pet's sound hooks (GLSoundControl) by event.
//
// The clips move the pivots of the dog model (paths below its animated object "Object"):
// "Body", "Neck", "Neck/Head", "Neck/Head/EarL", "Neck/Head/EarR", "Neck/Head/Tongue", the legs
// "LegFL", "LegFR", "LegBL", "LegBR", "Tail", and the animated object itself (bob, turns, jumps).

#include <memory>

namespace engine {
class AnimatorController;
}

namespace content {

class PetAnimator {
 public:
  // One controller per run, shared by every breed.
  static std::shared_ptr<engine::AnimatorController> Controller();
  // A new controller.
  static std::shared_ptr<engine::AnimatorController> Build();
};

}  // namespace content
