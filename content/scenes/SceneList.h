#pragma once

namespace content {

// Every scene of the game, by name, in one place.
void RegisterScenes();

}  // namespace content
