// The math game on its real scene, played by taps as a player would: the questions of each level
// and kind with their right answer among the four, the bar's refill, drain and running out, the
// two-quick-answers rule, the levels, score, coins and best score, the sound switch, the address
// button and leaving.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "LittleGame/GameMath/scripts/GameMathController.h"
#include "LittleGame/GameMath/scripts/SoundController.h"
#include "LittleGame/GameMath/scripts/TextUnicode.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/device/DeviceSystem.h"
#include "engine/device/ScriptedOpener.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/elements/ImageElement.h"
#include "engine/ui/elements/RectTransform.h"
#include "engine/ui/elements/Slider.h"
#include "engine/ui/elements/Text.h"
#include "LittleGameSceneFixture.h"

namespace {

using namespace engine;
using Game = GameMathController;

const std::string kTimes = "\xC3\x97", kDivide = "\xC3\xB7";

struct Question {
  long first = 0, second = 0;
  std::string sign;
  long Answer() const {
    if (sign == "+") return first + second;
    if (sign == "-") return first - second;
    if (sign == kTimes) return first * second;
    return second != 0 ? first / second : 0;
  }
};

// The question as the screen shows it: a number, a sign, a number.
Question Read(const std::string& shown) {
  Question q;
  size_t i = 0;
  while (i < shown.size() && std::isdigit(static_cast<unsigned char>(shown[i]))) ++i;
  q.first = std::stol(shown.substr(0, i));
  size_t j = i;
  while (j < shown.size() && !std::isdigit(static_cast<unsigned char>(shown[j]))) ++j;
  q.sign = shown.substr(i, j - i);
  q.second = std::stol(shown.substr(j));
  return q;
}

class GameMathTest : public littlegame::LittleGameSceneTest {
 protected:
  void Open() {
    h().Load("GameMath");
    h().Step(5);
    ASSERT_NE(game(), nullptr);
  }
  void Play() {
    ASSERT_TRUE(Tap("Canvas/Menu/Play"));
    ASSERT_TRUE(game()->isPlaying);
  }
  Game* game() {
    GameObject* go = GameObject::Find("GameMathController");
    return go ? go->GetComponent<Game>() : nullptr;
  }
  static std::string TextAt(const std::string& path) { return GameObject::Find(path)->GetComponent<Text>()->text(); }
  static std::string Expression() { return TextAt("Canvas/Game/Expression"); }
  static std::string Answer(int i) { return TextAt("Canvas/Game/Answer" + std::to_string(i) + "/Text"); }
  // The button that shows the right answer, as a player works it out.
  static int RightButton() {
    const std::string right = std::to_string(Read(Expression()).Answer());
    for (int i = 0; i < 4; ++i)
      if (Answer(i) == right) return i;
    return -1;
  }
  static int WrongButton() {
    const std::string right = std::to_string(Read(Expression()).Answer());
    for (int i = 0; i < 4; ++i)
      if (Answer(i) != right) return i;
    return -1;
  }
  float Bar() { return GameObject::Find("Canvas/Game/TimeBar")->GetComponent<Slider>()->value(); }
  // Taps answer button i, after the quick-answer window of the previous one.
  bool Choose(int i, bool wait = true) {
    if (wait) h().Advance(0.25);
    return Tap("Canvas/Game/Answer" + std::to_string(i));
  }
};

}  // namespace

// Level 1 asks additions of 0..9 and 1..9; from level 2 all four kinds, with numbers that grow
// with the level. The right answer is always one of the four, at trueID, and each text has the
// font size of its length.
TEST_F(GameMathTest, QuestionsOfEachKindHoldTheirAnswer) {
  Open();
  Play();
  for (int level : {1, 2, 3, 5, 8}) {
    SCOPED_TRACE("level " + std::to_string(level));
    game()->currentLevel = level;
    std::set<std::string> signs;
    for (int n = 0; n < 300; ++n) {
      game()->Generate();
      const Question q = Read(Expression());
      signs.insert(q.sign);
      EXPECT_EQ(Answer(game()->trueID), std::to_string(q.Answer())) << Expression();
      for (int i = 0; i < 4; ++i) {
        const std::string text = "Canvas/Game/Answer" + std::to_string(i) + "/Text";
        EXPECT_EQ(GameObject::Find(text)->GetComponent<Text>()->fontSize(), Game::GetFontSize(Answer(i)));
      }
      const long L = level;
      if (q.sign == "+" || q.sign == "-" || q.sign == kTimes) {
        EXPECT_GE(q.first, 5 * L - 5);
        EXPECT_LE(q.first, 5 * L + 4);
      }
      if (q.sign == "+") {
        EXPECT_GE(q.second, 1);
        EXPECT_LE(q.second, 5 * L + 4);
      } else if (q.sign == "-") {
        EXPECT_GE(q.second, 1);
        EXPECT_LE(q.second, q.first);
      } else if (q.sign == kTimes) {
        EXPECT_GE(q.second, 1);
        EXPECT_LE(q.second, 2 * L);
      } else {
        EXPECT_EQ(q.sign, kDivide);
        EXPECT_EQ(q.first % q.second, 0) << Expression();
        EXPECT_LE(q.second, 2 * L);
        EXPECT_LE(q.Answer(), 2 * L);
      }
    }
    if (level == 1)
      EXPECT_EQ(signs, std::set<std::string>{"+"});
    else
      EXPECT_EQ(signs, (std::set<std::string>{"+", "-", kTimes, kDivide}));
  }
}

