/*
 * Runs one level of a puzzle in which pairs of dots are joined by lines drawn across a grid. Awake
 * picks the mission and level from GameDrawLineData, OnEnable builds the board and starts the
 * countdown, and Update turns the pointer into calls that start, extend or drop a line. The stroke
 * lives in currentLine, currentGridCell and previousGridCell, and isRunning gates the input. When
 * the last line is finished, LevelEnd stores the next level's numbers and asks for the scene load;
 * when the time runs out, EheckGameOver shows the end display.
 */
#include "LittleGame/GameDrawLine/GameManager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "LittleGame/GameDrawLine/AudioSources.h"
#include "LittleGame/GameDrawLine/BlackArea.h"
#include "LittleGame/GameDrawLine/GameDrawLineData.h"
#include "LittleGame/GameDrawLine/GridCell.h"
#include "LittleGame/GameDrawLine/Level.h"
#include "LittleGame/GameDrawLine/LevelsManager.h"
#include "LittleGame/GameDrawLine/Line.h"
#include "LittleGame/GameDrawLine/Mission.h"
#include "LittleGame/GameDrawLine/SceneObjectUtil.h"
#include "LittleGame/GameDrawLine/Timer2.h"
#include "LittleGame/GameDrawLine/UIEvents.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/widgets/UIProgressBar.h"

using namespace engine;

namespace {

const std::string kCupKey = "GameDrawLineCup";

void Write(const Ref<UILabel>& label, int value) {
  if (UILabel* l = label.get()) l->SetText(std::to_string(value));
}

// Throws when the template is unset, which ends the build in CreateNewLevel's catch. The copy is
// switched on here, so an inactive template works too.
GameObject* Spawn(const Ref<GameObject>& prefab, const Vector3& position, Transform* parent, const std::string& name) {
  GameObject* original = prefab.get();
  if (!original) throw std::runtime_error("a template of the board is missing: " + name);
  GameObject* go = Object::Instantiate(original, position, Quaternion(1, 0, 0, 0), parent);
  go->SetActive(true);
  go->name = name;
  return go;
}

// A reference already set wins. Otherwise the name is looked up below the parent or, with no
// parent, in the whole scene.
Transform* Named(const Ref<Transform>& set, Transform* parent, const char* name) {
  if (Transform* t = set.get()) return t;
  if (parent) return parent->Find(name);
  GameObject* go = GameObject::Find(name);
  return go ? go->transform() : nullptr;
}

}  // namespace

// Gives null for an index outside the board, so callers test the result instead of the range.
GridCell* GameManager::Cell(int index) {
  if (index < 0 || index >= static_cast<int>(gridCells.size())) return nullptr;
  return gridCells[static_cast<size_t>(index)].get();
}

// ---- the flow ----

void GameManager::Awake() {
  InitData();
  if (!timer.get())
    if (GameObject* time = GameObject::Find("Time")) timer = time->GetComponent<Timer2>();
  if (!effectsAudioSource.get())
    if (AudioSources* kept = AudioSources::audioSourcesInstance.get()) {
      // The holder outlives scene loads, so each new manager finds it again here. Its second
      // AudioSource is the one for effects; with fewer than two the reference stays unset.
      GameObject* holder = kept->gameObject();
      std::vector<AudioSource*> sources = holder->GetComponents<AudioSource>();
      if (sources.size() >= 2) effectsAudioSource = sources[1];
    }
}

void GameManager::InitData() {
  // Missions count from 0 in the data but from 1 in the object names: mission 0 is found as
  // "Mission-1".
  const int mission = GameDrawLineData::Current_Big_Level;
  // Cleared first, so a mission that is not found leaves null behind, and CreateNewLevel then
  // refuses to build.
  Mission::wantedMission = nullptr;
  if (GameObject* parent = obj_value.get())
    if (Transform* child = parent->transform()->Find("Mission-" + std::to_string(mission + 1)))
      Mission::wantedMission = child->gameObject()->GetComponent<Mission>();
  Mission* wanted = Mission::wantedMission.get();
  LevelsManager* levels = wanted ? wanted->levelsManagerComponent.get() : nullptr;
  if (!levels) {
    Log::Error("There is no mission " + std::to_string(mission + 1) + " with levels; no level begins");
    return;
  }
  GameDrawLineData::Current_Big_Level_Count = static_cast<int>(levels->levels.size());
  wantlevel_id = GameDrawLineData::Wantlevel_id;
  Log::Info(std::to_string(mission) + "=======InitLevel===========" + std::to_string(wantlevel_id));
}

