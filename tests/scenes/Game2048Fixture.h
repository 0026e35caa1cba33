#pragma once
// The 2048 game on its real scene: opened alone or from a room (as the menu opens it, with the
// run's progress and advertising controllers kept from the room), a board put in place with
// its tiles, and what the board, the labels and the store show.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "LittleGame/Game2048/Game.h"
#include "LittleGame/Game2048/Tile.h"
#include "engine/ads/AdPlaceholder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/HarnessUi.h"
#include "engine/ui/widgets/UILabel.h"
#include "game/GameFixture.h"

namespace game2048test {

// A board as seen on screen: rows from the top, each from the left.
using Rows = std::array<std::array<int, 4>, 4>;

inline const char* const kCoinKey = "GameData_current_coin";

class Game2048Test : public gametest::GameTest {
 protected:
  // The game scene started on its own (it holds the run's controllers itself).
  void OpenAlone() {
    h().Load("Game2048");
    h().Step(2);
  }
  // The game entered from the living room with `coins` in the purse.
  void OpenFromRoom(int coins = 100) {
    engine::Prefs::SetInt(kCoinKey, coins);
    engine::Prefs::SetInt("GameData_current_scene_id", 1);
    h().Load("IndoorScene");
    h().Advance(0.5);
    h().Load("Game2048");
    h().Step(2);
  }

  Game& G() { return *engine::Object::FindObjectOfType<Game>(); }
  bool InGame() { return engine::Object::FindObjectOfType<Game>() != nullptr; }

  static Game::Grid FromRows(const Rows& rows) {
    Game::Grid g{};
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) g[x][y] = rows[y][x];
    return g;
  }
  Rows Board() {
    Rows rows{};
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) rows[y][x] = G().grid[x][y];
    return rows;
  }
  // Puts the board in place with its tiles on screen, as after a redraw, and lets a frame pass.
  void SetBoard(const Rows& rows) {
    G().grid = FromRows(rows);
    G().showTheGrid();
    h().Step();
  }
  // The tiles on screen, as "x_y=value" in creation order.
  std::vector<std::string> Tiles() {
    std::vector<std::string> out;
    for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag("Tile"))
      if (!go->IsDestroying()) out.push_back(go->name + "=" + std::to_string(go->GetComponent<Tile>()->value));
    return out;
  }
  int Taken() {
    int n = 0;
    for (const auto& column : G().grid)
      for (int v : column) n += v != 0;
    return n;
  }

  std::string Text(const std::string& path) {
    engine::GameObject* go = h().Find(path);
    return go ? go->GetComponent<engine::UILabel>()->text() : "<missing " + path + ">";
  }
  bool Shown(const std::string& path) {
    engine::GameObject* go = h().Find(path);
    return go && go->activeInHierarchy();
  }
  bool Tap(const std::string& path) { return engine::testing::TapWidget(h(), path); }
  static int Coins() { return engine::Prefs::GetInt(kCoinKey, -1); }
  static std::string Active() { return engine::SceneManager::ActiveSceneName(); }
  // Steps until the scene is active, closing any advertisement on the way.
  bool Reaches(const std::string& scene, double seconds = 2) {
    return h().RunUntil(
        [&] {
          if (engine::AdPlaceholder* card = engine::AdPlaceholder::Showing()) card->Close();
          return Active() == scene;
        },
        seconds);
  }
};

inline const char* const kScore = "UI Root/Game/Score/Value";
inline const char* const kBest = "UI Root/Game/Best/Value";
inline const char* const kCoin = "UI Root/Game/Coins/LabelCoin";
inline const char* const kRestart = "UI Root/Game/ButtonRestart";
inline const char* const kBack = "UI Root/Game/Back";
inline const char* const kOver = "UI Root/GameOver";
inline const char* const kOverCoin = "UI Root/GameOver/LabelCoin";
inline const char* const kPlayAgain = "UI Root/GameOver/ButtonRestart";
inline const char* const kOverBack = "UI Root/GameOver/Back";

}  // namespace game2048test
