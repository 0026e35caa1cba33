// The memory game on its real scene, played by taps as a player would: the deck sizes and their
// layout, the score and coins of a solved deck, one step per attempt however the flips overlap,
// the face shown after long frames, the game over with its continue and what it pays, the
// restart, the best score, and leaving.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "LittleGame/GameMemory/CardProperties.h"
#include "LittleGame/GameMemory/GameMemeoyController.h"
#include "engine/ads/AdPlaceholder.h"
#include "engine/ads/StandInVideoAdService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/widgets/UILabel.h"
#include "LittleGameSceneFixture.h"

namespace {

using namespace engine;
using Game = GameMemeoyController;

class GameMemoryTest : public littlegame::LittleGameSceneTest {
 protected:
  // The scene with its first deck dealt.
  void Open() {
    h().Load("GameMemory");
    ASSERT_NE(game(), nullptr);
    h().Step();  // the game starts with the scene's first frame
    Settle();
  }
  Game* game() {
    GameObject* go = GameObject::Find("GameController");
    return go ? go->GetComponent<Game>() : nullptr;
  }
  // Steps until no card moves or turns.
  void Settle() {
    ASSERT_TRUE(h().RunUntil([&] { return !game()->isDealing && !game()->isUncovering; }, 20));
  }
  static std::vector<GameObject*> Cards() { return GameObject::FindGameObjectsWithTag("Card"); }
  static int PairOf(GameObject* card) { return card->GetComponent<CardProperties>()->Pair(); }
  // The deck's cards by pair number, as a player who has seen them all would know them.
  static std::map<int, std::vector<GameObject*>> Pairs() {
    std::map<int, std::vector<GameObject*>> pairs;
    for (GameObject* c : Cards()) pairs[PairOf(c)].push_back(c);
    return pairs;
  }
  void TapCard(GameObject* card) {
    const Vector3 p = Camera::main()->WorldToScreenPoint(card->transform()->position());
    h().Tap({p.x, p.y});
  }
  // Turns two cards and waits until the attempt is over.
  void Attempt(GameObject* a, GameObject* b) {
    TapCard(a);
    Settle();
    TapCard(b);
    Settle();
  }
  // Two cards of different pairs.
  static std::pair<GameObject*, GameObject*> Mismatch() {
    auto pairs = Pairs();
    return {pairs[0][0], pairs[1][0]};
  }
  void SolveDeck() {
    for (auto& [pair, cards] : Pairs()) Attempt(cards[0], cards[1]);
    Settle();
  }
  void WasteSteps(int attempts) {
    for (int i = 0; i < attempts; ++i) {
      auto [a, b] = Mismatch();
      Attempt(a, b);
    }
    Settle();
  }
  static std::string Label(const char* path) {
    return GameObject::Find(path)->GetComponent<UILabel>()->text();
  }
  // Front drawn over back: the card shows its face.
  static bool ShowsFace(GameObject* card) {
    auto* front = card->transform()->Find("CardFront")->gameObject()->GetComponent<SpriteRenderer>();
    auto* back = card->transform()->Find("CardBack")->gameObject()->GetComponent<SpriteRenderer>();
    return front->sortingOrder > back->sortingOrder;
  }
};

}  // namespace

// Decks grow by one pair every three decks, up to 7; each is laid out in whole-root rows filled
// column by column, with two steps a pair, and the previous deck is gone before the next is dealt.
TEST_F(GameMemoryTest, DeckSizesAndLayout) {
  Open();
  struct Deck {
    int number, pairs, rows, columns;
  } decks[] = {{1, 2, 2, 2}, {4, 3, 2, 3}, {7, 4, 2, 4}, {10, 5, 3, 4}, {13, 6, 3, 4}, {16, 7, 3, 5}, {20, 7, 3, 5}};
  int dealt = 1;
  for (const Deck& d : decks) {
    SCOPED_TRACE("deck " + std::to_string(d.number));
    while (dealt < d.number) {
      game()->CreateDeck();
      ++dealt;
    }
    Settle();
    EXPECT_EQ(game()->pairCount, d.pairs);
    EXPECT_EQ(game()->maxstep, 2 * d.pairs);
    EXPECT_EQ(game()->step, 2 * d.pairs);
    EXPECT_EQ(Label("UI Root/GameMain/Steps"), std::to_string(2 * d.pairs));
    const std::vector<GameObject*> cards = Cards();
    ASSERT_EQ(cards.size(), static_cast<size_t>(2 * d.pairs));
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("CardShadow").size(), cards.size());
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Destination").size(), cards.size());
    std::set<int> xs, ys;
    std::map<int, int> perPair;
    for (GameObject* c : cards) {
      const Vector3 p = c->transform()->position() * 1000.0f;
      xs.insert(static_cast<int>(std::lround(p.x)));
      ys.insert(static_cast<int>(std::lround(p.y)));
      ++perPair[PairOf(c)];
    }
    EXPECT_EQ(static_cast<int>(ys.size()), d.rows);
    EXPECT_EQ(static_cast<int>(xs.size()), d.columns);
    for (auto [pair, n] : perPair) EXPECT_EQ(n, 2) << "pair " << pair;
  }
}

