#pragma once
// The rooms' own sounds, synthesised: the door's creak, a lamp's switch and what the furniture
// says when it is tapped (a cushion's thump, a television's blip, a wooden knock, leaves, water,
// a fridge's clunk, a pot's bubbling, a flush), registered under "Sounds/Room/NAME".

namespace content {

class RoomSounds {
 public:
  static void Register();
};

}  // namespace content
