/*
 * Runs the memory game deck after deck. CreateDeck builds cards, shadows and destinations, and
 * dealCards then moves them into place. Update selects up to two cards and starts uncoverCard,
 * whose second flip judges the pair and spends a step through CountAttempt. AfterFlip then moves
 * on to a new deck, ends the game or lets play continue. The flags isDealing, isUncovering and
 * is_gameover keep input out while the table changes, and since routines span frames they hold
 * Refs to objects that may go meanwhile.
 */
#include "LittleGame/GameMemory/GameMemeoyController.h"

#include <algorithm>
#include <cmath>

#include "LittleGame/GameMemory/CardProperties.h"
#include "LittleGame/GameMemory/Extensions.h"
#include "LittleGame/RewardedContinue.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Time.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/widgets/UIProgressBar.h"

using namespace engine;

namespace {

void Show(const Ref<GameObject>& panel, bool shown) {
  if (GameObject* go = panel.get()) go->SetActive(shown);
}

void Write(const Ref<UILabel>& label, int value) {
  if (UILabel* l = label.get()) l->SetText(std::to_string(value));
}

SpriteRenderer* AddSprite(GameObject* go, const std::shared_ptr<Sprite>& sprite, int order) {
  auto* sr = go->AddComponent<SpriteRenderer>();
  sr->sprite = sprite;
  sr->sortingOrder = order;
  return sr;
}

}  // namespace

void GameMemeoyController::Start() { InitData(); }

// pairCount and level_add are not reset here, so a restart goes on from the deck size reached.
void GameMemeoyController::InitData() {
  coin = 0;
  coinPaid = 0;
  score = 0;
  bestscore = Prefs::GetInt(kBestKey, 0);
  step = maxstep = 0;
  is_gameover = false;
  Show(gamemain, true);
  Show(gameover, false);
  Show(gameads, false);
  WriteLabels();
  CreateDeck();
}

