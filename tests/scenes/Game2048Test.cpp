// The 2048 game on its scene: the first tiles, merges in every direction and what they pay, the
// arrow keys and swipes, the end of a game, the best score, restarting and leaving, the banner,
// and the automatic player's switch.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Ads/MobileAdsManager.h"
#include "LittleGame/Game2048/TileAnimator.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "tests/scenes/Game2048Fixture.h"

namespace game2048test {
namespace {

using M = Game::Movement;
using S = Game::GameStates;

// One 2 in the second column of the second row, for reading where a move sends it.
const Rows kOneTile = {{{0, 0, 0, 0}, {0, 2, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}};
// Full, and no two neighbours equal.
const Rows kStuck = {{{2, 4, 2, 4}, {4, 2, 4, 2}, {2, 4, 2, 4}, {4, 2, 4, 2}}};

// The scene starts with two tiles on an otherwise empty board, the labels at 0 and the saved
// best, and the automatic player switched off at depth 1.
TEST_F(Game2048Test, TheGameStartsWithTwoTiles) {
  engine::Prefs::SetInt("hiscore", 345);
  OpenAlone();
  EXPECT_EQ(G().gameState, S::waitingForInput);
  EXPECT_EQ(Taken(), 2);
  EXPECT_EQ(Tiles().size(), 2u);
  for (const std::string& tile : Tiles()) EXPECT_TRUE(tile.ends_with("=2") || tile.ends_with("=4")) << tile;
  EXPECT_EQ(Text(kScore), "0");
  EXPECT_EQ(Text(kCoin), "0");
  EXPECT_EQ(Text(kBest), "345");
  EXPECT_EQ(G().best, 345);
  EXPECT_FALSE(G().solver);
  EXPECT_EQ(G().sliderDepth, 1);
  EXPECT_EQ(G().cells.size(), 16u);
  EXPECT_NE(h().Find("Cell0_3"), nullptr);
  EXPECT_FALSE(Shown(kOver));
}

// Every move slides and merges toward its side; a tile made by a merge does not merge again in
// the same move; the score grows by the value of each merging tile.
TEST_F(Game2048Test, MovesMergeOncePerTile) {
  struct Case {
    const char* name;
    Rows before;
    M move;
    Rows after;
    int score;
  } cases[] = {
      {"row left", {{{2, 2, 2, 2}}}, M::left, {{{4, 4, 0, 0}}}, 4},
      {"row right", {{{2, 2, 2, 2}}}, M::right, {{{0, 0, 4, 4}}}, 4},
      {"column up", {{{2}, {2}, {2}, {2}}}, M::up, {{{4}, {4}, {0}, {0}}}, 4},
      {"column down", {{{2}, {2}, {2}, {2}}}, M::down, {{{0}, {0}, {4}, {4}}}, 4},
      {"new 8 stays", {{{4, 4, 8, 0}}}, M::left, {{{8, 8, 0, 0}}}, 4},
      {"new 8 stays, right", {{{0, 8, 4, 4}}}, M::right, {{{0, 0, 8, 8}}}, 4},
      {"gap", {{{2, 0, 0, 2}, {0, 4, 0, 0}}}, M::left, {{{4, 0, 0, 0}, {4, 0, 0, 0}}}, 2},
      {"no pair", {{{2, 4, 8, 16}}}, M::right, {{{2, 4, 8, 16}}}, 0},
      {"two pairs", {{{2, 2, 4, 4}, {0, 0, 0, 0}, {8, 0, 0, 8}}}, M::left, {{{4, 8, 0, 0}, {0}, {16, 0, 0, 0}}}, 14},
      {"mixed column", {{{2, 0}, {2, 0}, {4, 0}, {0, 0}}}, M::up, {{{4}, {4}, {0}, {0}}}, 2},
  };
  OpenAlone();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetBoard(c.before);
    G().score = 0;
    const bool changed = G().Move(c.move);
    EXPECT_EQ(Board(), c.after);
    EXPECT_EQ(changed, c.before != c.after);
    EXPECT_EQ(G().score, c.score);
  }
}

// Each merge pays the coins of the merging tiles' value: nothing below 16, 1 for 16, up to 320
// for 8192, and nothing from 16384 on; the coin label follows.
TEST_F(Game2048Test, MergesPayCoinsByValue) {
  const int coins[][2] = {{2, 0},    {4, 0},     {8, 0},     {16, 1},     {32, 2},     {64, 2},    {128, 4},  {256, 5},
                          {512, 20}, {1024, 40}, {2048, 80}, {4096, 160}, {8192, 320}, {16384, 0}, {32768, 0}};
  OpenAlone();
  for (const auto& [value, paid] : coins) {
    SCOPED_TRACE(value);
    SetBoard({{{value, value, 0, 0}}});
    G().score = 0;
    G().coin = 0;
    G().Move(M::left);
    EXPECT_EQ(G().grid[0][0], 2 * value);
    EXPECT_EQ(G().score, value);
    EXPECT_EQ(G().coin, paid);
    EXPECT_EQ(Text(kCoin), std::to_string(paid));
    EXPECT_EQ(Text(kScore), std::to_string(value));
  }
}

// An arrow key plays the move: the tile slides on screen, the board is redrawn with the tile on
// its new cell and one new tile; a move that changes nothing adds none.
TEST_F(Game2048Test, AnArrowKeyMovesTheTiles) {
  OpenAlone();
  SetBoard(kOneTile);
  h().PressKey(engine::KeyCode::RightArrow);
  EXPECT_EQ(G().gameState, S::checkAnimation);
  h().Advance(0.3);
  EXPECT_EQ(G().gameState, S::waitingForInput);
  EXPECT_EQ(G().grid[3][1], 2);
  EXPECT_EQ(Taken(), 2);
  EXPECT_EQ(Tiles().size(), 2u);
  engine::GameObject* moved = h().Find("3_1");
  ASSERT_NE(moved, nullptr);
  EXPECT_EQ(moved->transform()->position(), G().CellPosition(3, 1, -0.2f));

  // Against the right edge already: nothing moves and no tile is added.
  const Rows edge = {{{0, 0, 0, 2}, {0, 0, 0, 4}}};
  SetBoard(edge);
  h().PressKey(engine::KeyCode::RightArrow);
  h().Advance(0.3);
  EXPECT_EQ(G().gameState, S::waitingForInput);
  EXPECT_EQ(Board(), edge);
  EXPECT_EQ(Tiles().size(), 2u);
}

// The slide of a moving tile runs from its cell to the target cell and ends within 0.05 s; the
// game waits for it before redrawing.
TEST_F(Game2048Test, TilesSlideBeforeTheRedraw) {
  OpenAlone();
  SetBoard(kOneTile);
  engine::GameObject* tile = h().Find("1_1");
  ASSERT_NE(tile, nullptr);
  h().PressKey(engine::KeyCode::LeftArrow);
  auto* animator = tile->GetComponent<TileAnimator>();
  EXPECT_EQ(animator->newPosition, G().CellPosition(0, 1, -0.2f));
  EXPECT_FALSE(animator->isAnimationFinished);
  EXPECT_EQ(G().grid[0][1], 2);
  h().Advance(0.06);
  EXPECT_TRUE(animator->isAnimationFinished);
  EXPECT_EQ(tile->transform()->position(), G().CellPosition(0, 1, -0.2f));
  h().Step(2);
  EXPECT_EQ(G().gameState, S::waitingForInput);
  EXPECT_NE(h().Find("0_1"), nullptr);
}

// A swipe within 30 degrees of an axis moves that way; a diagonal, a tap, a swipe shorter than
// 3 % of the screen's height and one that starts on a button move nothing.
TEST_F(Game2048Test, SwipesMoveAlongTheirAxis) {
  const float height = 750;  // the harness's screen
  const float d20 = 20 * 3.14159265f / 180;
  struct Case {
    const char* name;
    engine::Vector2 delta;
    int x, y;  // where the 2 goes; (1, 1) for no move
  } cases[] = {
      {"up", {0, 150}, 1, 0},
      {"down", {0, -150}, 1, 3},
      {"left", {-150, 0}, 0, 1},
      {"20 degrees over right", {150 * std::cos(d20), 150 * std::sin(d20)}, 3, 1},
      {"20 degrees under left", {-150 * std::cos(d20), -150 * std::sin(d20)}, 0, 1},
      {"45 degrees", {106, 106}, 1, 1},
      {"tap", {0, 0}, 1, 1},
      {"shorter than 3 %", {0, 0.025f * height}, 1, 1},
  };
  OpenAlone();
  ASSERT_EQ(engine::Screen::height(), 750);
  const engine::Vector2 start{225, 330};  // on the board
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetBoard(kOneTile);
    h().Drag(start, start + c.delta, 6);
    h().Advance(0.3);
    EXPECT_EQ(G().grid[c.x][c.y], 2);
    EXPECT_EQ(Taken(), c.x == 1 && c.y == 1 ? 1 : 2);
  }

