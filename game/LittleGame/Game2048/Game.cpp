/*
 * Plays the 2048 board frame by frame and picks moves for the automatic player. Update drives
 * everything: the input code and the search only write `movement`, which Update hands to Move, and
 * Move changes `grid` and gives the tiles on screen their slide targets. `grid` is the truth and
 * the tiles are rebuilt from it, found by tag or by cell name rather than kept in a list. The
 * search has its own move code, which works on copies and touches no score, coins or tiles.
 */
#include "LittleGame/Game2048/Game.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "Ads/MobileAdsManager.h"
#include "GameManager/AudioManager.h"
#include "LittleGame/Game2048/Expectimax.h"
#include "LittleGame/Game2048/PackedBoard.h"
#include "LittleGame/Game2048/Tile.h"
#include "LittleGame/Game2048/TileAnimator.h"
#include "UIManager/UIController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Time.h"
#include "engine/ui/widgets/UILabel.h"

using engine::GameObject;
using engine::Input;
using engine::KeyCode;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kCellDepth = -0.1f;
constexpr float kTileDepth = -0.2f;
constexpr const char* kTileTag = "Tile";
// A swipe shorter than this share of the screen's height is a tap or a jitter, not a move.
constexpr float kShortestSwipe = 0.03f;

// The link between a board cell and its tile: MakeTile gives the name and slideArray looks the
// tile up by it, so both must go through here.
std::string CellName(int x, int y) { return std::to_string(x) + "_" + std::to_string(y); }

}  // namespace

// ---- start and frame ----

void Game::Start() {
  movement = Movement::none;
  grid = Grid{};
  score = 0;
  coin = 0;
  best = engine::Prefs::GetInt(kBestKey, 0);

  cells.clear();
  if (GameObject* templ = cell.get()) {
    for (int y = 0; y < SIZE; ++y)
      for (int x = 0; x < SIZE; ++x) {
        GameObject* c = Object::Instantiate(templ, CellPosition(x, y, kCellDepth), engine::Euler(0, 0, 0));
        // The template's name goes in front of the cell's, which keeps a background cell from
        // answering to a tile's bare "x_y" name in slideArray.
        c->name = templ->name + CellName(x, y);
        c->SetActive(true);
        cells.emplace_back(c);
      }
  }

  // Each cell first holds its own coordinates; turning that table with the same Turned that turns
  // the grid makes layer r tell where a turned cell came from. In layer 1, cell (0, 0) holds (0,
  // 3): the bottom left corner has come to the top left.
  RotMatrix identity{};
  for (int x = 0; x < SIZE; ++x)
    for (int y = 0; y < SIZE; ++y) identity[0][x][y] = Vector2(static_cast<float>(x), static_cast<float>(y));
  for (int r = 0; r < SIZE; ++r) {
    rotMatrix[r] = identity[0];
    for (int turn = 0; turn < r; ++turn) rotMatrix[r] = Turned(rotMatrix[r]);
  }
  solver = false;
  sliderDepth = 1;

  gameState = GameStates::loaded;
  ChangeLabel();
  SmartBanner();
}

void Game::Update() {
  switch (gameState) {
    case GameStates::loaded:
      // Runs one frame after Start or RestartGame. The board has to be empty before the two tiles
      // are drawn, as generateRandomTile picks only among cells that are 0 in `grid`.
      ClearBoard();
      generateRandomTile();
      generateRandomTile();
      gameState = GameStates::waitingForInput;
      break;
    case GameStates::waitingForInput:
      if (solver) {
        elapsed += engine::Time::deltaTime();
        if (elapsed > solverInterval) {
          // Subtracting the interval instead of zeroing keeps the surplus: at 0.25 s with an
          // interval of 0.2 s, 0.05 s counts toward the next move. Time adds up only in this
          // state, not while tiles slide.
          elapsed -= solverInterval;
          KI(grid);
        }
      } else {
        checkInput();
      }
      if (movement == Movement::none) break;
      // Move must come before the animation calls, because it writes the old and new positions
      // into the animators. A move that changes nothing still passes through the next two states,
      // but brings no new tile.
      success = Move(movement);
      for (GameObject* tile : GameObject::FindGameObjectsWithTag(kTileTag))
        if (auto* animator = tile->GetComponent<TileAnimator>()) animator->animatePositionChange();
      gameState = GameStates::checkAnimation;
      break;
    case GameStates::checkAnimation:
      if (AllTilesFinished()) gameState = GameStates::check;
      break;
    case GameStates::check:
      if (success) {
        // The redraw comes before the new tile: the other way round, showTheGrid would destroy the
        // tile just made, and its entry animation with it.
        showTheGrid();
        generateRandomTile();
        success = false;
      }
      movement = Movement::none;
      gameState = gameEnded() ? GameStates::over : GameStates::waitingForInput;
      break;
    case GameStates::over:
      if (GameObject* panel = Game_Over.get()) panel->SetActive(true);
      if (engine::UILabel* label = _text_over_coin.get()) label->SetText(std::to_string(coin));
      // This state repeats every frame until a restart or an exit. Raising `best` to the score
      // makes the test fail from the second frame on, so the record is written once.
      if (score > best) {
        SaveBest();
        best = score;
      }
      break;
  }
}