void GameManager::OnEnable() {
  Write(cup1, GameDrawLineData::Current_Cup);
  Write(cup2_best, Prefs::GetInt(kCupKey, 0));
  Write(coin, GameDrawLineData::Current_Coin);
  if (!grid.get()) grid = GameObject::Find("Grid");
  Transform* gridTransform = grid.get() ? grid->transform() : nullptr;
  gridContentsTransform = Named(gridContentsTransform, gridTransform, "Contents");
  gridTopPivotTransform = Named(gridTopPivotTransform, nullptr, "GridTopPivot");
  gridBottomPivotTransform = Named(gridBottomPivotTransform, nullptr, "GridBottomPivot");
  gridLinesTransfrom = Named(gridLinesTransfrom, nullptr, "GridLines");
  if (Mission* mission = Mission::wantedMission.get()) {
    numberOfRows = mission->rowsNumber;
    numberOfColumns = mission->colsNumber;
  }
  if (Transform* top = gridTopPivotTransform.get())
    if (Transform* bottom = gridBottomPivotTransform.get()) {
      // The pivots are two opposite corners of the board, and their distance on each axis is its
      // width and height.
      const Vector3 a = top->position(), b = bottom->position();
      gridSize = {std::abs(a.x - b.x), std::abs(a.y - b.y)};
    }
  // Needs the pivots, the grid size and the row and column counts, so it comes after all of them.
  CreateNewLevel();
  current_time = time_count;
  StartRoutine("EheckGameOver", EheckGameOver());
}

void GameManager::OnDisable() {
  if (Timer2* t = timer.get()) t->Stop();
}

// The order matters: old pieces go first, and the cells must exist before the pairs are placed on
// them. Input opens only after the last step. An exception in any step leaves isRunning false, so
// Update ignores the pointer.
void GameManager::CreateNewLevel() {
  try {
    if (!Mission::wantedMission.get()) throw std::runtime_error("no mission");
    ResetGameContents();
    BuildTheGrid();
    SettingUpPairs();
    if (Timer2* t = timer.get()) {
      t->Stop();
      t->Run();
    }
    isRunning = true;
  } catch (const std::exception& e) {
    isRunning = false;
    Log::Error(std::string(kLevelErrorMessage) + " (" + e.what() + ")");
  }
}

// Ticks once a second and feeds the bar the share left: with time_count 60, 15 ticks give 45 / 60
// = 0.75. At zero it closes the input, drops the unfinished line, shows the end display with the
// coins and ends itself.
Routine GameManager::EheckGameOver() {
  while (true) {
    co_await WaitForSeconds{1};
    current_time -= 1;
    if (UIProgressBar* bar = progress.get()) bar->SetValue(current_time / time_count);
    if (current_time <= 0) {
      if (Timer2* t = timer.get()) t->Stop();
      isRunning = false;
      Release(currentLine.get());
      if (GameObject* over = over_obj.get()) over->SetActive(true);
      Write(coin_over, GameDrawLineData::Current_Coin);
      co_return;
    }
  }
}

// Clears every line, finished ones too, and forgets the stroke. The countdown in current_time is
// not set back, so a fresh start on the board wins no extra time. The drag sprite is hidden by the
// next running Update, which finds drawDraggingElement false.
void GameManager::RefreshGrid() {
  if (Timer2* t = timer.get()) t->Stop();
  for (const Ref<Line>& line : gridLines)
    if (Line* l = line.get()) l->ClearPath();
  currentLine = nullptr;
  currentGridCell = nullptr;
  previousGridCell = nullptr;
  clickMoving = false;
  drawDraggingElement = false;
  if (Timer2* t = timer.get()) t->Run();
}

void GameManager::LevelEnd() {
  // A solved level stops its countdown: the reload brings the next level's own.
  StopRoutine("EheckGameOver");
  if (Timer2* t = timer.get()) t->Stop();
  isRunning = false;
  GameDrawLineData::Wantlevel_id.get() += 1;
  GameDrawLineData::Current_Cup.get() += 1;
  // The stored best changes only when this visit's cups exceed it.
  if (GameDrawLineData::Current_Cup > Prefs::GetInt(kCupKey, 0)) Prefs::SetInt(kCupKey, GameDrawLineData::Current_Cup);
  // Mission 0 pays 1 coin a level and mission 3 pays 4. This comes before the mission can change
  // below, so the last level of a mission is still paid at that mission's rate.
  GameDrawLineData::Current_Coin.get() += GameDrawLineData::Current_Big_Level + 1;
  // Levels count from 1: with 20 levels, solving the last makes this 21, and the next mission
  // begins at level 1. The mission stops at 3, which then repeats from its first level.
  if (GameDrawLineData::Wantlevel_id > GameDrawLineData::Current_Big_Level_Count) {
    GameDrawLineData::Wantlevel_id = 1;
    GameDrawLineData::Current_Big_Level = std::min(GameDrawLineData::Current_Big_Level + 1, 3);
  }
  BlackArea::Show();
  if (UIEvents* events = UIEvents::instance.get()) events->LoadNextScene();
}

