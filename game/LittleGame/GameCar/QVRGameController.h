#pragma once
// The car game: a car drives on its own along an endless road of alternating turns, straight runs
// along +z and along +x joined by corner pieces; each tap switches its heading between 0 (+z) and
// 90 (+x). Leaving the road ends the run. Items pay 100 points and a coin each, and every 500
// points the whole game clock runs 0.1 faster. The road is built ahead of the car as it drives.
// The run's coins are paid when the game is left or restarted, once per run.
//
// Order of play (all on the main loop):
//  1. Start: the labels (a run starts with 1 coin), the best score from "<scene>_HighScore", the
//     item list, the active car, the first road sections; then the game waits, paused, on the
//     start display ("TAP TO START").
//  2. Update reads the buttons pressed this frame: after a game over "Submit" restarts (paying
//     first) and "Cancel" leaves for the menu (paying); while paused either unpauses; while
//     running "Submit" turns and "Cancel" pauses. The ground then follows the camera.
//  3. LateUpdate builds one more section while the car is within 10 units of the road's end and
//     brings the camera and the message display to the car.
//  4. A road trigger touched by the car calls, by message, the car's Die (which sends GameOver
//     with 2 to this controller) or this controller's ChangeScore.
//  5. GameOver waits its delay on the game clock, then shows the game-over display, or, when the
//     advertisement counter stands at 2, the continue offer with the clock stopped. A resumed run
//     puts the car back a unit, turned, on the paused display, and can end again.
// The game clock runs at gameSpeed while playing and stands still while paused and at the offer;
// every way out of the scene sets it back to 1.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "LittleGame/GameCar/ItemDrop.h"
#include "LittleGame/LittleGameExit.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/time/Routine.h"

namespace engine {
class AudioClip;
class GameObject;
class Transform;
class UILabel;
}  // namespace engine
class RewardedContinue;

namespace Kelmot {

class QVRGameController : public engine::Behaviour {
 public:
  // The best score's key is the active scene's name followed by this.
  static inline const std::string kHighScoreSuffix = "_HighScore";
  // The car closer than this to the road's end builds the next section.
  static constexpr float kBuildAheadDistance = 10;

  engine::Ref<engine::Transform> cameraObject;                // the object tagged "MainCamera" when unset
  std::vector<engine::Ref<engine::Transform>> playerObjects;  // the cars; one is active
  int currentPlayer = 0;
  engine::Vector3 playerPos{0},
      playerPrevPos{0};  // the camera's position this frame (the ground's) and the last (not read)
  std::string turnButton = "Submit";
  engine::Ref<engine::Transform> groundObject;                 // follows the camera
  std::vector<engine::Ref<engine::GameObject>> groundDetails;  // decorations beside the road
  float detailsOffset = 4;                                     // width of the band beside the road for decorations
  engine::Ref<engine::Transform> nextRoadSection;              // the last piece placed; the next attaches to it
  float turnDirection = 0;                                     // the car's wanted heading in degrees
  std::vector<float> turnDirections{0, 90};
  int turnDirectionIndex = 0;
  float roadDirection = 0;  // heading of the road being built: 0 = +z, 90 = +x
  bool previousWasATurn = false;
  int defaultRoadSize = 2;  // length of one piece
  engine::Ref<engine::GameObject> roadStraight, roadTurn;
  engine::Vector2 roadSectionLength{0, 5};  // range of straight pieces per run
  int precreateRoads = 20;
  std::vector<Types::ItemDrop> itemDrops;
  std::vector<engine::Ref<engine::GameObject>> itemDropList;  // each template repeated by its weight
  float itemDropOffset = 0.5f;                                // largest sideways offset of items
  int score = 0, highScore = 0, coin = 0;
  int scoreToWin = 0;   // not read
  float gameSpeed = 1;  // the game clock's speed while running
  int levelUpEveryScore = 500;
  int increaseCount = 0;  // points toward the next speed-up
  float levelUpSpeedIncrease = 0.1f;
  std::vector<std::string> levelUpMessages;                // shown at a speed-up and at the start
  engine::Ref<engine::Transform> messageObject;            // follows the car; its text is "Base/Text"
  engine::Ref<engine::GameObject> gameCanvas, canvesgame;  // shown during play
  engine::Ref<engine::GameObject> pauseCanvas;             // the paused and start display
  engine::Ref<engine::GameObject> gameOverCanvas;
  engine::Ref<engine::GameObject> adsCanvase;  // the continue offer
  bool isGameOver = false;
  std::shared_ptr<engine::AudioClip> soundLevelUp, soundGameOver, soundVictory;  // soundVictory is not played
  std::string soundSourceTag = "GameController";
  std::string confirmButton = "Submit", pauseButton = "Cancel";
  bool isPaused = false;
  int index = 0;
  bool gameStart = false;  // the first unpause has happened
  engine::Ref<engine::UILabel> label_score, label_bestscore, label_coin;
  engine::Ref<engine::UILabel> youscore, youcoin;  // on the game-over display
  engine::Ref<RewardedContinue> offer;             // the rewarded continue; the scene binds its resume

  // ---- operations (buttons of the scene, and messages by name) ----
  void ChangeScore(int changeValue);
  void TurnPlayer();
  void Pause();
  void Unpause();
  // Loads the scene again; pays nothing.
  void Restart();
  // After a game over: the menu through the exit with advertisement, paying the run's coins.
  void MainMenu();
  void LevelUp();
  void GameMainOver();
  // Pays the run's coins, then restarts.
  void GameMainRestart();
  // Pays the run's coins not paid yet.
  void EarnCoin();
  void BackTOSelectGameScene();
  void ExitLittleGame();
  // Declines the continue offer: the game-over display.
  void VedioAdsClose();
  void ShowRewardedAd();
  // The continue earned: the car back on the road, turned, waiting paused.
  void RewardResumeGame();
  void SetPlayer(int playerNumber);
  void createSection(int sectionCount);
  void LevelUpEffect();
  // Ends the run after `delay` seconds of game time; ignored while a game over is pending or shown.
  void GameOver(float delay);

  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;
  bool ReceiveMessage(std::string_view method, const engine::MessageArg& arg) override;

  // ---- internal ----
  // The active car, or null.
  engine::Transform* ActiveCar() const;
  // The scene is being left (an exit or a restart has been served).
  bool IsLeaving() const { return restarting_ || exit.IsLeaving(); }
  static std::string HighScoreKey();

 private:
  engine::Routine gameOver(float delay);
  void StepTurn();
  void BuildCorner();
  void BuildStraightRun();
  void PlaceItemAndDetail(engine::Transform* piece);
  void Show(const engine::Ref<engine::GameObject>& display, bool shown);
  void WriteLabels();
  void PlaySound(const std::shared_ptr<engine::AudioClip>& clip);
  void FollowWithGround();

  LittleGameExit exit{LittleGameExit::AdsRule::Car, LittleGameExit::PayRule::BothWays};
  bool gameOverPending_ = false;
  bool restarting_ = false;
  int coinPaid_ = 0;  // of `coin`, what has reached the purse
};

}  // namespace Kelmot