// A 2-pair deck solved in 2 attempts scores 21 x 3 and pays 2 coins into the game; in 4 attempts
// it scores 21 x 5. A solved deck deals the next one, and the purse is untouched until a game over.
TEST_F(GameMemoryTest, SolvedDeckScoresTheStepsUsedPlusOne) {
  Open();
  SolveDeck();
  EXPECT_EQ(game()->score, 63);
  EXPECT_EQ(game()->coin, 2);
  EXPECT_EQ(Label("UI Root/GameMain/Score/Value"), "63");
  EXPECT_EQ(Label("UI Root/GameMain/Coins/Value"), "2");
  EXPECT_EQ(Label("UI Root/GameMain/Best/Value"), "63");
  EXPECT_EQ(Prefs::GetInt("Memory_Score", 0), 63);
  EXPECT_EQ(game()->step, 4) << "the next deck is dealt with full steps";
  const std::vector<GameObject*> next = Cards();
  EXPECT_EQ(next.size(), 4u);
  EXPECT_TRUE(std::none_of(next.begin(), next.end(),
                           [](GameObject* c) { return c->GetComponent<CardProperties>()->Solved(); }));

  WasteSteps(2);
  SolveDeck();  // on its last step: the next deck, no game over
  EXPECT_EQ(game()->score, 63 + 105);
  EXPECT_FALSE(game()->is_gameover);
  EXPECT_TRUE(Shown("UI Root/GameMain"));
  EXPECT_EQ(Purse(), 100);
}

// A mismatch costs one step, and the two cards turn back down; taps while the cards are turning
// turn nothing more.
TEST_F(GameMemoryTest, MismatchCostsOneStepUnderOverlappingFlips) {
  Open();
  auto [a, b] = Mismatch();
  TapCard(a);
  Settle();
  TapCard(b);
  // Taps during the look and while the two turn back.
  GameObject* other = nullptr;
  for (GameObject* c : Cards())
    if (c != a && c != b) other = c;
  for (int i = 0; i < 8; ++i) {
    TapCard(other);
    h().Step(2);
  }
  Settle();
  EXPECT_EQ(game()->step, 3);
  EXPECT_EQ(Label("UI Root/GameMain/Steps"), "3");
  EXPECT_FALSE(ShowsFace(a));
  EXPECT_FALSE(ShowsFace(b));
  EXPECT_FALSE(ShowsFace(other));
  EXPECT_EQ(game()->uncoveredCards, 0);
  // The next attempt is one step more.
  auto [c, d] = Mismatch();
  Attempt(c, d);
  Settle();
  EXPECT_EQ(game()->step, 2);
}

// However long the frames during a flip, a card turned up shows its face and a card turned back
// shows its back.
TEST_F(GameMemoryTest, LongFramesShowTheRightSide) {
  for (double frame : {0.2, 0.3, 1.0}) {
    SCOPED_TRACE(frame);
    Open();
    auto [a, b] = Mismatch();
    h().SetFrameSeconds(frame);
    TapCard(a);
    Settle();
    EXPECT_TRUE(ShowsFace(a));
    TapCard(b);
    EXPECT_TRUE(ShowsFace(b)) << "the second card has turned up before it is judged";
    Settle();
    EXPECT_FALSE(ShowsFace(a));
    EXPECT_FALSE(ShowsFace(b));
    h().SetFrameSeconds(1.0 / 60);
  }
}

// Out of steps, the game is over once: the continue offer shows, the game's coins are paid, and
// the turning back of the last pair does not end it again. The continue gives full steps on the
// same deck with its found pairs; a later game over pays only the coins won since.
TEST_F(GameMemoryTest, ContinuePaysOnlyNewCoins) {
  Open();
  SolveDeck();  // 2 coins
  auto pairs = Pairs();
  WasteSteps(3);
  EXPECT_FALSE(game()->is_gameover);
  Attempt(pairs[0][0], pairs[0][1]);  // a pair found on the last step, one left unfound
  Settle();
  EXPECT_TRUE(game()->is_gameover);
  EXPECT_TRUE(Shown("UI Root/GameAds"));
  EXPECT_FALSE(Shown("UI Root/GameMain"));
  EXPECT_FALSE(Shown("UI Root/GameOver"));
  EXPECT_EQ(Purse(), 102);
  h().Advance(1);
  EXPECT_EQ(Purse(), 102) << "paid once";

  StandInVideoAdService::Get().ScriptShow("rewardedVideoZone", AdScript::Show::Complete);
  ASSERT_TRUE(Tap("UI Root/GameAds/Continue"));
  ASSERT_TRUE(h().RunUntil(
      [&] {
        if (AdPlaceholder* card = AdPlaceholder::Showing()) card->Close();
        return !game()->is_gameover;
      },
      5));
  EXPECT_EQ(game()->step, 4);
  EXPECT_TRUE(Shown("UI Root/GameMain"));
  EXPECT_FALSE(Shown("UI Root/GameAds"));
  EXPECT_TRUE(pairs[0][0]->GetComponent<CardProperties>()->Solved());
  EXPECT_TRUE(ShowsFace(pairs[0][0]));
  EXPECT_EQ(game()->score, 63);

  Attempt(pairs[1][0], pairs[1][1]);  // the deck is solved: 2 more coins
  Settle();
  EXPECT_EQ(game()->coin, 4);
  WasteSteps(4);
  EXPECT_TRUE(game()->is_gameover);
  EXPECT_EQ(Purse(), 104) << "only the 2 coins won since the continue";

  ASSERT_TRUE(Tap("UI Root/GameAds/NoThanks"));
  EXPECT_TRUE(Shown("UI Root/GameOver"));
  EXPECT_EQ(Label("UI Root/GameOver/Score"), std::to_string(game()->score));
  EXPECT_EQ(Label("UI Root/GameOver/Coins"), "4");
}