// The wrong choices of each kind of question, with the draws of its numbers set: the candidates
// that would equal the right answer are replaced as the rules say.
TEST_F(GameMathTest, WrongChoicesOfEachKind) {
  struct Case {
    const char* name;
    int level;
    std::vector<std::pair<int, int>> draws;  // (value, span): the operation (from level 2), then the numbers
    std::string shown;
    long right;
    std::vector<long> wrong;
  } cases[] = {
      {"addition, x below y", 1, {{3, 10}, {4, 9}}, "3+5", 8, {2, 7, 9}},
      {"addition from 0: y - x would be the answer", 1, {{0, 10}, {3, 9}}, "0+4", 4, {3, 5, 8}},
      {"addition, x above y", 1, {{5, 10}, {1, 9}}, "5+2", 7, {3, 6, 8}},
      {"subtraction", 2, {{1, 4}, {4, 10}, {3, 9}}, "9-4", 5, {4, 6, 13}},
      {"multiplication", 2, {{2, 4}, {1, 10}, {2, 4}}, "6" + kTimes + "3", 18, {17, 19, 21}},
      {"division", 2, {{3, 4}, {0, 10}, {2, 4}, {1, 4}}, "6" + kDivide + "2", 3, {4, 4, 12}},
      {"division by 1 of 1", 2, {{3, 4}, {0, 10}, {0, 4}, {0, 4}}, "1" + kDivide + "1", 1, {0, 2, 2}},
      {"division: d - y would be the answer", 2, {{3, 4}, {0, 10}, {1, 4}, {1, 4}}, "4" + kDivide + "2", 2, {3, 6, 8}},
      {"division: d x y would be the answer", 2, {{3, 4}, {0, 10}, {1, 4}, {0, 4}}, "2" + kDivide + "1", 2, {1, 3, 4}},
  };
  Open();
  Play();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<double> units;
    for (auto [value, span] : c.draws) units.push_back((value + 0.5) / span);
    game()->currentLevel = c.level;
    Random::Script(units);
    game()->Generate();
    Random::ClearScript();
    EXPECT_EQ(Expression(), c.shown);
    EXPECT_EQ(Answer(game()->trueID), std::to_string(c.right));
    std::vector<long> wrong;
    for (int i = 0; i < 4; ++i)
      if (i != game()->trueID) wrong.push_back(std::stol(Answer(i)));
    std::sort(wrong.begin(), wrong.end());
    EXPECT_EQ(wrong, c.wrong);
  }
}

// A right answer refills the bar by 0.17 less 0.007 a level above the first and adds 10 a level
// and a coin, with a new question; a wrong one drains 0.075 and keeps the question.
TEST_F(GameMathTest, RightAndWrongAnswers) {
  for (int level : {1, 3}) {
    SCOPED_TRACE(level);
    Open();
    Play();
    h().Advance(3);
    game()->currentLevel = level;
    const float before = Bar();
    ASSERT_TRUE(Choose(RightButton(), false));
    EXPECT_NEAR(Bar() - before, level == 1 ? 0.17f : 0.156f, 0.005f);
    EXPECT_EQ(game()->score, 10 * level);
    EXPECT_EQ(TextAt("Canvas/Game/Score/Value"), std::to_string(10 * level));
    EXPECT_EQ(TextAt("Canvas/Game/Coins/Value"), "1");

    const std::string question = Expression();
    const float beforeWrong = Bar();
    ASSERT_TRUE(Choose(WrongButton()));
    EXPECT_NEAR(beforeWrong - 0.25f / 10 - Bar(), 0.075f, 0.004f);
    EXPECT_EQ(Expression(), question);
    EXPECT_EQ(game()->score, 10 * level);
  }
}