// ---- the board ----

void GameManager::ResetGameContents() {
  // Removed at once rather than at the end of the frame, so the old cells and lines do not stand
  // beside the new ones during the build.
  for (const char* tag : {"GridCell", "GridLine"})
    for (GameObject* go : GameObject::FindGameObjectsWithTag(tag)) Object::DestroyImmediate(go);
}

void GameManager::BuildTheGrid() {
  Transform* top = gridTopPivotTransform.get();
  if (!top) throw std::runtime_error("the grid has no top pivot");
  const int rows = numberOfRows, cols = numberOfColumns;
  if (rows <= 0 || cols <= 0) throw std::runtime_error("the grid has no rows or columns");
  const Vector3 t = top->position();
  // The board is divided evenly, and half a cell is added to reach each centre. With a width of 6
  // and 3 columns, w is 2 and the centres lie 1, 3 and 5 right of the top pivot. Rows go down from
  // it, so it must be the upper left corner.
  const float w = gridSize.x / static_cast<float>(cols), h = gridSize.y / static_cast<float>(rows);
  gridCells.assign(static_cast<size_t>(rows * cols), nullptr);
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < cols; ++j) {
      // Cells are numbered row by row: with 5 columns, row 1 and column 2 give 7, and the object
      // is named "GridCell-8".
      const int index = i * cols + j;
      const Vector3 at(t.x + static_cast<float>(j) * w + w / 2, t.y - static_cast<float>(i) * h - h / 2,
                       gridCellZPosition);
      GameObject* go = Spawn(gridCellPrefab, at, nullptr, "GridCell-" + std::to_string(index + 1));
      auto* cell = go->GetComponent<GridCell>();
      if (!cell) throw std::runtime_error("the cell template has no GridCell");
      cell->index = index;
      cell->DefineAdjacents(i, j);
      // The size is set while the cell has no parent; SetParent with true then keeps its place and
      // size in the world.
      go->transform()->SetLocalScale({w, h, 1});
      if (Transform* contents = gridContentsTransform.get()) go->transform()->SetParent(contents, true);
      gridCells[static_cast<size_t>(index)] = cell;
    }
}