void GameMemeoyController::CreateDeck() {
  // 1. The deck's size: one pair more every three decks, up to 7.
  if (level_add >= 3) {
    pairCount = std::min(pairCount + 1, 7);
    level_add = 0;
  }
  // Counts the deck being made. A size is left once three decks have used it: the growth above
  // sets the count to 0 and this line makes it 1 for the first larger deck.
  ++level_add;
  // 2. Two steps a pair.
  step = maxstep = 2 * pairCount;
  WriteSteps();
  // 3. The previous deck goes at once, so that the finds below see only the new one.
  isDealing = true;
  for (const char* name : {"DeckParent", "Temp"})
    if (GameObject* old = GameObject::Find(name)) Object::DestroyImmediate(old);
  // The selection pointed into the deck just destroyed, so it is cleared along with its count.
  selectedCards[0] = selectedCards[1] = nullptr;
  uncoveredCards = 0;

  if (spriteCardsBack.empty() || !spriteCardsBack[0]) return RefuseDeck("it has no card back");
  if (static_cast<int>(spriteCardsFront.size()) < pairCount)
    return RefuseDeck("it needs " + std::to_string(pairCount) + " faces and has " +
                      std::to_string(spriteCardsFront.size()));
  // 4.-5. The deck's back, and a different face for each pair.
  chosenCardsBack = Random::Range(0, static_cast<int>(spriteCardsBack.size()));
  // Shuffling the indices of the faces and taking the first pairCount gives each pair a picture
  // index of its own, with no redraws for repeats.
  std::vector<int> faces(spriteCardsFront.size());
  for (size_t i = 0; i < faces.size(); ++i) faces[i] = static_cast<int>(i);
  if (!Extensions::Shuffle(faces)) return RefuseDeck("its faces cannot be shuffled");
  chosenCardsFront.assign(faces.begin(), faces.begin() + pairCount);

  // 6. The card list: every pair number twice, shuffled.
  GameObject* deck = GameObject::Create("DeckParent");
  GameObject* temp = GameObject::Create("Temp");
  std::vector<int> cards;
  // Three pairs give 0, 0, 1, 1, 2, 2. The number serves both as the pair compared later and as
  // the index into chosenCardsFront.
  for (int p = 0; p < pairCount; ++p) cards.insert(cards.end(), {p, p});
  Extensions::Shuffle(cards);

  // 7. Rows and columns, filled column by column from the lowest row.
  const int n = static_cast<int>(cards.size());
  // The root is cut to a whole number: 14 cards give 3 rows, so card 7 lies in column 2, row 1,
  // and the fifth column holds only two cards.
  const int rows = std::max(1, static_cast<int>(std::sqrt(static_cast<double>(n))));
  const std::shared_ptr<Sprite>& back = spriteCardsBack[chosenCardsBack];
  const float w = std::floor(back->rect.width), h = std::floor(back->rect.height);
  float right = -Mathf::Infinity, top = -Mathf::Infinity, left = Mathf::Infinity, bottom = Mathf::Infinity;
  for (int k = 0; k < n; ++k) {
    const float x = static_cast<float>(k / rows) * (w + static_cast<float>(cardsPadding));
    const float y = static_cast<float>(k % rows) * (h + static_cast<float>(cardsPadding));
    // 8. The card (its face under its back), its place, its shadow.
    GameObject* card = GameObject::Create("Card", deck->transform());
    card->tag = "Card";
    card->transform()->SetPosition(dealingStartPosition);
    card->AddComponent<BoxCollider2D>()->size = {w, h};
    card->AddComponent<CardProperties>()->SetPair(cards[k]);
    GameObject* front = GameObject::Create("CardFront", card->transform());
    // Seen from behind once turned up, so drawn mirrored to read the right way round.
    AddSprite(front, spriteCardsFront[chosenCardsFront[cards[k]]], -1)->flipX = true;
    front->transform()->SetLocalScale({1.15f, 1.15f, 1.15f});
    // The back at 1 covers the face at -1, and the shadow at -2 lies under both. Opposite signs
    // let uncoverCard swap face and back by negating them, while the shadow stays lowest.
    AddSprite(GameObject::Create("CardBack", card->transform()), back, 1);

    GameObject* dest = GameObject::Create("Destination", temp->transform());
    dest->tag = "Destination";
    dest->transform()->SetLocalPosition({x, y, 0});
    if (shadow) {
      GameObject* s = GameObject::Create("CardShadow", deck->transform());
      s->tag = "CardShadow";
      s->transform()->SetPosition(dealingStartPosition);
      AddSprite(s, spriteCardShadow, -2);
    }
    // 9. The bounds of the layout, shadows included.
    right = std::max(right, x + w + shadowOffsetX);
    top = std::max(top, y + h + shadowOffsetY);
    left = std::min(left, x - w);
    bottom = std::min(bottom, y - h);
  }
  // The full card width is added on both sides, so it cancels out here. Two columns of width 100
  // with padding 10 and no shadow offset lie at 0 and 110, the bounds are -100 and 210, and the
  // centre is 55.
  const Vector3 centre{(left + right) / 2, (bottom + top) / 2, 0};
  // 10. The layout scaled to the table and centred on it.
  GameObject* table = GameObject::Find("Table");
  const float tableScale = table ? table->transform()->localScale().x : 1;
  // With those numbers the divisor is 210 + 10, so a table scale of 1 gives 1/220.
  const float s = tableScale / (right + static_cast<float>(cardsPadding));
  // The position is not affected by the object's own scale, so the offset is multiplied by s by
  // hand; this brings the middle of the layout to the world origin.
  temp->transform()->SetPosition(centre * -s);
  deck->transform()->SetLocalScale({s, s, s});
  temp->transform()->SetLocalScale({s, s, s});
  // The offsets in world units, which dealCards and the shadow search in uncoverCard both add to
  // world positions.
  shadOffsetX = shadowOffsetX * s;
  shadOffsetY = shadowOffsetY * s;
  // 11.
  StartRoutine("dealCards", dealCards());
}

// Ends the game without the rewarded offer and goes straight to the result panel. isDealing has to
// be cleared here because no dealCards routine will do it for this deck.
void GameMemeoyController::RefuseDeck(const std::string& why) {
  Log::Error("The memory deck of " + std::to_string(pairCount) + " pairs cannot be dealt: " + why +
             "; the game is over");
  isDealing = false;
  is_gameover = true;
  EarnCoin();
  CloseGameAds();
}

Routine GameMemeoyController::dealCards() {
  const std::vector<GameObject*> found = GameObject::FindGameObjectsWithTag("Card");
  const std::vector<GameObject*> foundShadows = GameObject::FindGameObjectsWithTag("CardShadow");
  const std::vector<GameObject*> foundDests = GameObject::FindGameObjectsWithTag("Destination");
  const std::vector<Ref<GameObject>> cards(found.begin(), found.end());
  const std::vector<Ref<GameObject>> shadows(foundShadows.begin(), foundShadows.end());
  const std::vector<Ref<GameObject>> dests(foundDests.begin(), foundDests.end());
  // A card and its shadow share the index of one destination, so they land together whatever order
  // the finds return.
  for (size_t i = 0; i < cards.size() && i < dests.size(); ++i) {
    float t = 0;
    PlaySound(soundDealCard);
    while (true) {
      GameObject* card = cards[i].get();
      GameObject* dest = dests[i].get();
      if (!card || !dest) co_return;  // the deck went while it was being dealt
      // dealTime is a speed: at 4 a card takes a quarter of a second. Clamping f to 1 ends the
      // move exactly on the destination, which the close position match in uncoverCard relies on.
      t += Time::deltaTime() * dealTime;
      const float f = Mathf::Clamp01(t);
      const Vector3 to = dest->transform()->position();
      card->transform()->SetPosition(Lerp(dealingStartPosition, to, f));
      if (i < shadows.size())
        if (GameObject* s = shadows[i].get())
          s->transform()->SetPosition(
              Lerp(dealingStartPosition, to + Vector3(shadOffsetX, shadOffsetY, 0), f));
      co_await NextFrame{};
      if (t >= 1) break;
    }
  }
  isDealing = false;
}

