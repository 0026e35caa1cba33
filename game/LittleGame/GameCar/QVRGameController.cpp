/*
 * Runs one drive as a small state machine: isGameOver, isPaused and gameStart decide what a button
 * press does, while gameSpeed is held apart from the clock so that a pause can stop time and
 * Unpause can restore it. Messages arrive through ReceiveMessage and feed the score or the game
 * over. The road grows from nextRoadSection, which moves on to each piece as it is placed. The
 * ways out test IsLeaving first, so a second press while the scene is being left does nothing.
 */
#include "LittleGame/GameCar/QVRGameController.h"

#include <cmath>

#include "LittleGame/LittleGameData.h"
#include "LittleGame/RewardedContinue.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Time.h"
#include "engine/ui/widgets/UILabel.h"

using namespace engine;

namespace Kelmot {

std::string QVRGameController::HighScoreKey() { return SceneManager::ActiveSceneName() + kHighScoreSuffix; }

void QVRGameController::Start() {
  // Adding 0 points still adds a coin, hence the 1 at the start. With score and highScore both at
  // their default 0 the record test fails, so the stored best is not overwritten before it is read
  // below.
  ChangeScore(0);
  Show(gameOverCanvas, false);
  highScore = Prefs::GetInt(HighScoreKey(), 0);
  WriteLabels();
  itemDropList.clear();
  // Repeating a template by its weight lets a uniform pick respect the weights: 3 and 1 give four
  // entries and chances of 3/4 and 1/4. A weight of 0 or less adds nothing.
  for (const Types::ItemDrop& drop : itemDrops)
    for (int i = 0; i < drop.dropChance; ++i) itemDropList.push_back(drop.droppedObject);
  SetPlayer(currentPlayer);
  if (Transform* car = ActiveCar()) playerPos = playerPrevPos = car->position();
  if (!cameraObject.get())
    if (GameObject* cam = GameObject::FindWithTag("MainCamera")) cameraObject = cam->transform();
  createSection(precreateRoads);
  Pause();
}

// The clock is shared with other scenes, so a stopped or quickened run must not leave its speed
// behind.
void QVRGameController::OnDestroy() { Time::SetTimeScale(1); }

bool QVRGameController::ReceiveMessage(std::string_view method, const MessageArg& arg) {
  // The items send a float and the car an int; both arrive converted.
  double n = 0;
  MessageNumber(arg, n);
  if (method == "ChangeScore") {
    // Rounding to nearest keeps a float such as 99.99 at 100, where a plain cast would cut it to
    // 99.
    ChangeScore(static_cast<int>(std::lround(n)));
    return true;
  }
  if (method == "GameOver") {
    GameOver(static_cast<float>(n));
    return true;
  }
  return false;
}

// ---- every frame ----

void QVRGameController::Update() {
  if (IsLeaving()) return;
  if (isGameOver) {
    if (Input::GetButtonDown(confirmButton)) GameMainRestart();
    else if (Input::GetButtonDown(pauseButton)) MainMenu();
  } else if (isPaused) {
    // By default the same button confirms and turns. The branches exclude each other, so the press
    // that unpauses does not also turn the car.
    if (Input::GetButtonDown(confirmButton) || Input::GetButtonDown(pauseButton)) Unpause();
  } else {
    if (Input::GetButtonDown(turnButton)) TurnPlayer();
    if (Input::GetButtonDown(pauseButton)) Pause();
  }
  FollowWithGround();
}

void QVRGameController::FollowWithGround() {
  Transform* cam = cameraObject.get();
  if (!cam) return;
  playerPos = cam->position();
  Transform* ground = groundObject.get();
  if (!ground) return;
  ground->SetPosition({playerPos.x, ground->position().y, playerPos.z});
  // The ground object travels with the camera, so its texture is shifted in proportion to the
  // position (x = 5 gives -2); otherwise the surface would seem to ride along with the car.
  if (auto* renderer = ground->gameObject()->GetComponent<MeshRenderer>())
    renderer->material()->SetMainTextureOffset({-0.4f * playerPos.x, -0.4f * playerPos.z});
}

void QVRGameController::LateUpdate() {
  Transform* car = ActiveCar();
  if (!car) return;
  const Vector3 at = car->position();
  // At most one section is added per frame. If it turns out to be an empty run, the distance is
  // still short and the next frame adds another.
  if (Transform* end = nextRoadSection.get(); end && glm::distance(at, end->position()) < kBuildAheadDistance)
    createSection(1);
  if (Transform* cam = cameraObject.get()) cam->SetPosition({at.x, cam->position().y, at.z});
  if (Transform* message = messageObject.get()) message->SetPosition(at);
}

Transform* QVRGameController::ActiveCar() const {
  if (currentPlayer < 0 || currentPlayer >= static_cast<int>(playerObjects.size())) return nullptr;
  Transform* car = playerObjects[static_cast<size_t>(currentPlayer)].get();
  // An inactive car counts as none, which stops the camera, the road building and the turning
  // until it is active again.
  return car && car->gameObject()->activeInHierarchy() ? car : nullptr;
}

// ---- the road ----

void QVRGameController::createSection(int sectionCount) {
  // Corners and runs alternate through previousWasATurn. With both templates set and the flag
  // false, 20 sections make 10 corners and 10 runs, a corner first.
  for (index = 0; index < sectionCount; ++index) {
    if (!previousWasATurn && roadTurn.get()) BuildCorner();
    else if (roadStraight.get()) BuildStraightRun();
  }
}

void QVRGameController::BuildCorner() {
  Transform* end = nextRoadSection.get();
  if (!end) return;
  const float size = static_cast<float>(defaultRoadSize);
  Vector3 at;
  Quaternion turn;
  // The corner goes one piece further along the old heading, then the heading flips. With size 2,
  // heading 90 and the end at (8, 0, 4), the corner stands at (10, 0, 4) and the next straight
  // piece at (10, 0, 6).
  if (roadDirection == 90) {
    roadDirection = 0;
    at = end->position() + Vector3(size, 0, 0);
    turn = Euler(0, 180, 0);
  } else {
    roadDirection = 90;
    at = end->position() + Vector3(0, 0, size);
    turn = kIdentity;
  }
  GameObject* piece = Object::Instantiate(roadTurn.get(), at, turn);
  nextRoadSection = piece->transform();
  previousWasATurn = true;
}

void QVRGameController::BuildStraightRun() {
  // Halves round to the even neighbour, so the ends of the range come half as often.
  const int count = Mathf::RoundToInt(Random::Range(roadSectionLength.x, roadSectionLength.y));
  // Drawn once per run, so the items of one run stand in a line.
  const float offset = Random::Range(-itemDropOffset, itemDropOffset);
  const float size = static_cast<float>(defaultRoadSize);
  for (int i = 0; i < count; ++i) {
    Transform* end = nextRoadSection.get();
    if (!end) return;
    const bool alongX = roadDirection != 0;
    const Vector3 at = end->position() + (alongX ? Vector3(size, 0, 0) : Vector3(0, 0, size));
    GameObject* piece = Object::Instantiate(roadStraight.get(), at, alongX ? Euler(0, 90, 0) : kIdentity);
    nextRoadSection = piece->transform();
    Transform* t = piece->transform();
    if (!itemDropList.empty()) {
      // An entry whose template is unset leaves the piece bare, so its weight acts as the chance
      // of no item.
      const auto& item = itemDropList[static_cast<size_t>(Random::Range(0, static_cast<int>(itemDropList.size())))];
      if (GameObject* original = item.get())
        Object::Instantiate(original, t->position() + t->right() * offset, kIdentity);
    }
    if (!groundDetails.empty()) {
      const auto& detail = groundDetails[static_cast<size_t>(Random::Range(0, static_cast<int>(groundDetails.size())))];
      if (GameObject* original = detail.get()) {
        const float groundY = groundObject.get() ? groundObject->position().y : 0;
        // A piece along +x is yawed by 90, so its right() points to -z and the negative range
        // lands on the +z side; along +z the positive range lands on the +x side. With size 2 and
        // detailsOffset 4 a decoration stands 2 to 6 units from the piece's position.
        const float side = roadDirection == 0 ? Random::Range(size, size + detailsOffset)
                                              : Random::Range(-size, -size - detailsOffset);
        const Vector3 base(t->position().x, t->position().y + groundY, t->position().z);
        Object::Instantiate(original, base + t->right() * side, kIdentity);
      }
    }
  }
  // Cleared even when count was 0, so a second corner then follows the first directly. With the
  // default range 0 to 5, a draw of up to 0.5 does this.
  previousWasATurn = false;
}

// ---- steering and score ----

void QVRGameController::TurnPlayer() {
  if (!gameStart || isPaused) return;
  Transform* car = ActiveCar();
  if (!car) return;
  StepTurn();
  car->gameObject()->SendMessage("SetTurn", turnDirection);
}

void QVRGameController::StepTurn() {
  if (turnDirections.empty()) {
    turnDirection = turnDirection == 0 ? 90.0f : 0.0f;
    return;
  }
  const int n = static_cast<int>(turnDirections.size());
  // The second modulo also brings a negative index into range: with n = 2, index -4 steps to -3,
  // whose remainder -1 becomes 1.
  turnDirectionIndex = ((turnDirectionIndex + 1) % n + n) % n;
  turnDirection = turnDirections[static_cast<size_t>(turnDirectionIndex)];
}

void QVRGameController::ChangeScore(int changeValue) {
  score += changeValue;
  coin += 1;
  if (score > highScore) {
    highScore = score;
    Prefs::SetInt(HighScoreKey(), highScore);
  }
  WriteLabels();
  increaseCount += changeValue;
  if (increaseCount >= levelUpEveryScore) {
    // Subtracting instead of clearing keeps the surplus: 450 points plus 100 make 550 and leave 50
    // toward the next level. One call raises at most one level.
    increaseCount -= levelUpEveryScore;
    LevelUp();
  }
}

void QVRGameController::LevelUp() {
  gameSpeed += levelUpSpeedIncrease;
  Time::SetTimeScale(gameSpeed);
  LevelUpEffect();
}

void QVRGameController::LevelUpEffect() {
  if (Transform* message = messageObject.get()) {
    if (auto* animation = message->gameObject()->GetComponent<Animation>()) {
      animation->Stop();
      animation->Play();
    }
    if (!levelUpMessages.empty())
      if (Transform* text = message->Find("Base/Text"))
        if (auto* mesh = text->gameObject()->GetComponent<TextMesh>())
          mesh->text = levelUpMessages[static_cast<size_t>(Random::Range(0, static_cast<int>(levelUpMessages.size())))];
  }
  if (!soundSourceTag.empty()) PlaySound(soundLevelUp);
}

// ---- pause, game over and the continue ----

void QVRGameController::Pause() {
  isPaused = true;
  Time::SetTimeScale(0);
  Show(pauseCanvas, true);
  Show(gameCanvas, false);
  Show(canvesgame, false);
  Show(adsCanvase, false);
}

void QVRGameController::Unpause() {
  isPaused = false;
  // Taken from gameSpeed, so the speed gained by level-ups survives a pause.
  Time::SetTimeScale(gameSpeed);
  Show(pauseCanvas, false);
  Show(gameCanvas, true);
  Show(canvesgame, true);
  if (!gameStart) {
    gameStart = true;
    LevelUpEffect();
  }
}

void QVRGameController::GameOver(float delay) {
  // gameOverPending_ covers the delay and isGameOver the time after it, so repeated messages start
  // a single routine.
  if (gameOverPending_ || isGameOver || IsLeaving()) return;
  gameOverPending_ = true;
  StartRoutine("GameOver", gameOver(delay));
}

void QVRGameController::GameMainOver() { GameOver(0); }

Routine QVRGameController::gameOver(float delay) {
  if (delay > 0) co_await WaitForSeconds{delay};
  gameOverPending_ = false;
  // A run left behind an advertisement does not end there.
  if (IsLeaving()) co_return;
  isGameOver = true;
  Show(canvesgame, false);
  if (gameOverCanvas.get()) {
    int& counter = LittleGameData::Game_Car_Ads_Num.get();
    // The counter outlives the scene. From 0, two game overs show the plain display and leave it
    // at 1 and 2; the third makes the offer and sets 3. After that it only climbs here, so this
    // test does not match again.
    if (counter == 2) {
      Show(adsCanvase, true);
      Show(gameCanvas, false);
      counter = 3;
      isPaused = true;
      Time::SetTimeScale(0);
    } else {
      counter = counter == 0 ? 1 : counter + 1;
      Show(gameOverCanvas, true);
      Show(gameCanvas, false);
    }
    if (UILabel* l = youscore.get()) l->SetText(std::to_string(score));
    if (UILabel* l = youcoin.get()) l->SetText(std::to_string(coin));
  }
  PlaySound(soundGameOver);
}

void QVRGameController::ShowRewardedAd() {
  if (RewardedContinue* o = offer.get()) o->ShowRewardedAd();
}

void QVRGameController::VedioAdsClose() {
  Show(adsCanvase, false);
  Show(gameOverCanvas, true);
}

void QVRGameController::RewardResumeGame() {
  if (IsLeaving()) return;
  StepTurn();
  // Reads the list directly, because ActiveCar() would return null for a car that was deactivated.
  if (currentPlayer >= 0 && currentPlayer < static_cast<int>(playerObjects.size()))
    if (Transform* car = playerObjects[static_cast<size_t>(currentPlayer)].get()) {
      car->gameObject()->SetActive(true);
      car->gameObject()->SendMessage("SetRestartposition", turnDirection);
    }
  if (GameObject* crash = GameObject::FindWithTag("PLayerCrash")) Object::Destroy(crash);
  // The resumed run can end again.
  isGameOver = false;
  Show(gameOverCanvas, false);
  // With isGameOver cleared, Update takes the paused branch, so the next press runs Unpause and
  // restores gameSpeed. gameStart is still true, so the opening effect is not repeated.
  Pause();
}

void QVRGameController::SetPlayer(int playerNumber) {
  for (size_t i = 0; i < playerObjects.size(); ++i)
    if (Transform* car = playerObjects[i].get()) car->gameObject()->SetActive(static_cast<int>(i) == playerNumber);
}

// ---- ways out ----

void QVRGameController::EarnCoin() {
  // Only the difference is paid: with 7 coins of which 5 are already paid, 2 go out, and a
  // repeated call finds 0 and returns.
  const int unpaid = coin - coinPaid_;
  if (unpaid <= 0) return;
  coinPaid_ = coin;
  LittleGameExit::PayCoins(unpaid);
}

void QVRGameController::Restart() {
  if (IsLeaving()) return;
  // From here IsLeaving() is true, so further presses and a game over still waiting out its delay
  // are ignored.
  restarting_ = true;
  Time::SetTimeScale(1);
  SceneManager::LoadScene(SceneManager::ActiveSceneName());
}

void QVRGameController::GameMainRestart() {
  if (IsLeaving()) return;
  // Must come before Restart, since the reloaded scene counts its coins afresh.
  EarnCoin();
  Restart();
}

void QVRGameController::MainMenu() { BackTOSelectGameScene(); }

void QVRGameController::BackTOSelectGameScene() {
  if (IsLeaving()) return;
  Time::SetTimeScale(1);
  // Payment is passed as a callback, so the exit chooses when EarnCoin runs; this controller must
  // still exist at that moment.
  exit.BackTOSelectGameScene([this] { EarnCoin(); });
}

void QVRGameController::ExitLittleGame() {
  if (IsLeaving()) return;
  Time::SetTimeScale(1);
  exit.ExitLittleGame([this] { EarnCoin(); });
}

// ---- helpers ----

void QVRGameController::Show(const Ref<GameObject>& display, bool shown) {
  if (GameObject* go = display.get()) go->SetActive(shown);
}

void QVRGameController::WriteLabels() {
  if (UILabel* l = label_score.get()) l->SetText(std::to_string(score));
  if (UILabel* l = label_bestscore.get()) l->SetText(std::to_string(highScore));
  if (UILabel* l = label_coin.get()) l->SetText(std::to_string(coin));
}

void QVRGameController::PlaySound(const std::shared_ptr<AudioClip>& clip) {
  if (!clip || soundSourceTag.empty()) return;
  if (GameObject* holder = GameObject::FindWithTag(soundSourceTag))
    if (auto* source = holder->GetComponent<AudioSource>()) source->PlayOneShot(clip);
}

}  // namespace Kelmot
