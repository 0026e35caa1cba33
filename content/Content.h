#pragma once
// The game's content: every scene and prefab, registered by name.

#include <filesystem>
#include <string>

namespace content {

// Registers every scene builder and prefab of the game.
void Install();
// The scene the game starts at.
std::string FirstScene();
// The content folder of the source tree (tables and other text resources).
std::filesystem::path SourceDir();

}  // namespace content