// Two taps within 0.2 s: the second counts as wrong even on the right button.
TEST_F(GameMathTest, TwoQuickAnswersMakeTheSecondWrong) {
  Open();
  Play();
  h().Advance(2);
  ASSERT_TRUE(Choose(RightButton()));
  ASSERT_EQ(game()->score, 10);
  const std::string question = Expression();
  const float before = Bar();
  ASSERT_TRUE(Choose(RightButton(), false));  // two frames after the first
  EXPECT_EQ(game()->score, 10);
  EXPECT_EQ(Expression(), question);
  EXPECT_NEAR(before - Bar(), 0.075f, 0.01f);
  ASSERT_TRUE(Choose(RightButton()));  // after the window, right again
  EXPECT_EQ(game()->score, 20);
}

// Levels rise at 50, 300, 500 and 800, one at a time.
TEST_F(GameMathTest, LevelThresholds) {
  struct Case {
    int level, scoreBefore, levelAfter;
  } cases[] = {{1, 30, 1}, {1, 40, 2}, {2, 270, 2}, {2, 280, 3}, {3, 470, 4}, {4, 760, 5}, {5, 1450, 6}, {1, 5000, 2}};
  EXPECT_EQ(Game::LevelUpScore(6), 2400);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + " at " + std::to_string(c.scoreBefore));
    Open();
    Play();
    game()->currentLevel = c.level;
    game()->score = c.scoreBefore;
    ASSERT_TRUE(Choose(RightButton()));
    EXPECT_EQ(game()->score, c.scoreBefore + 10 * c.level);
    EXPECT_EQ(game()->currentLevel, c.levelAfter);
  }
}

// The best score is saved whenever the score reaches it, equal included, and shown.
TEST_F(GameMathTest, BestScoreSavedAtOrAboveTheBest) {
  Prefs::SetInt("bestScore", 20);
  Open();
  Play();
  EXPECT_EQ(TextAt("Canvas/Game/Best/Value"), "20");
  ASSERT_TRUE(Choose(RightButton()));
  EXPECT_EQ(Prefs::GetInt("bestScore", 0), 20);
  Prefs::SetInt("bestScore", 0);  // a stale copy: the game compares with what it read
  ASSERT_TRUE(Choose(RightButton()));
  EXPECT_EQ(Prefs::GetInt("bestScore", 0), 20) << "equal to the best is saved";
  ASSERT_TRUE(Choose(RightButton()));
  EXPECT_EQ(Prefs::GetInt("bestScore", 0), 30);
  EXPECT_EQ(TextAt("Canvas/Game/Best/Value"), "30");
}

// The bar empties in 10 s: the game is over once, the result shows score and coins, and the
// game's coins are paid once; playing again starts from 0 coins.
TEST_F(GameMathTest, EmptyBarEndsTheGameAndPaysItsCoins) {
  Open();
  Play();
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(Choose(RightButton()));
  ASSERT_TRUE(Choose(WrongButton()));
  ASSERT_TRUE(h().RunUntil([&] { return !game()->isPlaying; }, 15));
  EXPECT_TRUE(Shown("Canvas/Fail"));
  EXPECT_FALSE(Shown("Canvas/Game"));
  EXPECT_EQ(TextAt("Canvas/Fail/Score"), "30");
  EXPECT_EQ(TextAt("Canvas/Fail/Coins"), "3");
  EXPECT_EQ(Purse(), 103);
  h().Advance(2);
  EXPECT_EQ(Purse(), 103) << "paid once";

  ASSERT_TRUE(Tap("Canvas/Fail/Play"));
  EXPECT_EQ(game()->coin, 0);
  EXPECT_EQ(TextAt("Canvas/Game/Coins/Value"), "0");
  EXPECT_NEAR(Bar(), 1.0f, 0.02f);
  ASSERT_TRUE(Choose(RightButton()));
  ASSERT_TRUE(h().RunUntil([&] { return !game()->isPlaying; }, 15));
  EXPECT_EQ(Purse(), 104);
}

