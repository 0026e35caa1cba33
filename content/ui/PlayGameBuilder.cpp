/*
 * Lays out the menu of nine little games as a three by three grid of tiles under a title and a
 * back button. The art is registered first, since the tiles take their pictures from its atlas.
 * The menu component sits on the outer object and receives "Root", which holds the widgets and
 * which this builder leaves active. All the buttons report to that one component, and a tile also
 * passes on its own object so that the presses can be told apart.
 */
#include "content/ui/PlayGameBuilder.h"

#include <string>

#include "UI/UIPanelPlayGame.h"
#include "content/ui/LittleGameArt.h"
#include "content/ui/WidgetParts.h"
#include "engine/core/GameObject.h"
#include "content/ui/InterfaceArt.h"
#include "engine/ui/widgets/UIButton.h"
#include "engine/ui/widgets/UIFactory.h"
#include "engine/ui/widgets/UIPanel.h"
#include "engine/ui/widgets/UISprite.h"

namespace content {
namespace {

using namespace engine;
using widgets::Group;
using widgets::Icon;
using widgets::On;
using widgets::Text;
using Art = InterfaceArt;

constexpr float kTitleY = 318;
// Columns are 150 apart for tiles 136 wide, a gap of 14; rows are 166 apart for tiles 150 high, a
// gap of 16. The grid's outer edges fall at x = ±218.
constexpr float kColX[3] = {-150, 0, 150};
constexpr float kRowY[3] = {178, 12, -154};
constexpr float kTileW = 136, kTileH = 150;

struct Tile {
  const char* picture;
  const char* caption;
  const char* sprite;
};

}  // namespace

UIPanelPlayGame* BuildPlayGameMenu(GameObject* uiRoot) {
  RegisterLittleGameArt();
  GameObject* menuObject = Group(uiRoot, "PlayGame");
  auto* menu = menuObject->AddComponent<UIPanelPlayGame>();
  Ref<UIPanelPlayGame> self(menu);
  GameObject* root = Group(menuObject, "Root");
  root->AddComponent<UIPanel>()->SetDepth(5);
  menu->_game_obj = root;

  Text(root, "Title", "Little Games", {20, kTitleY}, 32, true, 3);
  UIButton* back = UIFactory::Button(root, "Back", {-190, kTitleY}, {64, 64}, {}, "button_red", 2);
  Icon(back->gameObject(), "Icon", "arrow_left", {0, 1}, 40, 3);
  On(back, self, [](UIPanelPlayGame& m, GameObject*) { m.ClosePanel(); });

  // The place in this array decides both the cell and the object's number, so moving an entry also
  // changes the number its button carries.
  const Tile tiles[9] = {
      {"game_guitar", "Guitar", "button_orange"}, {"game_2048", "2048", "button_blue"},
      {"game_piano", "Piano", "button_green"},    {"game_lines", "Draw Lines", "button_blue"},
      {"game_math", "Math", "button_green"},      {"game_memory", "Memory", "button_orange"},
      {"game_breakout", "Breakout", "button_green"}, {"game_car", "Car", "button_orange"},
      {"game_jump", "Jump", "button_blue"},
  };
  GameObject* icons = Group(root, "Games");
  for (int i = 0; i < 9; ++i) {
    // Index 4 gives column 4 % 3 = 1 and row 4 / 3 = 1, the centre tile at (0, 12), whose object
    // is named "5".
    const Vector2 pos{kColX[i % 3], kRowY[i / 3]};
    UIButton* b = UIFactory::Button(icons, std::to_string(i + 1), pos, {kTileW, kTileH}, {}, tiles[i].sprite, 2);
    UIFactory::Sprite(b->gameObject(), "Card", "panel_white", {0, 14}, {112, 100}, 3);
    Icon(b->gameObject(), "Picture", tiles[i].picture, {0, 14}, 88, 4, kLittleGameAtlas);
    Text(b->gameObject(), "Caption", tiles[i].caption, {0, -54}, 18, true, 4, Color::white);
    // One handler serves the nine tiles; the pressed object, named "1" to "9", is what tells it
    // which game was meant.
    On(b, self, [](UIPanelPlayGame& m, GameObject* pressed) { m.OpenLittleGame(pressed); });
  }
  return menu;
}

}  // namespace content
