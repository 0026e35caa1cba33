#pragma once
// The draw-lines controller: the board of one level and the level's flow. Every level is a fresh
// load of the scene; what the visit has won lives in GameDrawLineData between the loads.
//
// Scene start: InitData picks the mission and the level (the mission objects under `obj_value`
// set themselves up first); OnEnable builds the board (ResetGameContents, BuildTheGrid,
// SettingUpPairs), starts the count-up clock and the 20 s countdown. Each frame, while the board
// runs: a press starts or erases a line, a drag grows, cuts back or finishes the current line
// (erasing any other line it crosses), a release drops an unfinished line. The last finished
// line solves the level: a cup and the mission's coins, then the scene loads again for the next
// level behind the black fade. An empty countdown shows the game-over panel.

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/ProcessStatic.h"
#include "engine/time/Routine.h"

namespace engine {
class AudioClip;
class AudioSource;
class Collider2D;
class GameObject;
class SpriteRenderer;
class Transform;
class UILabel;
class UIProgressBar;
}  // namespace engine
class GridCell;
class Level;
class Line;
class Timer2;

class GameManager : public engine::Behaviour {
 public:
  enum class ClickType { Began = 0, Moved = 1, Ended = 2 };

  static constexpr const char* kLevelErrorMessage =
      "Make sure you have selected a level, and there are no empty references in GameManager component";

  // ---- the board, set in the scene ----
  engine::Ref<engine::GameObject> gridCellPrefab;
  float gridCellTopBackgroundAlpha = 0.5f;
  float gridCellZPosition = 0;
  engine::Ref<engine::GameObject> gridLinePrefab;
  float gridLineZPosition = -2;
  float gridLineWidthFactor = 0.5f;
  engine::Ref<engine::GameObject> cellContentPrefab;
  float cellContentScaleFactor = 0.7f;
  float cellContentZPosition = -5;
  engine::Ref<engine::GameObject> draggingElementPrefab;
  float draggingElementAlpha = 0.47f;
  float draggingElementZPosition = -6;
  float draggingElementScaleFactor = 1;
  engine::Ref<engine::GameObject> grid;
  engine::Ref<engine::Transform> gridContentsTransform, gridTopPivotTransform, gridBottomPivotTransform,
      gridLinesTransfrom;
  // Every cell by index, every line by pair; replaced at each build.
  static inline std::vector<engine::Ref<GridCell>> gridCells;
  static inline std::vector<engine::Ref<Line>> gridLines;
  static inline engine::ProcessStatic<int> numberOfRows{0};
  static inline engine::ProcessStatic<int> numberOfColumns{0};
  static inline engine::ProcessStatic<std::shared_ptr<Level>> currentLevel{
      nullptr};  // a copy of the level on the board
  std::shared_ptr<engine::AudioClip> waterBubbleSFX, connectedSFX, levelLockedSFX;
  engine::Ref<engine::AudioSource> effectsAudioSource;
  engine::Ref<Line> currentLine;
  engine::Ref<GridCell> currentGridCell, previousGridCell;
  engine::Vector2 gridSize{0, 0};
  bool drawDraggingElement = false;
  bool clickMoving = false;
  bool isRunning = false;
  engine::Ref<engine::GameObject> draggingElement;
  engine::Ref<engine::SpriteRenderer> draggingElementSpriteRenderer;
  std::vector<engine::Color> color_cell;  // one colour per pair

  // ---- the flow, set in the scene ----
  engine::Ref<engine::GameObject> obj_value;  // the parent of Mission-1, Mission-2, ...
  engine::Ref<Timer2> timer;
  engine::Ref<engine::UILabel> cup1, cup2_best, coin, coin_over;
  int wantlevel_id = 1;
  engine::Ref<engine::GameObject> over_obj;  // the game-over panel
  float time_count = 20;
  float current_time = 20;
  engine::Ref<engine::UIProgressBar> progress;

  // ---- board operations ----
  void ResetGameContents();
  void BuildTheGrid();
  void SettingUpPairs();
  void CreateGridLine(float lineWidth, const engine::Color& lineColor, const std::string& name, int index);
  void CreateDraggingElement(const engine::Color& color, const engine::Vector3& scale);
  void RayCast(engine::Vector2 clickPosition, ClickType clickType);
  void GridCellClickBegan();
  void GridCellClickMoved();
  void Release(Line* line);
  void DrawDraggingElement(engine::Vector2 clickPosition);
  void CheckLevelComplete();
  // The cell of an index on the board, or null.
  static GridCell* Cell(int index);

  // ---- flow operations ----
  void InitData();
  void CreateNewLevel();
  // A button: erases every line; the countdown goes on.
  void RefreshGrid();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  engine::Routine EheckGameOver();
  void PlaySound(const std::shared_ptr<engine::AudioClip>& clip) const;
  void SetColorsEffect(bool playing);
  void LevelEnd();
};