// With no advertisement ready, the continue does nothing and the offer stays.
TEST_F(GameMemoryTest, ContinueWithoutAdvertisementStays) {
  StandInVideoAdService::Get().ScriptLoad("rewardedVideoZone", {AdScript::Load::Error, 0.0, "No video"});
  StandInAdService::Get().SetDefaultLoad({AdScript::Load::Error, 0.0, "No fill"});
  Open();
  WasteSteps(4);
  ASSERT_TRUE(Tap("UI Root/GameAds/Continue"));
  h().Step(30);
  EXPECT_TRUE(game()->is_gameover);
  EXPECT_TRUE(Shown("UI Root/GameAds"));
  EXPECT_EQ(AdPlaceholder::Showing(), nullptr);
}

// Play again starts score and coins from 0 with the deck size reached; the best score stays.
TEST_F(GameMemoryTest, RestartKeepsTheDeckSize) {
  Open();
  for (int i = 0; i < 3; ++i) SolveDeck();
  EXPECT_EQ(game()->pairCount, 3);
  WasteSteps(6);
  ASSERT_TRUE(game()->is_gameover);
  const int paid = Purse() - 100;
  EXPECT_EQ(paid, 6);
  ASSERT_TRUE(Tap("UI Root/GameAds/NoThanks"));
  ASSERT_TRUE(Tap("UI Root/GameOver/Restart"));
  Settle();
  EXPECT_EQ(game()->score, 0);
  EXPECT_EQ(game()->coin, 0);
  EXPECT_EQ(game()->pairCount, 3);
  EXPECT_EQ(Cards().size(), 6u);
  EXPECT_EQ(Label("UI Root/GameMain/Score/Value"), "0");
  EXPECT_EQ(Label("UI Root/GameMain/Best/Value"), std::to_string(Prefs::GetInt("Memory_Score", 0)));
  EXPECT_TRUE(Shown("UI Root/GameMain"));
  EXPECT_FALSE(Shown("UI Root/GameOver"));
  WasteSteps(6);
  EXPECT_EQ(Purse() - 100, paid) << "a new game pays only its own coins";
}

// The best score is read at the start and written only when beaten.
TEST_F(GameMemoryTest, BestScoreIsKeptWhenBeaten) {
  Prefs::SetInt("Memory_Score", 100);
  Open();
  EXPECT_EQ(Label("UI Root/GameMain/Best/Value"), "100");
  SolveDeck();
  EXPECT_EQ(Prefs::GetInt("Memory_Score", 0), 100);
  SolveDeck();
  EXPECT_EQ(Prefs::GetInt("Memory_Score", 0), 126);
  EXPECT_EQ(Label("UI Root/GameMain/Best/Value"), "126");
}

// Leaving in the middle of a game pays nothing; the first leave goes through the advertisement,
// and the menu is reached.
TEST_F(GameMemoryTest, LeavingPaysNothing) {
  Open();
  SolveDeck();
  ASSERT_TRUE(Tap("UI Root/GameMain/Back"));
  bool advertised = false;
  ASSERT_TRUE(ReachesMenu(&advertised));
  EXPECT_TRUE(advertised);
  EXPECT_EQ(Purse(), 100);
}

// A deck that needs more faces than the game has is refused with a log line: the results show,
// with the coins won so far paid.
TEST_F(GameMemoryTest, TooFewFacesEndTheGame) {
  Open();
  SolveDeck();
  game()->spriteCardsFront.resize(2);
  game()->level_add = 3;  // the next deck has 3 pairs
  h().Log().Clear();
  game()->CreateDeck();
  EXPECT_TRUE(h().Log().Contains("cannot be dealt"));
  EXPECT_TRUE(game()->is_gameover);
  EXPECT_TRUE(Shown("UI Root/GameOver"));
  EXPECT_FALSE(Shown("UI Root/GameMain"));
  EXPECT_TRUE(Cards().empty());
  EXPECT_EQ(Purse(), 102);
  h().Step(10);
}
