#pragma once
// The memory game: decks of face-down cards dealt onto the table, every face twice. The player
// turns two cards; a pair stays up, two different cards turn back after a look. Each turned pair
// costs a step and a deck grants two steps a pair. A solved deck pays score and coins and the next
// deck is dealt, one pair larger every three decks (2 pairs up to 7). Out of steps, the game is
// over: the coins won since the last payment go to the purse, and a rewarded advertisement may
// let the same deck go on with full steps. The best score is kept under "Memory_Score".
//
// Order of play (all on the main loop):
//  1. Start (and RestartGame): InitData, then CreateDeck deals cards from far off onto their
//     places; input waits until the last card has arrived.
//  2. A press on a card neither turned nor found turns it face up (a flip of 1 / uncoverTime s);
//     input waits while any flip runs, so an attempt is two cards, one after the other.
//  3. The flip of an attempt's second card judges it, once: a pair is found, or the two cards
//     turn back after checkPairTime; either way a step is spent.
//  4. After every flip: a solved deck pays and deals the next; no steps left is the game over
//     (once), with the continue offer.

#include <memory>
#include <string>
#include <vector>

#include "LittleGame/LittleGameExit.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/time/Routine.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
class Sprite;
class UILabel;
class UIProgressBar;
}  // namespace engine
class CardProperties;
class RewardedContinue;

class GameMemeoyController : public engine::Behaviour {
 public:
  static inline const std::string kBestKey = "Memory_Score";

  // ---- set in the scene ----
  std::vector<std::shared_ptr<engine::Sprite>> spriteCardsBack;   // at least one; one per deck
  std::vector<std::shared_ptr<engine::Sprite>> spriteCardsFront;  // 7 to 255, all different
  std::shared_ptr<engine::Sprite> spriteCardShadow;
  float uncoverTime = 4;  // a flip takes 1 / uncoverTime s
  float dealTime = 4;     // a card travels 1 / dealTime s
  float checkPairTime = 0.5f;
  int cardsPadding = 4;  // layout units between cards
  bool shadow = true;
  float shadowOffsetX = 4, shadowOffsetY = -4;  // layout units
  std::shared_ptr<engine::AudioClip> soundDealCard, soundUncoverCard, soundFoundPair, soundNoPair;
  std::shared_ptr<engine::AudioClip> soundButtonClick;  // not played
  engine::Ref<engine::UILabel> label_socre, label_bestscore, label_coin, label_step;
  engine::Ref<engine::UIProgressBar> slider_step;
  engine::Ref<engine::GameObject> gamemain;  // the playing screen's interface
  engine::Ref<engine::GameObject> gameads;   // the continue offer
  engine::Ref<engine::GameObject> gameover;  // the results panel
  engine::Ref<engine::UILabel> label_youscore, label_youcoin;
  engine::Ref<RewardedContinue> offer;  // the rewarded continue; the scene binds its resume

  // ---- kept for the scene's life, restarts included ----
  int pairCount = 2;  // pairs in the current deck
  int level_add = 0;  // decks dealt at the current size
  engine::Vector3 dealingStartPosition{-12800, -12800, -8};
  engine::Ref<engine::GameObject> selectedCards[2];  // the turned cards of the attempt

  // ---- the game ----
  int coin = 0, score = 0, bestscore = 0;
  int step = 0, maxstep = 0;  // steps left, steps of the deck
  int coinPaid = 0;           // of `coin`, what has reached the purse
  int chosenCardsBack = 0;
  std::vector<int> chosenCardsFront;  // face sprite per pair number
  int uncoveredCards = 0;             // turned cards of the current attempt
  float shadOffsetX = 0, shadOffsetY = 0;  // the shadow offset on the table's scale
  bool isDealing = false, isUncovering = false, isTouching = false, is_gameover = false;

  // ---- operations (buttons of the scene) ----
  void RestartGame();
  void BackTOSelectGameScene();
  void ExitLittleGame();
  void ShowRewardedAd();
  void CloseGameAds();
  // Pays the coins won since the last payment.
  void EarnCoin();
  // The continue: full steps on the same deck, found pairs kept.
  void RewardContinueGame();
  // Start the deal and the face-up flip of a card (the game starts them itself).
  void DealCards();
  void UncoverCard(engine::GameObject* card);

  void Start() override;
  void Update() override;

  // ---- internal ----
  void InitData();
  void CreateDeck();
  void GameOver();

 private:
  engine::Routine dealCards();
  // Turns a card up (from 0 to 180 degrees) or back down (180 to 360); `judges` on the flip of
  // an attempt's second card.
  engine::Routine uncoverCard(engine::Ref<engine::GameObject> card, bool faceUp, bool judges);
  void CountAttempt();
  void AfterFlip();
  bool DeckSolved() const;
  // The deck cannot be dealt (too few faces or no back): the results show at once.
  void RefuseDeck(const std::string& why);
  void PlaySound(const std::shared_ptr<engine::AudioClip>& clip);
  void WriteSteps();
  void WriteLabels();

  LittleGameExit exit{LittleGameExit::AdsRule::OncePerLoad, LittleGameExit::PayRule::Never};
  int flipsRunning = 0;
};
