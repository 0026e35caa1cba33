#pragma once
// The game's content: its look, every scene and prefab, registered by name.

#include <filesystem>
#include <string>

namespace content {

// Sets the game's interface look and registers every scene builder, sound and prefab of the game.
void Install();
// The scene the game starts at.
std::string FirstScene();
// Starts the game at `scene` (the command line's --scene, or the first scene): a room's scene is
// saved as the current room first, as if the player had walked there. The scene loads at the end
// of the frame; false, with nothing saved or loaded, when no scene has that name.
bool StartAt(const std::string& scene);
// The content folder of the source tree (tables and other text resources).
std::filesystem::path SourceDir();

}  // namespace content
