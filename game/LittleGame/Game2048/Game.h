#pragma once
// The 2048 game of the scene "Game2048": a 4 x 4 board on which a swipe, a mouse drag or an
// arrow key slides every tile as far as it goes; two equal tiles that meet become one of twice
// the value (once per move), and every move that changed the board adds a 2, or one time in
// eleven a 4, on a free cell. Merges raise the score and, from the 16s on, win coins, which are
// paid into the purse when the player leaves. The best score is kept under "hiscore". The game
// is over when the board is full and no two neighbours are equal; there is no winning tile.
//
// The board `grid` is indexed [x][y]: x the column from the left, y the row from the top, 0 a
// free cell. Every move is done as: turn the board, slide up, turn it back. The tiles on screen
// are copies of the template `slider`, named after their cell ("x_y"); after every move the
// board is redrawn from `grid`.
//
// Flow, one state a frame: loaded (two new tiles) -> waitingForInput -> checkAnimation (until
// every slide has ended) -> check (redraw, new tile, game-over test) -> waitingForInput or over.
//
// It carries an automatic player too: an expectimax search over the moves and the new tiles,
// scored by two weight matrices, that plays a move every 0.2 s while `solver` is on. The game
// switches it off when it starts, and nothing in play switches it on. A swipe shorter than 3 %
// of the screen's height, or one that starts on the interface, moves nothing.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "LittleGame/Game2048/BoardMemo.h"
#include "LittleGame/LittleGameExit.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

template <class Ops>
class Expectimax;

namespace engine {
class GameObject;
class UILabel;
}  // namespace engine

class Game : public engine::Behaviour {
 public:
  enum class GameStates { loaded = 0, waitingForInput = 1, checkAnimation = 2, check = 3, over = 4 };
  enum class Movement { none = 0, left = 1, right = 2, up = 3, down = 4 };
  // grid[x][y]
  using Grid = std::array<std::array<int, 4>, 4>;
  // Four layers of cells: for each cell of the board turned r quarter turns, the cell of the
  // unturned board whose content lands there.
  using RotMatrix = std::array<std::array<std::array<engine::Vector2, 4>, 4>, 4>;

  static constexpr int SIZE = 4;
  static inline const std::string kBestKey = "hiscore";

  // ---- set in the scene (each may be left empty) ----
  engine::Ref<engine::GameObject> slider;  // the tile template, tagged "Tile", inactive
  engine::Ref<engine::GameObject> cell;    // the background cell template, inactive
  engine::Ref<engine::UILabel> _text_Best;
  engine::Ref<engine::UILabel> _text_coin;
  engine::Ref<engine::UILabel> _text_Score;
  engine::Ref<engine::GameObject> Game_Over;
  engine::Ref<engine::UILabel> _text_over_coin;

  // ---- fixed ----
  int lowestNewTileValue = 2;
  int highestNewTileValue = 4;
  float horizontalSpacing = -1.9f;  // world x of column 0
  float verticalSpacing = 3;        // world y of row 0
  float tileSize = 1;
  float spacing = 0.3f;

  // ---- run time ----
  // The next exit may go through an interstitial; true at every load of the scene.
  bool is_ads_show() const { return exit_.is_ads_show(); }
  int score = 0;
  int best = 0;  // the saved best when the scene started, raised by a game over that beats it
  int coin = 0;  // won since the scene started or since the last restart; paid on leaving
  GameStates gameState = GameStates::loaded;
  Movement movement = Movement::none;
  bool success = false;  // the last move changed the board
  engine::Vector2 firstPressPos{0, 0};
  engine::Vector2 secondPressPos{0, 0};
  engine::Vector2 currentSwipe{0, 0};
  Grid grid{};
  std::vector<engine::Ref<engine::GameObject>> cells;
  RotMatrix rotMatrix{};

  // ---- the automatic player ----
  bool solver = false;
  float elapsed = 0;
  float solverInterval = 0.2f;
  float sliderDepth = 1;  // its whole part is the search depth, at least 1
  static constexpr int MOVES[2] = {2, 4};
  static constexpr double PROBABILITIES[2] = {0.9, 0.1};
  // [matrix][y][x]
  static constexpr int weight_matrices[2][4][4] = {
      {{3, 2, 1, 0}, {2, 1, 0, -1}, {1, 0, -1, -2}, {0, -1, -2, -3}},
      {{0, 1, 2, 3}, {-1, 0, 1, 2}, {-2, -1, 0, 1}, {-3, -2, -1, 0}},
  };

