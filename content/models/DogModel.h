#pragma once
// The pet dog built from primitives: a rounded two-tone body, a big head with eyes that catch a
// highlight, ears and a tail that tell the breed, four legs, and everything the game reads on a
// breed model (see BuildDogModel).

#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace content {

struct DogLook {
  enum class Ears { Floppy, Upright, Folded, Long };
  enum class Tail { Up, Curl, Stub, Long, Bushy };

  std::string name;       // the model's root name
  std::string suffix;     // the hat and glasses suffix ("" for the default dog)
  bool ownCoat = false;   // a named breed keeps its coat and eyes whatever the saved skin
  engine::Color coat;     // body, head, legs
  engine::Color belly;    // chest and belly (the body's second slot)
  engine::Color muzzle;
  engine::Color ears;
  engine::Color tail;
  engine::Color legs;     // legs and paws
  engine::Color eyes;
  engine::Color saddle{0, 0, 0, 0};  // a patch over the back; alpha 0 for none
  Ears earType = Ears::Floppy;
  Tail tailType = Tail::Up;
  float size = 1;         // overall scale
  float legLength = 1;    // leg length factor
  float bodyLength = 1;   // body length factor
  float headSize = 1;
  float snout = 1;        // snout length factor
};

// The look of breed `index` (0 the default dog, 1 to 7 the named breeds of the spawner).
DogLook BreedLook(int index);

// A breed model, built as a prefab template:
//   root (tag "Player"): PetControl, NavMeshAgent (off until the spawner turns it on),
//     PlayerDressControl, PlayerDressPoint, the talk-back; children "Object" (the animated object with the
//     Animator and the sound hooks), "Object/Heard" (above the head), "HeardPosition", the sleep
//     mark "zzz" (hidden);
//   colliders tagged "Player" named "Head", "Belly", "LeftFeet", "RightFeet";
//   "Body" carries the body's renderer with two slots (skin, belly); the frisbee in the mouth
//   (hidden); the hat and glasses points on the head.
engine::GameObject* BuildDogModel(const DogLook& look);

}  // namespace content
