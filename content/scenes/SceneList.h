#pragma once

#include <string>
#include <vector>

namespace content {

// Every scene of the game, by name, in one place.
void RegisterScenes();
// The scenes a player can reach (the list above without the preview and capture scenes), by
// name; leaves the registry empty, so Install comes after.
std::vector<std::string> GameSceneNames();

}  // namespace content
