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
class Sprite;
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

// A sprite painted by our own code: w × h pixels, pixelsPerUnit of them to a world unit, its pivot
// in the middle.
std::shared_ptr<engine::Sprite> PaintedSprite(const std::string& name, int w, int h, float pixelsPerUnit,
                                              const std::function<void(engine::UiPainter&)>& paint);

void BuildSelectLittleGameScene();
// Little game n, 1 to 9, in the order of GamedataValue::little_game_1 to _9.
void BuildLittleGamePlaceholder(int n);

}  // namespace content
