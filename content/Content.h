#pragma once
// The game's content: its look, every scene and prefab, registered by name.

#include <filesystem>
#include <string>

namespace content {

// Sets the game's interface look and registers every scene builder, sound and prefab of the game.
void Install();
// The scene the game starts at.
std::string FirstScene();
// The content folder of the source tree (tables and other text resources).
std::filesystem::path SourceDir();

}  // namespace content
