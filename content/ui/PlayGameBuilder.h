#pragma once
// The little-game menu's widgets: the title, the nine game icons "1" to "9" in three rows (in the
// order of GamedataValue::little_game_1 to _9), each with its picture and name, and the back
// button, bound to the menu's UIPanelPlayGame on "PlayGame".
//
//   content::BuildPlayGameMenu(engine::UIFactory::Root());

namespace engine {
class GameObject;
}
class UIPanelPlayGame;

namespace content {

UIPanelPlayGame* BuildPlayGameMenu(engine::GameObject* uiRoot);

}  // namespace content