void Game::OnDestroy() {
  if (MobileAdsManager* ads = MobileAdsManager::Instance.get()) ads->HideBannerAds();
}

// ---- buttons ----

void Game::RestartGame() {
  AudioManager::Click();
  score = 0;
  coin = 0;
  ClearBoard();
  // A move asked for while the slides ran would otherwise be played on the new board.
  movement = Movement::none;
  success = false;
  gameState = GameStates::loaded;
  ChangeLabel();
  if (GameObject* panel = Game_Over.get(); panel && panel->activeSelf()) panel->SetActive(false);
}

void Game::ExitGame() {
  AudioManager::Click();
  // A player who leaves in mid-game never reaches the over state, so a beaten record has to be
  // saved here.
  if (score > best) SaveBest();
  exit_.BackTOSelectGameScene([this] { EarnCoin(); });
}

void Game::ExitLittleGame() {
  exit_.ExitLittleGame([this] { EarnCoin(); });
}

void Game::EarnCoin() {
  LittleGameExit::PayCoins(coin);
  // Cleared once paid, so a second call pays nothing more for the same merges.
  coin = 0;
}

void Game::SmartBanner() {
  if (MobileAdsManager* ads = MobileAdsManager::Instance.get()) ads->ShowBannerAds(MobileAdsManager::LowerCenter);
}

void Game::ChangeLabel() {
  if (engine::UILabel* label = _text_Score.get()) label->SetText(std::to_string(score));
  if (engine::UILabel* label = _text_coin.get()) label->SetText(std::to_string(coin));
  // Reads the stored record, not `best` or the running score, so the label stays put while the
  // score climbs past it.
  if (engine::UILabel* label = _text_Best.get()) label->SetText(std::to_string(engine::Prefs::GetInt(kBestKey, 0)));
}

void Game::SaveBest() { engine::Prefs::SetInt(kBestKey, score); }

// ---- the board ----

Vector3 Game::CellPosition(int x, int y, float z) const {
  // The step between cells is tile size plus gap, 1.3 by default, and rows go downward: cell (1,
  // 2) lies at x = -1.9 + 1.3 = -0.6 and y = 3 - 2.6 = 0.4.
  return {horizontalSpacing + static_cast<float>(x) * (tileSize + spacing),
          verticalSpacing - static_cast<float>(y) * (tileSize + spacing), z};
}

// `value` is that of one tile before the merge: two 64s becoming a 128 win 2 coins. Pairs below 16
// or above 8192 win none.
int Game::CoinsForMerge(int value) {
  switch (value) {
    case 16: return 1;
    case 32: return 2;
    case 64: return 2;
    case 128: return 4;
    case 256: return 5;
    case 512: return 20;
    case 1024: return 40;
    case 2048: return 80;
    case 4096: return 160;
    case 8192: return 320;
    default: return 0;
  }
}

bool Game::Move(Movement move) {
  // Turns before the slide up, the rotMatrix layer, turns after.
  struct Plan {
    int before, layer, after;
  };
  // The turns before and after add up to 0 or 4, so the grid ends the way it began. For left, one
  // clockwise turn brings the left column to the top row, where sliding up means sliding left, and
  // three more turns complete the circle. The layer must equal the turns before, or the wrong
  // tiles would slide.
  Plan plan{};
  switch (move) {
    case Movement::up: plan = {0, 0, 0}; break;
    case Movement::left: plan = {1, 1, 3}; break;
    case Movement::down: plan = {2, 2, 2}; break;
    case Movement::right: plan = {3, 3, 1}; break;
    case Movement::none: return false;
  }
  for (int i = 0; i < plan.before; ++i) grid = Turned(grid);
  const bool changed = moveUp(plan.layer);
  for (int i = 0; i < plan.after; ++i) grid = Turned(grid);
  return changed;
}

