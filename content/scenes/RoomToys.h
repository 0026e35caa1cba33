#pragma once
// The rooms' toys, made by the room builders.
//
//   GameObject* ball = content::MakeBallToy();   // the living room, before the pet
//
// The living room's ball "Ball" (hidden until the ball offer has been granted) with its shadow
// "BallShade" under it, the point "BallEndPos" that the pet heads it toward, and the invisible
// fence along the room's walls that keeps a kicked ball on the floor.

namespace engine {
class GameObject;
}

namespace content {

engine::GameObject* MakeBallToy();

}  // namespace content
