#pragma once
// The little-game menu "SelectLittleGameScene" and the stand-ins of the nine game scenes.
//
// Each stand-in holds the progress keepers and the advertising manager (as every scene does, so
// that it also runs when started on its own), its game's name, a "Back" button that leaves for
// the menu through LittleGameExit by the game's own rules, and the back key: in the guitar,
// draw-lines and car scenes the game reads it itself, in the other six a LittleGameControl pays
// 50 coins and returns to the saved room. A game's scene replaces its
// stand-in in SceneList, and its builder starts with MakeLittleGameFrame:
//
//   void BuildGame2048() {
//     MakeLittleGameFrame(BackKey::ToRoom);
//     ...  // the game's camera, board, controller (holding its LittleGameExit) and panels
//   }

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Camera;
class GameObject;
class Sprite;
class UIButton;
class UILabel;
class UiPainter;
}  // namespace engine

namespace content {

// Who answers the back key in a little game's scene.
enum class BackKey {
  ToRoom,      // a LittleGameControl: 50 coins and the saved room
  ReadByGame,  // the game's controller reads it itself (guitar, draw lines, car)
};

// What every little game's scene holds besides its game: the progress keepers and the
// advertising manager (those kept from the room stay; these copies serve a scene started on its
// own) and, for BackKey::ToRoom, a LittleGameControl on "LittleGameControl".
void MakeLittleGameFrame(BackKey backKey);

// The camera of a flat little game on "Main Camera": orthographic, five units from the screen's
// middle to its top, over a solid background.
engine::Camera* MakeFlatGameCamera(engine::Color background, engine::Vector3 position);

// The camera of a little game in perspective on "Main Camera": 60 degrees of view, over a solid
// background, looking along its Euler angles.
engine::Camera* MakeGameCamera(engine::Color background, engine::Vector3 position, engine::Vector3 eulerAngles,
                               float farClipPlane);

// One warm directional light (as the world's look asks) at `eulerAngles` over a cool ambient fill.
void MakeSunAndFill(engine::Color ambient, engine::Vector3 eulerAngles, float intensity);

// A sprite painted by our own code: w × h pixels, pixelsPerUnit of them to a world unit, its pivot
// in the middle.
std::shared_ptr<engine::Sprite> PaintedSprite(const std::string& name, int w, int h, float pixelsPerUnit,
                                              const std::function<void(engine::UiPainter&)>& paint);

// A button `width` wide of `sprite`, with an icon at its left and a white caption; a press plays
// the button sound, then `onPress`.
engine::UIButton* CaptionButton(engine::GameObject* parent, const std::string& name, const std::string& caption,
                                engine::Vector2 pos, float width, const char* sprite, const char* icon, int depth,
                                std::function<void()> onPress);

// A title over a number, as a game's header shows them; returns the number's label ("Value").
engine::UILabel* HeaderCounter(engine::GameObject* parent, const std::string& name, const std::string& title,
                               engine::Vector2 pos);

// The header along a game's top edge, under `main`: a back button (the button sound, then
// `onBack`), the score, the best score and the coins, each a HeaderCounter. The header is
// interface: a press on it reaches nothing behind.
struct GameHeader {
  engine::UILabel* score;
  engine::UILabel* best;
  engine::UILabel* coins;
};
GameHeader MakeGameHeader(engine::GameObject* main, std::function<void()> onBack);

void BuildSelectLittleGameScene();

}  // namespace content