void GameMemeoyController::Update() {
  if (isDealing || is_gameover) return;
  const bool pressed = Input::GetMouseButtonDown(0) || Input::touchCount() > 0;
  // The count test also keeps the index into selectedCards below at 0 or 1.
  if (!pressed || isTouching || isUncovering || uncoveredCards > 1) {
    isTouching = false;
    return;
  }
  isTouching = true;
  Camera* camera = Camera::main();
  if (!camera) return;
  const Vector2 pointer = Input::touchCount() > 0 ? Input::GetTouch(0).position : Input::mousePosition();
  const RaycastHit2D hit = Physics2D::GetRayIntersection(camera->ScreenPointToRay(pointer));
  GameObject* card = hit.gameObject();
  CardProperties* props = card ? card->GetComponent<CardProperties>() : nullptr;
  // Without the Selected test, a second press on the same card would pair it with itself.
  if (!props || props->Selected() || props->Solved()) return;
  // Read before the count goes up: only the flip of the second card judges the pair.
  const bool second = uncoveredCards == 1;
  selectedCards[uncoveredCards] = card;
  props->SetSelected(true);
  ++uncoveredCards;
  StartRoutine("uncoverCard", uncoverCard(card, true, second));
}

// Turns a card without selecting it, so the count is compared with 2 here, not with 1 as in
// Update.
void GameMemeoyController::UncoverCard(GameObject* card) {
  StartRoutine("uncoverCard", uncoverCard(card, true, uncoveredCards == 2));
}

void GameMemeoyController::DealCards() { StartRoutine("dealCards", dealCards()); }

// The card is taken by value, as CountAttempt clears selectedCards while flips started from it may
// still run.
Routine GameMemeoyController::uncoverCard(Ref<GameObject> card, bool faceUp, bool judges) {
  ++flipsRunning;
  isUncovering = true;
  const float start = faceUp ? 0.0f : 180.0f;
  PlaySound(soundUncoverCard);
  // Its shadow: the one lying at the card's place moved by the shadow offset.
  Ref<GameObject> cardShadow;
  if (GameObject* c = card.get()) {
    const Vector3 at = c->transform()->position() + Vector3(shadOffsetX, shadOffsetY, 0);
    for (GameObject* s : GameObject::FindGameObjectsWithTag("CardShadow"))
      if (glm::length(s->transform()->position() - at) < 1e-3f) {
        cardShadow = s;
        break;
      }
  }
  // The face and the back change places once, when the card stands edge-on, however long the
  // frames are.
  bool swapped = false;
  float t = 0;
  while (GameObject* c = card.get()) {
    t += Time::deltaTime() * uncoverTime;
    // Turning up runs from 0 to 180 degrees and turning down from 180 to 360, so the edge-on point
    // is 90 or 270. The min stops a long last frame from turning past the end.
    const float angle = start + 180 * std::min(t, 1.0f);
    const Quaternion turn = Euler(0, angle, 0);
    c->transform()->SetLocalRotation(turn);
    if (GameObject* s = cardShadow.get()) s->transform()->SetLocalRotation(turn);
    if (!swapped && angle >= start + 90) {
      swapped = true;
      for (Transform* child : c->transform()->children())
        if (auto* sr = child->gameObject()->GetComponent<SpriteRenderer>()) sr->sortingOrder = -sr->sortingOrder;
    }
    if (t >= 1) break;
    co_await NextFrame{};
  }

  if (judges && card.get()) {
    CardProperties* a = selectedCards[0] ? selectedCards[0]->GetComponent<CardProperties>() : nullptr;
    CardProperties* b = selectedCards[1] ? selectedCards[1]->GetComponent<CardProperties>() : nullptr;
    if (a && b && a->Pair() == b->Pair()) {
      PlaySound(soundFoundPair);
      a->SetSolved(true);
      b->SetSolved(true);
      CountAttempt();
    } else {
      PlaySound(soundNoPair);
      co_await WaitForSeconds{checkPairTime};
      // The back flips start before CountAttempt, which empties the selection they are read from.
      // They do not judge, so they cost no step.
      for (const Ref<GameObject>& turned : selectedCards)
        if (turned) StartRoutine("uncoverCard", uncoverCard(turned, false, false));
      CountAttempt();
    }
    co_await WaitForSeconds{0.1f};
  }
  --flipsRunning;
  AfterFlip();
  // After a mismatch the back flips may outlast this one, so input waits for the count of running
  // flips and not for this flip alone.
  isUncovering = flipsRunning > 0;
}

