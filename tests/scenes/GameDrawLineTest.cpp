// The draw-lines game on its real scene, played by drags as a player would: the shipped levels
// all have a solution; a level drawn pair by pair is solved and the next level comes as a fresh
// load with the visit's cups and coins kept; a mission's last level leads to the next mission;
// lines erase each other, cut back and vanish when left unfinished; the countdown ends the visit
// with its game-over panel, from which the same level is replayed; leaving pays the coins once.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "DrawLineSolver.h"
#include "LittleGame/GameDrawLine/AudioSources.h"
#include "LittleGame/GameDrawLine/GameDrawLineData.h"
#include "LittleGame/GameDrawLine/GameManager.h"
#include "LittleGame/GameDrawLine/GridCell.h"
#include "LittleGame/GameDrawLine/LevelsManager.h"
#include "LittleGame/GameDrawLine/Line.h"
#include "LittleGame/GameDrawLine/Mission.h"
#include "LittleGame/GameDrawLine/UIEvents.h"
#include "LittleGameSceneFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/widgets/UILabel.h"

namespace {

using namespace engine;
using Data = GameDrawLineData;

class GameDrawLineTest : public littlegame::LittleGameSceneTest {
 protected:
  // A new visit, as the little-game menu starts one.
  void Open() {
    Data::ResetVisit();
    Load();
  }
  void Load() {
    h().Load("GameDrawLine");
    ASSERT_NE(game(), nullptr);
    h().Step();
  }
  static GameManager* game() {
    GameObject* go = GameObject::Find("GameManager");
    return go ? go->GetComponent<GameManager>() : nullptr;
  }
  static LevelsManager* Levels(int mission) {
    GameObject* go = GameObject::Find("Missions/Mission-" + std::to_string(mission));
    return go ? go->GetComponent<LevelsManager>() : nullptr;
  }
  static Vector2 Screen(int cell) {
    const Vector3 p = Camera::main()->WorldToScreenPoint(GameManager::Cell(cell)->transform()->position());
    return {p.x, p.y};
  }
  // Presses on the first cell and moves over the others, a frame each; lifts the finger unless told.
  void Draw(const std::vector<int>& cells, bool lift = true) {
    h().Press(Screen(cells.front()));
    h().Step();
    for (size_t i = 1; i < cells.size(); ++i) {
      h().Move(Screen(cells[i]));
      h().Step();
    }
    if (lift) Lift(cells.back());
  }
  void Lift(int cell) {
    h().Release(Screen(cell));
    h().Step();
  }
  // The board on the screen, as the solver reads it.
  static drawline::Board BoardOf(const Level& level, int rows, int cols) {
    drawline::Board b{rows, cols, {}};
    for (const Level::DotsPair& p : level.dotsPairs) b.pairs.push_back({p.firstDot.index, p.secondDot.index});
    return b;
  }
  static std::vector<std::vector<int>> Solution() {
    auto paths = drawline::Solver(
                     BoardOf(*GameManager::currentLevel.get(), GameManager::numberOfRows, GameManager::numberOfColumns))
                     .Solve();
    EXPECT_TRUE(paths.has_value());
    return paths.value_or(std::vector<std::vector<int>>{});
  }
  // Draws every pair of the board's level and waits for the next load to begin its level.
  bool SolveByDrags() {
    GameManager* before = game();
    for (const std::vector<int>& path : Solution()) Draw(path);
    return h().RunUntil([&] { return game() && game() != before && game()->isRunning; }, 5);
  }
  // A level of our own on Mission-1's 5 x 5 board, in place of the one shown.
  void UseLevel(const std::vector<std::pair<int, int>>& pairs) {
    LevelsManager* levels = Levels(1);
    Level level;
    for (auto [a, b] : pairs) {
      Level::DotsPair pair;
      pair.sprite = levels->defaultSprite;
      pair.connectSprite = levels->defaultSprite;
      pair.firstDot.index = a;
      pair.secondDot.index = b;
      level.dotsPairs.push_back(pair);
    }
    levels->levels = {level};
    game()->wantlevel_id = 1;
    game()->CreateNewLevel();
    ASSERT_TRUE(game()->isRunning);
  }
  static Line* LineOf(int pair) { return GameManager::gridLines[static_cast<size_t>(pair)].get(); }
  static GridCell* Cell(int i) { return GameManager::Cell(i); }
  static std::string Label(const std::string& path) {
    GameObject* go = GameObject::Find(path);
    return go ? go->GetComponent<UILabel>()->text() : "(missing)";
  }
};

// Every shipped level has a solution that a solver of our own finds, with no more pairs than
// the board has colours; Mission-1 to Mission-4 are there, with their grids.
TEST_F(GameDrawLineTest, EveryShippedLevelHasASolution) {
  Open();
  const size_t colours = game()->color_cell.size();
  for (int m = 1; m <= 4; ++m) {
    LevelsManager* levels = Levels(m);
    ASSERT_NE(levels, nullptr) << "Mission-" << m;
    ASSERT_FALSE(levels->levels.empty());
    const int rows = levels->numberOfRows, cols = levels->numberOfCols;
    for (size_t l = 0; l < levels->levels.size(); ++l) {
      SCOPED_TRACE("Mission-" + std::to_string(m) + " level " + std::to_string(l + 1));
      const Level& level = levels->levels[l];
      EXPECT_LE(level.dotsPairs.size(), colours);
      auto paths = drawline::Solver(BoardOf(level, rows, cols)).Solve();
      ASSERT_TRUE(paths.has_value());
      // The solution itself: paths of neighbouring cells from dot to dot, sharing no cell.
      std::set<int> used;
      for (size_t k = 0; k < paths->size(); ++k) {
        const std::vector<int>& p = (*paths)[k];
        EXPECT_EQ(p.front(), level.dotsPairs[k].firstDot.index);
        EXPECT_EQ(p.back(), level.dotsPairs[k].secondDot.index);
        for (size_t i = 0; i < p.size(); ++i) {
          EXPECT_TRUE(used.insert(p[i]).second) << "cell " << p[i] << " is used twice";
          if (i > 0) {
            const auto n = drawline::Solver::Neighbours(p[i - 1], rows, cols);
            EXPECT_NE(std::find(n.begin(), n.end(), p[i]), n.end());
          }
        }
      }
    }
  }
}

// Drawing each pair by drags solves the level: the finished lines tint their cells, the scene
// loads again with the next level, and the visit keeps its cup and coin; the best is saved.
TEST_F(GameDrawLineTest, DrawingEveryPairSolvesTheLevelAndLoadsTheNext) {
  Open();
  EXPECT_EQ(Mission::wantedMission->gameObject()->name, "Mission-1");
  EXPECT_EQ(game()->wantlevel_id, 1);
  const std::vector<std::vector<int>> paths = Solution();
  ASSERT_GE(paths.size(), 2u);
  Draw(paths[0]);
  EXPECT_TRUE(LineOf(0)->completedLine);
  EXPECT_TRUE(game()->isRunning) << "one line of several solves nothing";
  for (int cell : paths[0]) {
    auto* tint = Cell(cell)->transform()->Find("background")->gameObject()->GetComponent<SpriteRenderer>();
    EXPECT_TRUE(tint->enabled());
    EXPECT_FLOAT_EQ(tint->color.a, 0.5f);
  }
  GameManager* first = game();
  for (size_t k = 1; k < paths.size(); ++k) Draw(paths[k]);
  EXPECT_EQ(Data::Current_Cup, 1);
  EXPECT_EQ(Data::Current_Coin, 1);
  EXPECT_EQ(Data::Wantlevel_id, 2);
  EXPECT_EQ(Prefs::GetInt("GameDrawLineCup", 0), 1);
  ASSERT_TRUE(h().RunUntil([&] { return game() && game() != first && game()->isRunning; }, 5));
  EXPECT_EQ(game()->wantlevel_id, 2);
  EXPECT_EQ(Label("UI Root/GameMain/Cups/Value"), "1");
  EXPECT_EQ(Label("UI Root/GameMain/Coins/Value"), "1");
  EXPECT_EQ(Purse(), kPurse) << "nothing is paid before the game is left";
}

// After Mission-1's last level the next load plays Mission-2 from its level 1, and each level
// there is worth 2 coins; after the fourth mission the game stays on it, paying 4 a level.
TEST_F(GameDrawLineTest, MissionsFollowEachOtherAndTheLastOneRepeats) {
  Open();
  const int count = Data::Current_Big_Level_Count;
  ASSERT_GT(count, 0);
  for (int l = 0; l < count; ++l) ASSERT_TRUE(SolveByDrags()) << "level " << l + 1;
  EXPECT_EQ(Data::Current_Big_Level, 1);
  EXPECT_EQ(Data::Wantlevel_id, 1);
  EXPECT_EQ(Data::Current_Coin, count);
  EXPECT_EQ(Mission::wantedMission->gameObject()->name, "Mission-2");
  EXPECT_EQ(GameManager::numberOfRows, Levels(2)->numberOfRows);
  ASSERT_TRUE(SolveByDrags());
  EXPECT_EQ(Data::Current_Coin, count + 2);

  // The fourth mission's last level.
  Data::Current_Big_Level = 3;
  Load();
  Data::Wantlevel_id = Data::Current_Big_Level_Count.get();
  Load();
  const int coins = Data::Current_Coin;
  ASSERT_TRUE(SolveByDrags());
  EXPECT_EQ(Data::Current_Big_Level, 3);
  EXPECT_EQ(Data::Wantlevel_id, 1);
  EXPECT_EQ(Data::Current_Coin, coins + 4);
  EXPECT_EQ(Mission::wantedMission->gameObject()->name, "Mission-4");
}

// Dragging into a cell of another line erases that whole line and takes the cell; dragging onto
// the dot of another pair erases its line without entering the dot.
TEST_F(GameDrawLineTest, DrawingIntoAnotherLineErasesIt) {
  Open();
  // Row 0: pair 1 from cell 0 to cell 2; pair 2 from cell 5 (below 0) to cell 15.
  UseLevel({{0, 2}, {5, 15}, {20, 24}});
  Draw({0, 1, 2});
  ASSERT_TRUE(LineOf(0)->completedLine);
  Draw({5, 6, 1}, false);
  EXPECT_FALSE(LineOf(0)->completedLine);
  EXPECT_TRUE(LineOf(0)->path.empty());
  EXPECT_TRUE(LineOf(0)->linePieces.empty());
  EXPECT_EQ(Cell(1)->gridLineIndex, 1) << "the crossed cell is the new line's";
  EXPECT_FALSE(Cell(0)->currentlyUsed) << "the erased line's dots are free again";
  EXPECT_EQ(Cell(0)->gridLineIndex, 0) << "a dot keeps its pair";
  EXPECT_EQ(LineOf(1)->path, (std::vector<int>{5, 6, 1}));
  Lift(1);

  // Onto the other pair's dot: its line goes, the dot is not entered.
  Draw({0, 1, 2});
  Draw({5, 0}, false);
  EXPECT_TRUE(LineOf(0)->path.empty());
  EXPECT_EQ(LineOf(1)->path, (std::vector<int>{5}));
  Lift(0);
}

// Stepping back onto a cell of the line being drawn cuts it back there, a loop included; back
// onto the starting dot leaves the dot alone; a cell further than a neighbour is not taken.
TEST_F(GameDrawLineTest, SteppingBackOntoTheLineCutsItBack) {
  Open();
  UseLevel({{0, 24}, {4, 20}});
  Draw({0, 1, 6, 7, 12, 11, 6}, false);
  EXPECT_EQ(LineOf(0)->path, (std::vector<int>{0, 1, 6}));
  EXPECT_EQ(LineOf(0)->linePieces.size(), 2u);
  for (int freed : {7, 12, 11}) {
    EXPECT_FALSE(Cell(freed)->currentlyUsed) << freed;
    EXPECT_EQ(Cell(freed)->gridLineIndex, -1) << freed;
  }
  h().Move(Screen(16));  // two rows below cell 6: no neighbour of it
  h().Step();
  EXPECT_EQ(LineOf(0)->path, (std::vector<int>{0, 1, 6}));
  h().Move(Screen(1));
  h().Step();
  h().Move(Screen(0));
  h().Step();
  EXPECT_EQ(LineOf(0)->path, (std::vector<int>{0}));
  Lift(0);
}

// Lifting the finger before the partner dot erases the whole line; pressing any cell of a
// finished line erases it; a press on a free cell starts nothing.
TEST_F(GameDrawLineTest, UnfinishedAndPressedLinesVanish) {
  Open();
  UseLevel({{0, 3}, {20, 24}});
  Draw({0, 1, 2});
  EXPECT_TRUE(LineOf(0)->path.empty());
  EXPECT_FALSE(Cell(1)->currentlyUsed);
  EXPECT_FALSE(Cell(0)->currentlyUsed);

  Draw({0, 1, 2, 3});
  ASSERT_TRUE(LineOf(0)->completedLine);
  Draw({2});  // a path cell of the finished line
  EXPECT_TRUE(LineOf(0)->path.empty());
  EXPECT_FALSE(Cell(2)->transform()->Find("background")->gameObject()->GetComponent<SpriteRenderer>()->enabled());

  Draw({12, 13});
  EXPECT_FALSE(Cell(13)->currentlyUsed) << "a free cell starts no line";
  EXPECT_FALSE(game()->clickMoving);
}

// A touch the system cancels counts as a release: the unfinished line goes.
TEST_F(GameDrawLineTest, ACancelledTouchReleasesTheLine) {
  Open();
  UseLevel({{0, 3}, {20, 24}});
  Draw({0, 1, 2}, false);
  ASSERT_EQ(LineOf(0)->path.size(), 3u);
  Input::QueuePointerUp(0, Screen(2), true);
  h().Step();
  EXPECT_TRUE(LineOf(0)->path.empty());
  EXPECT_FALSE(game()->clickMoving);
}

// The countdown running out ends the visit with the game-over panel and the visit's coins; the
// board takes no more input; the panel's replay loads the same level with the counters kept,
// and its way back pays the coins.
TEST_F(GameDrawLineTest, TimeRunningOutShowsTheGameOverAndReplaysTheSameLevel) {
  Open();
  ASSERT_TRUE(SolveByDrags());
  ASSERT_FALSE(Shown("UI Root/GameOver"));
  h().Advance(19.5);
  EXPECT_FALSE(Shown("UI Root/GameOver"));
  h().Advance(1);
  ASSERT_TRUE(Shown("UI Root/GameOver"));
  EXPECT_FALSE(game()->isRunning);
  EXPECT_EQ(Label("UI Root/GameOver/Coins"), "1");

  GameManager* over = game();
  ASSERT_TRUE(Tap("UI Root/GameOver/Replay"));
  ASSERT_TRUE(h().RunUntil([&] { return game() && game() != over && game()->isRunning; }, 5));
  EXPECT_EQ(game()->wantlevel_id, 2);
  EXPECT_EQ(Data::Current_Cup, 1);
  EXPECT_EQ(Data::Current_Coin, 1);
  EXPECT_FALSE(Shown("UI Root/GameOver"));

  h().Advance(21);
  ASSERT_TRUE(Shown("UI Root/GameOver"));
  ASSERT_TRUE(Tap("UI Root/GameOver/Back"));
  bool advertised = false;
  ASSERT_TRUE(ReachesMenu(&advertised));
  EXPECT_TRUE(advertised);
  EXPECT_EQ(Purse(), kPurse + 1);
}

// A solved level stops its countdown: a level solved in its last second shows no game over
// before the next level comes.
TEST_F(GameDrawLineTest, SolvingStopsTheCountdown) {
  Open();
  const std::vector<std::vector<int>> paths = Solution();
  for (size_t k = 0; k + 1 < paths.size(); ++k) Draw(paths[k]);
  ASSERT_TRUE(h().RunUntil([&] { return game()->current_time <= 1; }, 25));
  GameManager* first = game();
  ASSERT_TRUE(first->IsRoutineRunning("EheckGameOver"));
  Draw(paths.back(), false);
  EXPECT_FALSE(first->IsRoutineRunning("EheckGameOver")) << "the solved level's countdown is over";
  bool overShown = false;
  ASSERT_TRUE(h().RunUntil(
      [&] {
        overShown = overShown || Shown("UI Root/GameOver");
        return game() && game() != first;
      },
      5));
  EXPECT_FALSE(overShown);
  EXPECT_EQ(Data::Current_Cup, 1);
}

// Leaving pays the visit's coins once, with or without an advertisement: the back key (on its
// press) goes straight to the menu; the Back button goes through an interstitial.
TEST_F(GameDrawLineTest, LeavingPaysTheVisitsCoinsOnce) {
  Open();
  ASSERT_TRUE(SolveByDrags());
  ASSERT_TRUE(SolveByDrags());
  ASSERT_EQ(Data::Current_Coin, 2);
  h().PressKey(KeyCode::Escape);
  bool advertised = false;
  ASSERT_TRUE(ReachesMenu(&advertised));
  EXPECT_FALSE(advertised);
  EXPECT_EQ(Purse(), kPurse + 2);
  EXPECT_EQ(Data::Current_Coin, 0) << "paid once";

  Data::ResetVisit();
  Load();
  ASSERT_TRUE(SolveByDrags());
  ASSERT_TRUE(Tap("UI Root/GameMain/Back"));
  advertised = false;
  ASSERT_TRUE(ReachesMenu(&advertised));
  EXPECT_TRUE(advertised);
  EXPECT_EQ(Purse(), kPurse + 3);
}

// The sound holder is kept across the reloads: one "AudioSources", the first one, and the board's
// sounds take the volume of its effects source.
TEST_F(GameDrawLineTest, TheSoundHolderIsKept) {
  Open();
  AudioSources* kept = AudioSources::audioSourcesInstance.get();
  ASSERT_NE(kept, nullptr);
  ASSERT_TRUE(SolveByDrags());
  EXPECT_EQ(AudioSources::audioSourcesInstance.get(), kept);
  int holders = 0;
  for (AudioSources* a : Object::FindObjectsOfType<AudioSources>()) holders += a != nullptr;
  EXPECT_EQ(holders, 1);
  ASSERT_NE(game()->effectsAudioSource.get(), nullptr);
  EXPECT_EQ(game()->effectsAudioSource->gameObject(), kept->gameObject());
}

// A mission object whose name has no "-" and number is reported and left without an ID; a board
// whose dot lies outside the grid is reported and takes no input, and the countdown still runs.
TEST_F(GameDrawLineTest, BadLevelDataIsReported) {
  Open();
  GameObject* odd = GameObject::Create("Mission");
  odd->AddComponent<LevelsManager>();
  auto* mission = odd->AddComponent<Mission>();
  EXPECT_TRUE(h().Log().Contains("Invalid Mission Name"));
  EXPECT_EQ(mission->ID, -1);

  LevelsManager* levels = Levels(1);
  Level level;
  Level::DotsPair pair;
  pair.firstDot.index = 0;
  pair.secondDot.index = 99;
  level.dotsPairs.push_back(pair);
  levels->levels = {level};
  game()->CreateNewLevel();
  EXPECT_FALSE(game()->isRunning);
  EXPECT_TRUE(h().Log().Contains(GameManager::kLevelErrorMessage));
  h().Advance(21);
  EXPECT_TRUE(Shown("UI Root/GameOver"));
}

}  // namespace