bool Game::moveUp(int layer) {
  bool changed = false;
  for (int x = 0; x < SIZE; ++x)
    if (slideArray(x, layer)) changed = true;
  return changed;
}

// Slides one column of the turned grid toward y = 0, from the top down, so that each tile meets
// neighbours that have already settled. `stop` is the first cell a later tile may still reach; a
// merge moves it past the merged tile, which therefore cannot merge twice in one move.
bool Game::slideArray(int x, int layer) {
  bool changed = false;
  int stop = 0;
  for (int y = 0; y < SIZE; ++y) {
    if (grid[x][y] == 0) continue;
    const int t = findTarget(x, y, stop);
    if (t == y) continue;
    if (grid[x][t] != 0) {
      // Read before the sum below, so the score grows by the value of one tile of the pair: two
      // 16s add 16 points and 1 coin.
      score += grid[x][t];
      coin += CoinsForMerge(grid[x][t]);
      ChangeLabel();
      stop = t + 1;
    }
    grid[x][t] += grid[x][y];

    // The grid is turned at this point but the tiles are not, so both ends go back to board cells
    // through the layer. Names stay those of the starting cells until the redraw, which is why the
    // lookup uses `from`.
    const Vector2 from = rotMatrix[layer][x][y];
    const Vector2 to = rotMatrix[layer][x][t];
    const int fx = static_cast<int>(from.x), fy = static_cast<int>(from.y);
    if (GameObject* tile = GameObject::Find(CellName(fx, fy)))
      if (auto* animator = tile->GetComponent<TileAnimator>()) {
        animator->oldPosition = CellPosition(fx, fy, kTileDepth);
        animator->newPosition = CellPosition(static_cast<int>(to.x), static_cast<int>(to.y), kTileDepth);
      }

    grid[x][y] = 0;
    changed = true;
  }
  return changed;
}

// Walks up from y past free cells to the first tile: an equal one is the target, a different one
// stops the slide just below it. With 2, 2, 4, 0 the first pair merges at 0 and `stop` becomes 1,
// so the 4 ends at 1 without looking at the new 4 above. A result of y means the tile stays.
int Game::findTarget(int x, int y, int stop) const {
  if (y == 0) return 0;
  for (int i = y - 1; i >= 0; --i) {
    if (grid[x][i] != 0) return grid[x][i] == grid[x][y] ? i : i + 1;
    if (i == stop) return i;
  }
  return 0;
}

void Game::ClearBoard() {
  grid = Grid{};
  for (GameObject* tile : GameObject::FindGameObjectsWithTag(kTileTag)) Object::Destroy(tile);
}

GameObject* Game::MakeTile(int x, int y, int value) {
  GameObject* templ = slider.get();
  if (!templ) return nullptr;
  GameObject* tile = Object::Instantiate(templ, CellPosition(x, y, kTileDepth), engine::Euler(0, 0, 180));
  tile->name = CellName(x, y);
  tile->SetActive(true);
  if (auto* t = tile->GetComponent<Tile>()) t->setValue(value);
  return tile;
}

void Game::showTheGrid() {
  for (GameObject* tile : GameObject::FindGameObjectsWithTag(kTileTag)) Object::Destroy(tile);
  for (int y = 0; y < SIZE; ++y)
    for (int x = 0; x < SIZE; ++x)
      if (grid[x][y] != 0) MakeTile(x, y, grid[x][y]);
}

void Game::generateRandomTile() {
  std::vector<std::pair<int, int>> free;
  for (int y = 0; y < SIZE; ++y)
    for (int x = 0; x < SIZE; ++x)
      if (grid[x][y] == 0) free.emplace_back(x, y);
  if (free.empty()) return;
  // The draw covers 0 to 0.99 and the top 0.09 of it gives the high tile, which is one in eleven.
  const int value = engine::Random::Range(0.0f, 0.99f) >= 0.9f ? highestNewTileValue : lowestNewTileValue;
  const auto [x, y] = free[engine::Random::Range(0, static_cast<int>(free.size()))];
  if (GameObject* tile = MakeTile(x, y, value)) {
    tile->transform()->SetLocalScale({0, 0, 0});
    if (auto* animator = tile->GetComponent<TileAnimator>()) animator->entryAnimation();
  }
  // Set even when MakeTile returns null for lack of a template, so the rules run on without tiles
  // on screen.
  grid[x][y] = value;
}