// Wrong answers drain the bar to its end sooner than time alone.
TEST_F(GameMathTest, WrongAnswersRunTheBarOut) {
  Open();
  Play();
  int taps = 0;
  while (game()->isPlaying && taps < 40) {
    ASSERT_TRUE(Choose(WrongButton()));
    ++taps;
  }
  h().Step(2);
  EXPECT_FALSE(game()->isPlaying);
  EXPECT_LE(taps, 12) << "0.025 by time and 0.075 by each wrong answer";
  EXPECT_EQ(Purse(), 100);
}

// The menu and leaving pay nothing; the first leave goes through the advertisement.
TEST_F(GameMathTest, MenuAndLeavingPayNothing) {
  Open();
  Play();
  ASSERT_TRUE(Choose(RightButton()));
  ASSERT_TRUE(Tap("Canvas/Game/Menu"));
  EXPECT_FALSE(game()->isPlaying);
  EXPECT_TRUE(Shown("Canvas/Menu"));
  h().Advance(12);
  EXPECT_EQ(Purse(), 100);
  ASSERT_TRUE(Tap("Canvas/Menu/Back"));
  bool advertised = false;
  ASSERT_TRUE(ReachesMenu(&advertised));
  EXPECT_TRUE(advertised);
  EXPECT_EQ(Purse(), 100);
}

// Saved off, the quiz starts silent with the off icon; the switch turns sound back on with the on
// icon, and off again, which the next visit keeps.
TEST_F(GameMathTest, SoundSwitch) {
  Prefs::SetInt("sound", 0);
  Open();
  EXPECT_EQ(AudioListener::volume(), 0.0f);
  auto* icon = GameObject::Find("Canvas/Sound/Icon")->GetComponent<TextUnicode>();
  auto* picture = GameObject::Find("Canvas/Sound/Picture")->GetComponent<ImageElement>();
  EXPECT_EQ(icon->text(), "\xEF\x80\xA6");  // U+F026
  EXPECT_EQ(picture->spriteName(), "speaker_off");

  ASSERT_TRUE(Tap("Canvas/Sound"));
  EXPECT_EQ(Prefs::GetInt("sound", -1), 1);
  EXPECT_EQ(AudioListener::volume(), 1.0f);
  EXPECT_EQ(icon->text(), SoundController::kIconOn);
  EXPECT_EQ(picture->spriteName(), "speaker");

  ASSERT_TRUE(Tap("Canvas/Sound"));
  EXPECT_EQ(Prefs::GetInt("sound", -1), 0);
  EXPECT_EQ(AudioListener::volume(), 0.0f);
  Open();
  EXPECT_EQ(AudioListener::volume(), 0.0f) << "the next visit starts silent";
  EXPECT_EQ(GameObject::Find("Canvas/Sound/Icon")->GetComponent<TextUnicode>()->text(), SoundController::kIconOff);
}

// The address button opens the store page.
TEST_F(GameMathTest, MoreGamesOpensTheAddress) {
  auto& opener = DeviceSystem::Get().Install(std::make_unique<ScriptedOpener>());
  Open();
  ASSERT_TRUE(Tap("Canvas/Menu/MoreGames"));
  ASSERT_EQ(opener.Opened().size(), 1u);
  EXPECT_EQ(opener.Opened()[0], "https://pethome.example/apps");
}

// Answer font sizes by length, and the escapes TextUnicode decodes.
TEST_F(GameMathTest, FontSizesAndEscapes) {
  struct Size {
    const char* text;
    int size;
  } sizes[] = {{"7", 210}, {"-1", 200}, {"105", 140}, {"1500", 100}, {"12345", 75}, {"", 75}};
  for (const Size& s : sizes) EXPECT_EQ(Game::GetFontSize(s.text), s.size) << s.text;

  Open();
  auto* icon = GameObject::Find("Canvas/Sound/Icon")->GetComponent<TextUnicode>();
  EXPECT_EQ(icon->Decode("a\\u0041b\\u00f7"), "aAb\xC3\xB7");
  EXPECT_EQ(icon->Decode("\\uF026"), "\xEF\x80\xA6");
  EXPECT_EQ(icon->Decode("\\uZZ12 and \\u12"), "\\uZZ12 and \\u12");

  // Held still, the shown text stays as it was.
  icon->SetDisableDirty(true);
  icon->SetText("x");
  h().Step(2);
  EXPECT_NE(icon->shownText(), "x");
  icon->SetDisableDirty(false);
  icon->SetText("y");
  h().Step(2);
  EXPECT_EQ(icon->shownText(), "y");
}