void GameMemeoyController::CountAttempt() {
  for (const Ref<GameObject>& turned : selectedCards)
    if (turned)
      if (auto* props = turned->GetComponent<CardProperties>()) props->SetSelected(false);
  selectedCards[0] = selectedCards[1] = nullptr;
  uncoveredCards = 0;
  // An attempt is two cards and costs one step, whether they match or not.
  --step;
  WriteSteps();
}

bool GameMemeoyController::DeckSolved() const {
  const std::vector<GameObject*> cards = GameObject::FindGameObjectsWithTag("Card");
  // all_of is true for an empty list, so a table without cards would otherwise count as solved.
  if (cards.empty()) return false;
  return std::all_of(cards.begin(), cards.end(), [](GameObject* c) {
    auto* props = c->GetComponent<CardProperties>();
    return props && props->Solved();
  });
}

void GameMemeoyController::AfterFlip() {
  // Tested before the steps, so a pair found with the last step still wins the deck.
  if (DeckSolved()) {
    // Four pairs pay 4 / 2 + 1 = 3 coins. Solved in four of the eight steps, they score 41 * (8 -
    // 4 + 1) = 205.
    coin += pairCount / 2 + 1;
    // The steps used plus one: a deck solved with steps to spare pays less than one solved
    // at its last step.
    score += (10 * pairCount + 1) * (maxstep - step + 1);
    if (score > bestscore) {
      bestscore = score;
      Prefs::SetInt(kBestKey, bestscore);
    }
    WriteLabels();
    // The new cards are unsolved, so another flip ending later does not pay for the old deck
    // again.
    CreateDeck();
  } else if (step <= 0 && !is_gameover) {
    GameOver();
  }
}

// The result panel stays hidden while the rewarded offer shows; CloseGameAds brings it up with the
// totals.
void GameMemeoyController::GameOver() {
  is_gameover = true;
  Show(gamemain, false);
  Show(gameover, false);
  Show(gameads, true);
  EarnCoin();
}

void GameMemeoyController::EarnCoin() {
  // The game can end more than once through RewardContinueGame, so only the coins since the last
  // payment count: 5 paid first and 8 at the next end pay 3 more.
  const int unpaid = coin - coinPaid;
  if (unpaid <= 0) return;
  coinPaid = coin;
  LittleGameExit::PayCoins(unpaid);
}

void GameMemeoyController::ShowRewardedAd() {
  if (RewardedContinue* o = offer.get()) o->ShowRewardedAd();
}

// Play goes on with the same deck: solved cards, score and coins stay, and the steps are filled up
// again.
void GameMemeoyController::RewardContinueGame() {
  is_gameover = false;
  step = maxstep;
  WriteSteps();
  Show(gamemain, true);
  Show(gameover, false);
  Show(gameads, false);
}

void GameMemeoyController::CloseGameAds() {
  Show(gamemain, false);
  Show(gameads, false);
  Show(gameover, true);
  Write(label_youscore, score);
  Write(label_youcoin, coin);
}

void GameMemeoyController::RestartGame() { InitData(); }

void GameMemeoyController::BackTOSelectGameScene() { exit.BackTOSelectGameScene(); }

void GameMemeoyController::ExitLittleGame() { exit.ExitLittleGame(); }

void GameMemeoyController::PlaySound(const std::shared_ptr<AudioClip>& clip) {
  if (!clip) return;
  if (auto* source = GetComponent<AudioSource>()) source->PlayOneShot(clip);
}

void GameMemeoyController::WriteSteps() {
  Write(label_step, step);
  // Both counts are cast so the fraction survives the division, and a maximum of 0 gives an empty
  // bar.
  if (UIProgressBar* bar = slider_step.get())
    bar->Set(maxstep > 0 ? static_cast<float>(step) / static_cast<float>(maxstep) : 0);
}

void GameMemeoyController::WriteLabels() {
  Write(label_socre, score);
  Write(label_bestscore, bestscore);
  Write(label_coin, coin);
}