bool Game::gameEnded() {
  int taken = 0;
  for (const auto& column : grid)
    for (int v : column)
      if (v != 0) ++taken;
  // A free cell always leaves a move, so the neighbours are compared only on a full board.
  if (taken < SIZE * SIZE) return false;
  // Columns on the board, then rows as the columns of the board turned a quarter turn.
  const auto equalInColumns = [](const Grid& b) {
    for (int x = 0; x < SIZE; ++x)
      for (int y = 0; y + 1 < SIZE; ++y)
        if (b[x][y] == b[x][y + 1]) return true;
    return false;
  };
  if (equalInColumns(grid) || equalInColumns(Turned(grid))) return false;
  engine::Log::Info("Game Over");
  return true;
}

bool Game::AllTilesFinished() const {
  // A tile without an animator does not hold up the game, and a board without tiles counts as
  // finished.
  for (GameObject* tile : GameObject::FindGameObjectsWithTag(kTileTag))
    if (auto* animator = tile->GetComponent<TileAnimator>(); animator && !animator->isAnimationFinished) return false;
  return true;
}

// ---- input ----

void Game::checkInput() {
  // Later lines overwrite earlier ones: when several inputs end in the same frame, the last one
  // judged here decides the move.
  if (Input::GetKeyUp(KeyCode::UpArrow)) movement = Movement::up;
  if (Input::GetKeyUp(KeyCode::DownArrow)) movement = Movement::down;
  if (Input::GetKeyUp(KeyCode::LeftArrow)) movement = Movement::left;
  if (Input::GetKeyUp(KeyCode::RightArrow)) movement = Movement::right;

  if (Input::touchCount() > 0) {
    const engine::Touch touch = Input::GetTouch(0);
    if (touch.phase == engine::TouchPhase::Began) BeginSwipe(touch.position);
    if (touch.phase == engine::TouchPhase::Ended) JudgeSwipe(touch.position);
  }

  if (Input::GetMouseButtonDown(0)) BeginSwipe(Input::mousePosition());
  if (Input::GetMouseButtonUp(0)) JudgeSwipe(Input::mousePosition());
}

void Game::BeginSwipe(Vector2 position) {
  firstPressPos = position;
  // Noted at the press, so a drag that starts on a button is ignored even when it is released over
  // the board.
  swipeOnInterface_ = UIController::IsMouseOverUI();
}

void Game::JudgeSwipe(Vector2 position) {
  secondPressPos = position;
  const Vector2 delta = secondPressPos - firstPressPos;
  const float length = glm::length(delta);
  // The guard avoids dividing by zero when press and release fall on the same point.
  currentSwipe = length > 1e-5f ? delta / length : Vector2(0, 0);
  if (swipeOnInterface_ || length < kShortestSwipe * static_cast<float>(engine::Screen::height())) return;
  const float sx = currentSwipe.x, sy = currentSwipe.y;
  // The direction has length 1, so a side part under 0.5 means less than 30 degrees off the axis.
  // The four sectors cannot overlap, and a diagonal swipe, such as one at 45 degrees, sets no
  // move.
  if (sx > -0.5f && sx < 0.5f && sy > 0) movement = Movement::up;
  if (sx > -0.5f && sx < 0.5f && sy < 0) movement = Movement::down;
  if (sy > -0.5f && sy < 0.5f && sx < 0) movement = Movement::left;
  if (sy > -0.5f && sy < 0.5f && sx > 0) movement = Movement::right;
}

// ---- the automatic player ----

void Game::KI(const Grid& board) {
  const Grid copy = board;
  // Cutting off the fraction turns 2.9 into 2, and anything below 1 is raised to 1.
  const int depth = std::max(1, static_cast<int>(sliderDepth));
  const int r = bestDirection(copy, depth);
  if (r >= 0 && r <= 3) movement = DirectionMovement(r);
}

Game::Movement Game::DirectionMovement(int direction) {
  // In the search's numbering, which moveKI shares; the values of Movement run in another order,
  // so a cast would not do.
  static constexpr Movement kMovements[4] = {Movement::up, Movement::right, Movement::down, Movement::left};
  return direction >= 0 && direction < 4 ? kMovements[direction] : Movement::none;
}

namespace {

// The search on the game's own grid, for boards the compact one cannot hold.
struct GridOps {
  using Board = Game::Grid;
  static int At(const Board& b, int x, int y) { return b[x][y]; }
  static Board With(Board b, int x, int y, int value) {
    b[x][y] = value;
    return b;
  }
  static bool Moved(const Board& b, int direction, Board& out) {
    // `out` is filled even when the move changes nothing; the search then skips it on the false
    // result.
    out = b;
    return Game::moveKI(out, direction);
  }
  static uint32_t Hash(const Board& b) { return Game::calcHash(b); }
};
using GridSearch = Expectimax<GridOps>;
using PackedSearch = Expectimax<PackedBoard>;

}  // namespace

