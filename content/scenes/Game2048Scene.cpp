/*
 * Builds the 2048 scene: the camera, the board with its cell and tile templates, the score display
 * and the game-over panel, and last the Game component that runs it all. Game gets the templates,
 * labels and panel through its public fields, so they have to exist before it is wired. The
 * buttons come earlier still and are tied to Game at the end, through a Ref. No rule of the play
 * is kept here, only places, sizes and links.
 */
#include "content/scenes/Game2048Scene.h"

#include <string>

#include "LittleGame/Game2048/Game.h"
#include "LittleGame/Game2048/Tile.h"
#include "LittleGame/Game2048/TileAnimator.h"
#include "Util/CameraAdjust.h"
#include "content/scenes/LittleGameScenes.h"
#include "content/scenes/SceneParts.h"
#include "content/ui/Game2048Art.h"
#include "content/ui/WidgetParts.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MaterialRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/ui/widgets/UIButton.h"
#include "engine/ui/widgets/UIFactory.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/widgets/UIPanel.h"
#include "engine/ui/widgets/UIRoot.h"
#include "engine/ui/widgets/UISprite.h"

namespace content {
namespace {

using namespace engine;
using widgets::Group;
using widgets::On;
using widgets::Text;

// The board's middle in world space: columns at x -1.9 .. 2.0, rows at y 3 .. -0.9.
constexpr Vector3 kBoardCentre{0.05f, 1.05f, 0};
// The camera sits a little below the board, leaving the top for the scores and the bottom for
// the buttons and the banner.
constexpr float kCameraY = 0.75f;

// A quad with no turn of its own faces the camera, which looks along +z from z -10. The material
// is looked up by name in the registry, so it is shared by whatever else loads that name.
GameObject* Flat(const std::string& name, const std::string& material, Vector3 position, Vector3 scale) {
  GameObject* go = Primitives::CreateObject(PrimitiveType::Quad, name);
  go->transform()->SetPosition(position);
  go->transform()->SetLocalScale(scale);
  go->GetComponent<MeshRenderer>()->SetSharedMaterial(MaterialRegistry::Load(material));
  return go;
}

// A white card with a small caption over a big value; returns the value's label.
UILabel* ScoreBox(GameObject* parent, const std::string& name, const std::string& caption, Vector2 pos) {
  GameObject* box = Group(parent, name, pos);
  UIFactory::Sprite(box, "Card", "panel_white", {0, 0}, {112, 72}, 1);
  Text(box, "Caption", caption, {0, 18}, 15, true, 3, Color::Hex(0x9C8672));
  return Text(box, "Value", "0", {0, -10}, 26, true, 3);
}

}  // namespace

void BuildGame2048() {
  MakeLittleGameFrame(BackKey::ToRoom);
  // Comes before the calls of Flat, which fetch their materials by name.
  RegisterGame2048Art();

  // Centred on the board in x but on kCameraY in y, which is 0.3 below the board's middle and so
  // moves the board up in the view.
  Camera* camera = MakeFlatGameCamera(Color::Hex(0xFAF3E8), {kBoardCentre.x, kCameraY, -10});
  auto* fit = camera->gameObject()->AddComponent<CameraAdjust>();
  fit->startFOV = 5;
  fit->maxFOV = 9;

  // The outer column centres are -1.9 and 2.0, so cells one unit wide reach from -2.4 to 2.5. The
  // board spans 0.05 +- 2.625, that is -2.575 to 2.675, which leaves a margin of 0.175 on both
  // sides.
  Flat("Board", kGame2048BoardMaterial, kBoardCentre, {5.25f, 5.25f, 1});
  GameObject* cellTemplate = Flat("Cell", kGame2048CellMaterial, {0, 0, 0}, {1, 1, 1});
  // Switched off so that the template itself does not show at the origin; Game holds it in `cell`.
  cellTemplate->SetActive(false);
  GameObject* tileTemplate = Flat("Tile", "Materials/2", {0, 0, 0}, TileAnimator::kFullScale);
  tileTemplate->tag = "Tile";
  tileTemplate->AddComponent<Tile>();
  tileTemplate->AddComponent<TileAnimator>();
  // Switched off last, once the tag and both scripts are on it, so the template is complete when
  // Game gets it as `slider`.
  tileTemplate->SetActive(false);

  // ---- the interface ----
  GameObject* root = UIFactory::Root("UI Root");
  // Interface positions count from the middle of the screen, so the rows below are placed down
  // from the top edge and stay there at other screen heights. A layout height of 800 would give
  // top = 400 and put the first row at 350.
  const float top = UIRoot::LayoutHeight() / 2;
  GameObject* hud = Group(root, "Game");
  hud->AddComponent<UIPanel>()->SetDepth(5);

  UIButton* back = UIFactory::Button(hud, "Back", {-186, top - 50}, {84, 64}, {}, "button_blue", 2);
  widgets::Icon(back->gameObject(), "Icon", "arrow_left", {0, 2}, 38, 3);
  Text(hud, "Title", "2048", {-72, top - 50}, 40, true, 3, Color::Hex(0x776E65));
  UILabel* scoreLabel = ScoreBox(hud, "Score", "SCORE", {66, top - 50});
  UILabel* bestLabel = ScoreBox(hud, "Best", "BEST", {186, top - 50});

  GameObject* coins = Group(hud, "Coins", {150, top - 128});
  UIFactory::Sprite(coins, "Pill", "panel_white", {0, 0}, {170, 48}, 1);
  widgets::Icon(coins, "Coin", "coin", {-58, 0}, 38, 3);
  UILabel* coinLabel = Text(coins, "LabelCoin", "0", {14, 0}, 22, true, 3);
  UIButton* restart =
      UIFactory::Button(hud, "ButtonRestart", {-126, top - 128}, {190, 52}, "New Game", "button_orange", 2);

  // The game-over panel over everything, hidden until the game ends.
  GameObject* over = Group(root, "GameOver");
  // A depth of 20 against the display's 5 puts the veil and card over the scores and buttons.
  over->AddComponent<UIPanel>()->SetDepth(20);
  // Takes the full layout height, so the dimming reaches the top and bottom edges; its depth of 0
  // keeps it under the card at 1.
  UISprite* veil = UIFactory::Sprite(over, "Veil", "white", {0, 0}, {480, UIRoot::LayoutHeight()}, 0);
  veil->SetColor(Color(0.18f, 0.12f, 0.08f, 0.55f));
  UIFactory::Sprite(over, "Card", "panel", {0, 30}, {360, 280}, 1);
  Text(over, "Title", "Game Over", {0, 120}, 40, true, 3);
  Text(over, "CoinsCaption", "Coins won", {0, 62}, 20, false, 3, Color::Hex(0x9C8672));
  widgets::Icon(over, "Coin", "coin", {-40, 20}, 44, 3);
  UILabel* overCoin = Text(over, "LabelCoin", "0", {22, 20}, 32, true, 3);
  // The card spans x -180 to 180 and y -110 to 170. This button takes x -16 to 160 and the back
  // button -160 to -48, both y -92 to -28, so the pair fits with a gap of 32 between them.
  UIButton* again = UIFactory::Button(over, "ButtonRestart", {72, -60}, {176, 64}, "Play Again", "button_green", 2);
  UIButton* leave = UIFactory::Button(over, "Back", {-104, -60}, {112, 64}, {}, "button_blue", 2);
  widgets::Icon(leave->gameObject(), "Icon", "arrow_left", {0, 2}, 38, 3);
  // Hidden only after its children are in place; Game keeps it in `Game_Over`.
  over->SetActive(false);

  // ---- the controller ----
  GameObject* go = GameObject::Create("Game");
  auto* game = go->AddComponent<Game>();
  game->slider = tileTemplate;
  game->cell = cellTemplate;
  game->_text_Score = scoreLabel;
  game->_text_Best = bestLabel;
  game->_text_coin = coinLabel;
  game->Game_Over = over;
  game->_text_over_coin = overCoin;
  const Ref<Game> self(game);
  // The display and the game-over panel each have a way back and a restart, and each pair calls
  // the same method of Game, so a change there reaches both places.
  On(back, self, [](Game& g, GameObject*) { g.ExitGame(); });
  On(leave, self, [](Game& g, GameObject*) { g.ExitGame(); });
  On(restart, self, [](Game& g, GameObject*) { g.RestartGame(); });
  On(again, self, [](Game& g, GameObject*) { g.RestartGame(); });

  MakeAudio("Sounds/MusicLoop");
}

}  // namespace content