void GameManager::SettingUpPairs() {
  Mission* mission = Mission::wantedMission.get();
  LevelsManager* levels = mission ? mission->levelsManagerComponent.get() : nullptr;
  // Level numbers start at 1 and the list at 0, so level 1 reads slot 0 and a number equal to the
  // size is still valid.
  if (!levels || wantlevel_id < 1 || wantlevel_id > static_cast<int>(levels->levels.size()))
    throw std::runtime_error("there is no level " + std::to_string(wantlevel_id));
  currentLevel = std::make_shared<Level>(levels->levels[static_cast<size_t>(wantlevel_id - 1)]);
  const Level& level = *currentLevel.get();
  const size_t pairs = level.dotsPairs.size();
  // Each pair takes the colour at its own index, so the colours must be at least as many as the
  // pairs.
  if (pairs > color_cell.size()) throw std::runtime_error("the level has more pairs than colours");
  // Sized before the loop because CreateGridLine stores each line by its index.
  gridLines.assign(pairs, nullptr);
  // Declared outside the loop because place updates it for each dot, and the line width and the
  // dragging element use the last value.
  float s = cellContentScaleFactor;
  for (size_t k = 0; k < pairs; ++k) {
    const Level::DotsPair& pair = level.dotsPairs[k];
    const Color c = color_cell[k];
    const int pairIndex = static_cast<int>(k);
    auto place = [&](int at, int target, const char* suffix) {
      GridCell* cell = Cell(at);
      if (!cell) throw std::runtime_error("a dot lies outside the grid");
      // The pair's index is also its line's index, which is how a press on a dot finds the line to
      // draw.
      cell->gridLineIndex = cell->elementPairIndex = pairIndex;
      cell->isEmpty = false;
      cell->topBackgroundColor = c;
      // Each dot's cell holds the index of its partner, which GridCellClickMoved compares to tell
      // when the line has arrived.
      cell->tragetIndex = target;
      const Vector3 scale = cell->transform()->localScale();
      // Square cells keep the plain factor. A cell twice as high as it is wide doubles it: 0.5
      // becomes 1.
      s = cellContentScaleFactor * std::max(scale.x, scale.y) / std::min(scale.x, scale.y);
      GameObject* dot = Spawn(cellContentPrefab, cell->transform()->position(), cell->transform(),
                              "Pair" + std::to_string(k + 1) + suffix);
      dot->transform()->SetLocalPosition({0, 0, cellContentZPosition});
      dot->transform()->SetLocalScale({s, s, s});
      if (auto* sr = dot->GetComponent<SpriteRenderer>()) {
        sr->sprite = pair.sprite;
        sr->color = c;
      }
      if (Transform* number = dot->transform()->Find("Number"))
        if (auto* text = number->gameObject()->GetComponent<TextMesh>()) {
          text->text = level.showPairsNumber ? std::to_string(k + 1) : std::string();
          // The number takes the inverse of the dot's colour: (1, 0.2, 0) gives (0, 0.8, 1), fully
          // opaque.
          text->color = Color(1 - c.r, 1 - c.g, 1 - c.b, 1);
        }
    };
    // Placed twice with the ends swapped, so the line can be drawn from either dot.
    place(pair.firstDot.index, pair.secondDot.index, "-FirstElement");
    place(pair.secondDot.index, pair.firstDot.index, "-SecondElement");
    CreateGridLine(s * gridLineWidthFactor, c,
                   "Line " + std::to_string(pair.firstDot.index) + "-" + std::to_string(pair.secondDot.index),
                   pairIndex);
  }
  Color blob = Mission::wantedMission->missionColor;
  blob.a = draggingElementAlpha;
  const float b = s * draggingElementScaleFactor;
  CreateDraggingElement(blob, {b, b, s});
}

void GameManager::CreateGridLine(float lineWidth, const Color& lineColor, const std::string& name, int index) {
  const Vector3 at = grid.get() ? grid->transform()->position() : Vector3(0);
  GameObject* go = Spawn(gridLinePrefab, at, gridLinesTransfrom.get(), name);
  auto* line = go->GetComponent<Line>();
  if (!line) throw std::runtime_error("the line template has no Line");
  line->SetWidth(lineWidth);
  line->SetColor(lineColor);
  gridLines[static_cast<size_t>(index)] = line;
  line->index = index;
}

void GameManager::CreateDraggingElement(const Color& color, const Vector3& scale) {
  // Made once and then reused: a later build only gives it a new scale and colour and hides it
  // until a stroke begins.
  if (!draggingElement.get()) {
    GameObject* scene = GameObject::Find("GameScene");
    draggingElement = Spawn(draggingElementPrefab, Vector3(0), scene ? scene->transform() : nullptr, "DraggingElement");
    draggingElementSpriteRenderer = draggingElement->GetComponent<SpriteRenderer>();
  }
  SetColorsEffect(false);
  draggingElement->transform()->SetLocalScale(scale);
  if (SpriteRenderer* sr = draggingElementSpriteRenderer.get()) {
    sr->color = color;
    sr->SetEnabled(false);
  }
}

void GameManager::SetColorsEffect(bool playing) {
  GameObject* blob = draggingElement.get();
  Transform* effect = blob ? blob->transform()->Find("ColorsEffect") : nullptr;
  auto* particles = effect ? effect->gameObject()->GetComponent<ParticleSystem>() : nullptr;
  if (!particles) return;
  if (playing) particles->Play();
  else particles->Stop();
}

void GameManager::Update() {
  if (!isRunning || gridLines.empty() || gridCells.empty()) return;
  const Vector2 pointer = Input::mousePosition();
  // A cancelled first touch ends the stroke just as a release does.
  const bool canceled = Input::touchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Canceled;
  if (Input::GetMouseButtonDown(0)) {
    // A press while a line is still current (its release was never seen) drops that line first.
    if (currentLine.get()) Release(currentLine.get());
    RayCast(pointer, ClickType::Began);
  } else if (Input::GetMouseButtonUp(0) || canceled) {
    Release(currentLine.get());
  }
  if (!isRunning) return;
  // This also runs on the frame of the press, but the cell then equals previousGridCell and
  // nothing is added.
  if (clickMoving) RayCast(pointer, ClickType::Moved);
  // The move may have finished the last line, in which case LevelEnd has cleared isRunning and the
  // sprite is left alone.
  if (!isRunning) return;
  if (SpriteRenderer* sr = draggingElementSpriteRenderer.get()) {
    if (drawDraggingElement) {
      if (!sr->enabled()) sr->SetEnabled(true);
      DrawDraggingElement(pointer);
    } else if (sr->enabled()) {
      sr->SetEnabled(false);
    }
  }
}