int Game::bestDirection(const Grid& board, int depth) {
  PackedBoard::Board packed;
  // The second argument is the number of moves the search makes below this board. At depth 3 the
  // root's move leads to a chance node of depth 5, under which two more moves lie. A depth below 1
  // still tries the root's move, hence the minimum of 1.
  if (PackedBoard::Pack(board, std::max(depth, 1), packed)) return PackedSearch::BestDirection(packed, depth);
  return GridSearch::BestDirection(board, depth);
}

double Game::computerMove(const Grid& board, int depth) {
  // A chance node of depth k lies above k / 2 moves.
  PackedBoard::Board packed;
  if (PackedBoard::Pack(board, std::max(depth, 0) / 2, packed)) return PackedSearch::ComputerMove(packed, depth);
  return GridSearch::ComputerMove(board, depth);
}

// The memo's key holds the board but not the depth, so one memo may serve only player nodes of
// equal depth, as those under a single chance node are.
double Game::playerMove(const Grid& board, int depth, BoardMemo& memo) {
  return GridSearch::PlayerMove(board, depth, memo);
}

bool Game::hasMove(const Grid& board) { return GridSearch::HasMove(board); }

int Game::evaluateHeuristic(const Grid& board) { return GridSearch::Evaluate(board); }

uint32_t Game::calcHash(const Grid& board) {
  // Each step mixes in a whole cell value and relies on unsigned wrap-around. The compact board's
  // hash has to match this one, so the order of cells and both constants are shared ground.
  uint32_t h = 2166136261u;
  for (int y = 0; y < SIZE; ++y)
    for (int x = 0; x < SIZE; ++x) h = (h ^ static_cast<uint32_t>(board[x][y])) * 16777619u;
  return h;
}

bool Game::moveKI(Grid& board, int direction) {
  switch (direction) {
    case 0: return shift_up(board);
    case 1: return shift_right(board);
    case 2: return shift_down(board);
    case 3: return shift_left(board);
    default: return false;
  }
}

namespace {

// Reads the four lines of a move (cell j of line k at `at(k, j)`), merges each toward its first
// cell and writes it back.
template <class At>
bool ShiftLines(At at) {
  bool changed = false;
  for (int k = 0; k < Game::SIZE; ++k) {
    std::array<int, 4> line{at(k, 0), at(k, 1), at(k, 2), at(k, 3)};
    // An unchanged line is not written back, and `changed` is set as soon as one of the four lines
    // moves.
    if (!Game::moveCells(line)) continue;
    for (int j = 0; j < Game::SIZE; ++j) at(k, j) = line[j];
    changed = true;
  }
  return changed;
}

}  // namespace

bool Game::shift_up(Grid& b) {
  return ShiftLines([&b](int x, int j) -> int& { return b[x][j]; });
}
bool Game::shift_down(Grid& b) {
  // Counting from the far end makes the bottom cell the line's first, so the same merge toward
  // cell 0 pushes tiles down; shift_right does this with columns.
  return ShiftLines([&b](int x, int j) -> int& { return b[x][SIZE - 1 - j]; });
}
bool Game::shift_left(Grid& b) {
  return ShiftLines([&b](int y, int j) -> int& { return b[j][y]; });
}
bool Game::shift_right(Grid& b) {
  return ShiftLines([&b](int y, int j) -> int& { return b[SIZE - 1 - j][y]; });
}

// `t` is the slot the next tile may fill or merge with, and the cells between it and j are free. A
// merge steps past its result, so 2, 2, 2, 2 becomes 4, 4, 0, 0 and not 8. This must keep the rule
// of slideArray, or the search would foresee boards the game does not produce.
bool Game::moveCells(std::array<int, 4>& line) {
  bool changed = false;
  int t = 0;
  for (int j = 1; j < SIZE; ++j) {
    if (line[j] == 0) continue;
    if (line[t] == 0) {
      line[t] = line[j];
      line[j] = 0;
      changed = true;
    } else if (line[t] == line[j]) {
      line[t] *= 2;
      line[j] = 0;
      ++t;
      changed = true;
    } else if (++t != j) {
      line[t] = line[j];
      line[j] = 0;
      changed = true;
    }
  }
  return changed;
}