  SCOPED_TRACE("from the back button");
  SetBoard(kOneTile);
  auto from = engine::testing::WidgetScreenPoint(h(), kBack);
  ASSERT_TRUE(from.has_value());
  h().Drag(*from, *from + engine::Vector2(0, -200), 6);
  h().Advance(0.3);
  ASSERT_TRUE(InGame());
  EXPECT_EQ(Board(), kOneTile);
}

// A full board with no equal neighbours ends the game after any key: "Game Over" in the log and
// the panel with the game's coins; a full board with a pair goes on.
TEST_F(Game2048Test, AFullBoardWithoutMergesEndsTheGame) {
  OpenAlone();
  // Full, with one pair side by side in the top row.
  SetBoard({{{2, 2, 4, 8}, {4, 8, 2, 4}, {2, 4, 8, 2}, {4, 2, 4, 8}}});
  h().PressKey(engine::KeyCode::UpArrow);  // changes nothing
  h().Advance(0.2);
  EXPECT_EQ(G().gameState, S::waitingForInput);
  EXPECT_FALSE(h().Log().Contains("Game Over"));

  SetBoard(kStuck);
  G().coin = 7;
  h().PressKey(engine::KeyCode::LeftArrow);
  h().Advance(0.2);
  EXPECT_EQ(G().gameState, S::over);
  EXPECT_TRUE(h().Log().Contains("Game Over"));
  EXPECT_TRUE(Shown(kOver));
  EXPECT_EQ(Text(kOverCoin), "7");
  // Over is final: keys do nothing; the panel's back button leaves for the menu with the coins.
  h().PressKey(engine::KeyCode::RightArrow);
  h().Advance(0.2);
  EXPECT_EQ(Board(), kStuck);
  const int purse = Coins();
  ASSERT_TRUE(Tap(kOverBack));
  ASSERT_TRUE(Reaches("SelectLittleGameScene"));
  EXPECT_EQ(Coins(), purse + 7);
}

// The best is saved at a game over only when the score beats it; the best label shows it from
// the next refresh on.
TEST_F(Game2048Test, TheBestScoreIsSavedOnlyWhenBeaten) {
  engine::Prefs::SetInt("hiscore", 100);
  OpenAlone();
  for (int score : {60, 150}) {
    SCOPED_TRACE(score);
    SetBoard(kStuck);
    G().score = score;
    h().PressKey(engine::KeyCode::LeftArrow);
    h().Advance(0.2);
    ASSERT_EQ(G().gameState, S::over);
    EXPECT_EQ(engine::Prefs::GetInt("hiscore", 0), std::max(100, score));
    EXPECT_EQ(Text(kBest), "100");
    ASSERT_TRUE(Tap(kPlayAgain));
    EXPECT_EQ(Text(kBest), std::to_string(std::max(100, score)));
  }
}

// Restarting sets score and coins to 0 and drops the coins won (they are never paid), keeps the
// saved best, hides the game-over panel and deals two new tiles.
TEST_F(Game2048Test, ARestartDropsTheUnpaidCoins) {
  OpenFromRoom(100);
  SetBoard({{{512, 512, 0, 0}, {16, 16, 0, 0}}});
  h().PressKey(engine::KeyCode::LeftArrow);
  h().Advance(0.2);
  EXPECT_EQ(G().coin, 21);
  EXPECT_EQ(Text(kCoin), "21");
  EXPECT_EQ(G().score, 528);

  ASSERT_TRUE(Tap(kRestart));
  EXPECT_EQ(Text(kScore), "0");
  EXPECT_EQ(Text(kCoin), "0");
  h().Step(2);
  EXPECT_EQ(Taken(), 2);
  EXPECT_EQ(Tiles().size(), 2u);
  EXPECT_EQ(Coins(), 100);

  // After a game over too; leaving then pays nothing.
  SetBoard(kStuck);
  G().coin = 9;
  G().score = 900;
  h().PressKey(engine::KeyCode::LeftArrow);
  h().Advance(0.2);
  ASSERT_TRUE(Shown(kOver));
  ASSERT_TRUE(Tap(kPlayAgain));
  EXPECT_FALSE(Shown(kOver));
  EXPECT_EQ(engine::Prefs::GetInt("hiscore", 0), 900);
  EXPECT_EQ(Text(kCoin), "0");
  ASSERT_TRUE(Tap(kBack));
  h().Advance(0.5);
  EXPECT_EQ(Coins(), 100);
}

// A restart asked for while the tiles slide forgets the move: the new board is not moved.
TEST_F(Game2048Test, ARestartDuringASlidePlaysNoMoveOnTheNewBoard) {
  OpenAlone();
  SetBoard(kOneTile);
  h().PressKey(engine::KeyCode::LeftArrow);
  ASSERT_EQ(G().gameState, S::checkAnimation);
  G().RestartGame();
  h().Step(2);
  const Rows dealt = Board();
  h().Advance(0.3);
  EXPECT_EQ(Board(), dealt);
  EXPECT_EQ(Taken(), 2);
}

// Leaving with a score above the best saves it first, and pays the coins won since the last
// restart once, whether the exit goes through the advertisement path or, without the advertising
// manager, straight to the menu; further exit requests are ignored.
TEST_F(Game2048Test, LeavingPaysTheCoinsOnce) {
  for (bool withAds : {true, false}) {
    SCOPED_TRACE(withAds ? "through the advertisement path" : "straight");
    TearDown();
    SetUp();
    engine::Prefs::SetInt("hiscore", 10);
    OpenFromRoom(100);
    if (!withAds) engine::Object::DestroyImmediate(MobileAdsManager::Instance->gameObject());
    SetBoard({{{512, 512, 0, 0}}});
    h().PressKey(engine::KeyCode::LeftArrow);
    h().Advance(0.2);
    ASSERT_EQ(G().coin, 20);
    Game& game = G();
    ASSERT_TRUE(game.is_ads_show());
    game.ExitGame();
    EXPECT_EQ(Coins(), 120);
    EXPECT_EQ(engine::Prefs::GetInt("hiscore", 0), 512);
    EXPECT_FALSE(game.is_ads_show());
    if (withAds) {
      EXPECT_EQ(MobileAdsManager::Instance->NextSceneName, "SelectLittleGameScene");
    }
    game.ExitGame();
    game.ExitLittleGame();
    EXPECT_EQ(Coins(), 120);
    ASSERT_TRUE(Reaches("SelectLittleGameScene"));
    h().Step(3);
    EXPECT_EQ(Coins(), 120);
  }
}

// Holding the back key pays the flat 50 coins and returns to the saved room; the game's own coins
// are not paid on that way.
TEST_F(Game2048Test, TheBackKeyReturnsToTheRoom) {
  OpenFromRoom(100);
  G().coin = 30;
  h().KeyDown(engine::KeyCode::Escape);
  h().Step(3);
  h().KeyUp(engine::KeyCode::Escape);
  EXPECT_EQ(Active(), "IndoorScene");
  h().Step(3);
  EXPECT_EQ(Coins(), 150);
}

// The bottom banner is asked for at the start and hidden when the game's scene goes.
TEST_F(Game2048Test, TheBottomBannerShowsWhileTheGameLives) {
  OpenFromRoom();
  ASSERT_NE(MobileAdsManager::Instance.get(), nullptr);
  EXPECT_TRUE(MobileAdsManager::Instance->IsLowerBanner);
  h().Load("IndoorScene");
  EXPECT_FALSE(MobileAdsManager::Instance->IsLowerBanner);
}

// Switched on, the automatic player makes a move every 0.2 s in place of the player; switched
// off (as at the start), the player's keys move.
TEST_F(Game2048Test, TheAutomaticPlayerPlaysOnlyWhenSwitchedOn) {
  OpenAlone();
  SetBoard(kOneTile);
  h().Advance(1.0);
  EXPECT_EQ(Board(), kOneTile);

  G().solver = true;
  G().sliderDepth = 2;
  int moves = 0;
  int taken = Taken();
  for (int frame = 0; frame < 62; ++frame) {
    h().Step();
    if (Taken() != taken) ++moves;
    taken = Taken();
  }
  // About 1 s: five steps, each adding a tile unless a merge took one away.
  EXPECT_GE(moves, 3);
  EXPECT_LE(Taken(), 7);
  EXPECT_GT(Taken(), 1);
}

}  // namespace
}  // namespace game2048test