  // ---- buttons ----
  // Score and coins back to 0 (the unpaid coins are dropped), an empty board, and two new tiles
  // at the next frame; from any state.
  void RestartGame();
  // Saves a beaten best, then leaves for the little-game menu: through an interstitial when the
  // advertising manager exists, else at once. The coins are paid either way, and only the first
  // exit request of the scene's visit is served.
  void ExitGame();
  // Pays the coins and loads the menu at once (unless an exit is already under way).
  void ExitLittleGame();
  // Pays the coins won into the purse and clears them.
  void EarnCoin();

  // The bottom banner, when the advertising manager exists.
  void SmartBanner();
  // Score, coins and the saved best into their labels.
  void ChangeLabel();

  // ---- the board ----
  // Performs a move on `grid`: scores the merges and sets the tiles' slides; true when the
  // board changed.
  bool Move(Movement move);
  // The world position of cell (x, y) at depth z.
  engine::Vector3 CellPosition(int x, int y, float z) const;
  // Every tile replaced by a fresh one on its cell.
  void showTheGrid();
  // A 2 (or one time in eleven a 4) on a random free cell; nothing on a full board.
  void generateRandomTile();
  // True (and "Game Over" in the log) when the board is full with no equal neighbours.
  bool gameEnded();
  // The coins two merging tiles of `value` win.
  static int CoinsForMerge(int value);
  // The board turned a quarter turn clockwise as seen on screen: T[x][y] = B[y][3 - x].
  template <class Cells>
  static Cells Turned(const Cells& b) {
    Cells t{};
    for (int x = 0; x < SIZE; ++x)
      for (int y = 0; y < SIZE; ++y) t[x][y] = b[y][SIZE - 1 - x];
    return t;
  }

  // ---- the automatic player ----
  // One step on a copy of `board`: sets `movement` to the best move, or leaves it when no move
  // changes the board.
  void KI(const Grid& board);
  // Directions 0 up, 1 right, 2 down, 3 left, as movements.
  static Movement DirectionMovement(int direction);
  // The direction to play (ties to the later direction), or -1 when no move changes the board.
  static int bestDirection(const Grid& board, int depth);
  // The value of a chance node: the mean over free cells (row by row) of a 2 (weight 0.9) and a
  // 4 (weight 0.1) put there; 0 on a full board.
  static double computerMove(const Grid& board, int depth);
  // The value of a player node: the best of its moves (0 when none changes the board); at depth 0
  // the heuristic, or 0 when the board is stuck.
  static double playerMove(const Grid& board, int depth, BoardMemo& memo);
  // A free cell, or a cell equal to its right or lower neighbour.
  static bool hasMove(const Grid& board);
  // The larger size of the board weighted by either matrix.
  static int evaluateHeuristic(const Grid& board);
  // FNV-1a over the sixteen values, rows from the top, each row from the left.
  static uint32_t calcHash(const Grid& board);
  // Moves the board in place in a direction; true when it changed.
  static bool moveKI(Grid& board, int direction);
  static bool shift_up(Grid& board);
  static bool shift_right(Grid& board);
  static bool shift_down(Grid& board);
  static bool shift_left(Grid& board);
  // Merges a line toward its first cell; true when it changed.
  static bool moveCells(std::array<int, 4>& line);
  static bool compareGrids(const Grid& a, const Grid& b) { return a == b; }
  // Boards the heuristic has scored in this process (for measuring the search).
  static uint64_t Evaluations() { return evaluations_; }

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ClearBoard();
  // Reads the keys, the first touch and the mouse into `movement`.
  void checkInput();
  void BeginSwipe(engine::Vector2 position);
  void JudgeSwipe(engine::Vector2 position);
  bool moveUp(int layer);
  bool slideArray(int x, int layer);
  int findTarget(int x, int y, int stop) const;
  engine::GameObject* MakeTile(int x, int y, int value);
  bool AllTilesFinished() const;
  void SaveBest();

  // The press that began the swipe lay on the interface.
  bool swipeOnInterface_ = false;
  LittleGameExit exit_{LittleGameExit::AdsRule::OncePerLoad, LittleGameExit::PayRule::BothWays};
  static inline uint64_t evaluations_ = 0;
  template <class Ops>
  friend class Expectimax;
};