// Finds the cell under the pointer and passes it on. Away from the cells it returns without ending
// the stroke, so a line can go on when the pointer comes back beside its last cell.
void GameManager::RayCast(Vector2 clickPosition, ClickType clickType) {
  Camera* camera = Camera::main();
  if (!camera) return;
  const Vector3 world = camera->ScreenToWorldPoint({clickPosition.x, clickPosition.y, 0});
  Collider2D* hit = Physics2D::OverlapPoint({world.x, world.y});
  if (!hit || !hit->gameObject()->CompareTag("GridCell")) return;
  currentGridCell = hit->gameObject()->GetComponent<GridCell>();
  if (clickType == ClickType::Moved) {
    drawDraggingElement = true;
    GridCellClickMoved();
  } else if (clickType == ClickType::Began) {
    // The first cell is its own predecessor, so the first move is measured from it.
    previousGridCell = currentGridCell;
    drawDraggingElement = true;
    SetColorsEffect(true);
    GridCellClickBegan();
  }
}

// Two presses have an effect: one on a dot not in use starts its line, and one on a cell of a
// finished line erases that line. A press on a blank cell does nothing.
void GameManager::GridCellClickBegan() {
  GridCell* cell = currentGridCell.get();
  if (!cell) return;
  if (!cell->isEmpty && !cell->currentlyUsed) {
    if (SpriteRenderer* sr = draggingElementSpriteRenderer.get()) {
      Color c = cell->topBackgroundColor;
      c.a = gridCellTopBackgroundAlpha;
      sr->color = c;
    }
    clickMoving = true;
    cell->currentlyUsed = true;
    // The index comes from SettingUpPairs, and it is checked before use because -1 stands for no
    // line.
    if (!currentLine.get() && cell->gridLineIndex >= 0 && cell->gridLineIndex < static_cast<int>(gridLines.size()))
      currentLine = gridLines[static_cast<size_t>(cell->gridLineIndex)];
    if (Line* line = currentLine.get()) {
      line->path.push_back(cell->index);
      const Vector3 p = cell->transform()->position();
      line->AddPoint({p.x, p.y, gridLineZPosition});
    }
    return;
  }
  if (cell->currentlyUsed && cell->gridLineIndex >= 0 && cell->gridLineIndex < static_cast<int>(gridLines.size())) {
    Line* line = gridLines[static_cast<size_t>(cell->gridLineIndex)].get();
    if (line && line->completedLine) {
      // Must be false before Release, which clears only unfinished lines.
      line->completedLine = false;
      Release(line);
    }
  }
}

