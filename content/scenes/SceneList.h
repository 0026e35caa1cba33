#pragma once

#include <string>
#include <vector>

namespace content {

// Every scene of the game, by name, in one place.
void RegisterScenes();
// The scenes a player can reach, in the order a visit of the whole game takes them (the previews
// and demos of the list are left out).
std::vector<std::string> GameSceneNames();

}  // namespace content
