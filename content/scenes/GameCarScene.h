#pragma once
// The car game "GameCar": a car on an endless road of alternating turns, seen from above and
// behind; a tap turns it.

namespace content {

void BuildGameCar();

}  // namespace content