void GameManager::GridCellClickMoved() {
  GridCell* cell = currentGridCell.get();
  GridCell* prev = previousGridCell.get();
  Line* line = currentLine.get();
  // Only a step to a neighbour of the last accepted cell counts. A fast pointer that jumps over a
  // cell adds nothing until it is next to that cell again.
  if (!line || !cell || !prev || cell == prev || !prev->OneOfAdjacents(cell->index)) return;
  auto lineAt = [](int i) -> Line* {
    return i >= 0 && i < static_cast<int>(gridLines.size()) ? gridLines[static_cast<size_t>(i)].get() : nullptr;
  };
  // 1. A cell already held: cut back on the own line, erase another line.
  if (cell->currentlyUsed) {
    if (cell->gridLineIndex == -1) return;
    // Same line index means the pointer came back over its own line; the stroke then goes on from
    // this cell.
    if (cell->gridLineIndex == prev->gridLineIndex) {
      if (Line* own = lineAt(cell->gridLineIndex)) own->RemoveElements(cell->index);
      previousGridCell = cell;
      return;
    }
    // The other line is erased even if this cell turns out to be its dot, which the target test
    // below then refuses.
    if (Line* other = lineAt(cell->gridLineIndex)) other->ClearPath();
  }
  // 2. Taking the cell.
  if (cell->isEmpty) {
    cell->currentlyUsed = true;
    // The line index, target and colour pass from cell to cell, so each cell taken knows which dot
    // must end the line without looking back to its start.
    cell->gridLineIndex = prev->gridLineIndex;
    if (cell->gridLineIndex == -1) return;
    cell->tragetIndex = prev->tragetIndex;
    cell->topBackgroundColor = prev->topBackgroundColor;
  } else {
    // A dot's cell can be entered only as the target of this line, so dots of other pairs block
    // the way.
    if (cell->index != prev->tragetIndex) return;
    cell->currentlyUsed = true;
    cell->gridLineIndex = prev->gridLineIndex;
    if (cell->gridLineIndex == -1) return;
    cell->topBackgroundColor = prev->topBackgroundColor;
  }
  // 3. The cell joins the line.
  line->path.push_back(cell->index);
  const Vector3 p = cell->transform()->position();
  if (Line* holder = lineAt(cell->gridLineIndex)) holder->AddPoint({p.x, p.y, gridLineZPosition});
  // 4. The target dot finishes the line.
  if (!cell->isEmpty && cell->index == prev->tragetIndex) {
    // Marks the line for CheckLevelComplete and keeps later Release calls from clearing it.
    line->completedLine = true;
    Color tint = prev->topBackgroundColor;
    tint.a = gridCellTopBackgroundAlpha;
    const std::shared_ptr<Level>& level = currentLevel.get();
    for (size_t i = 0; i < line->path.size(); ++i) {
      GridCell* onPath = Cell(line->path[i]);
      if (!onPath) continue;
      // Only the two ends of the path hold dots, so only they change to the connected sprite; the
      // background tint goes to the whole path.
      if ((i == 0 || i + 1 == line->path.size()) && level && onPath->elementPairIndex >= 0 &&
          onPath->elementPairIndex < static_cast<int>(level->dotsPairs.size()))
        if (GameObject* dot = SceneObjectUtil::FindChildByTag(onPath->gameObject(), "GridCellContent"))
          if (auto* sr = dot->GetComponent<SpriteRenderer>())
            sr->sprite = level->dotsPairs[static_cast<size_t>(onPath->elementPairIndex)].connectSprite;
      if (Transform* background = onPath->transform()->Find("background"))
        if (auto* sr = background->gameObject()->GetComponent<SpriteRenderer>()) {
          sr->color = tint;
          sr->SetEnabled(true);
        }
    }
    PlaySound(connectedSFX);
    // With null it resets the stroke and clears no line. It runs before the check, so LevelEnd
    // starts with no stroke open.
    Release(nullptr);
    CheckLevelComplete();
    return;
  }
  PlaySound(waterBubbleSFX);
  // Moves on only after the cell is accepted; a refused cell leaves the stroke where it was.
  previousGridCell = cell;
}

// Ends the stroke and hides the dragging element. The given line is cleared unless it is finished,
// and null is allowed. currentLine must become null here, because GridCellClickBegan picks a new
// line only when none is current.
void GameManager::Release(Line* line) {
  drawDraggingElement = false;
  clickMoving = false;
  SetColorsEffect(false);
  if (SpriteRenderer* sr = draggingElementSpriteRenderer.get()) sr->SetEnabled(false);
  if (line && !line->completedLine) line->ClearPath();
  currentLine = nullptr;
  currentGridCell = nullptr;
  previousGridCell = nullptr;
}

void GameManager::DrawDraggingElement(Vector2 clickPosition) {
  GameObject* blob = draggingElement.get();
  Camera* camera = Camera::main();
  if (!blob || !camera) return;
  Vector3 world = camera->ScreenToWorldPoint({clickPosition.x, clickPosition.y, 0});
  // Replaces the depth that came from the camera, so the element stays at its own z.
  world.z = draggingElementZPosition;
  blob->transform()->SetPosition(world);
}

// Ends the level once every line is finished; cells left blank do not matter. A missing line
// counts as unfinished.
void GameManager::CheckLevelComplete() {
  if (gridLines.empty()) return;
  for (const Ref<Line>& line : gridLines)
    if (!line.get() || !line->completedLine) return;
  LevelEnd();
}

// The source lends only its volume, and without one nothing is played.
void GameManager::PlaySound(const std::shared_ptr<AudioClip>& clip) const {
  AudioSource* source = effectsAudioSource.get();
  if (!clip || !source) return;
  AudioSource::PlayClipAtPoint(clip, Vector3(0), source->volume());
}
