/*
 * Holds a pair's line as three lists kept in step: the path of cell indices, the points at the
 * cell centres, and the drawn pieces, one fewer than the points. AddPoint extends the points and
 * pieces but not the path, so its caller has to append the cell index itself. RemoveElements cuts
 * the three lists back from the tail, while ClearPath empties them and also restores the dots'
 * pictures. Both hand their cells back through ResetGridCell.
 */
#include "LittleGame/GameDrawLine/Line.h"

#include <algorithm>
#include <string>

#include "LittleGame/GameDrawLine/GameManager.h"
#include "LittleGame/GameDrawLine/GridCell.h"
#include "LittleGame/GameDrawLine/Level.h"
#include "LittleGame/GameDrawLine/SceneObjectUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

// The dot on a cell shows its pair's picture, connected or not.
void ShowDot(GridCell* cell, bool connected) {
  const std::shared_ptr<Level>& level = GameManager::currentLevel.get();
  // A plain cell has pair index -1 and is passed over here, so ClearPath can offer the last cell
  // of an unfinished line without checking that it is a dot.
  if (!cell || !level || cell->elementPairIndex < 0 ||
      cell->elementPairIndex >= static_cast<int>(level->dotsPairs.size()))
    return;
  GameObject* dot = SceneObjectUtil::FindChildByTag(cell->gameObject(), "GridCellContent");
  if (!dot) return;
  if (auto* sr = dot->GetComponent<SpriteRenderer>()) {
    const Level::DotsPair& pair = level->dotsPairs[static_cast<size_t>(cell->elementPairIndex)];
    sr->sprite = connected ? pair.connectSprite : pair.sprite;
  }
}

}  // namespace

void Line::AddPoint(const Vector3& point) {
  if (std::find(points.begin(), points.end(), point) != points.end()) return;
  ++numberOfPoints;
  points.push_back(point);
  const int n = static_cast<int>(points.size());
  if (n < 2) return;
  GameObject* prefab = linePiecePrefab.get();
  GameObject* piece = prefab ? Object::Instantiate(prefab, transform()->position(), Quaternion(1, 0, 0, 0), transform())
                             : GameObject::Create("LinePiece", transform());
  if (!prefab) piece->AddComponent<LineRenderer>();
  piece->SetActive(true);
  piece->name = "LinePiece-[" + std::to_string(n - 2) + "," + std::to_string(n - 1) + "]";
  tempLinePieceGameObject = piece;
  auto* renderer = piece->GetComponent<LineRenderer>();
  if (!renderer) return;
  tempLinePieceLineRenderer = renderer;
  // The material goes to the renderer as it stands now, so unless the scene sets one, SetColor
  // must run before the second point is added.
  renderer->SetSharedMaterial(lineMaterial);
  renderer->SetWidth(lineWidth, lineWidth);
  // Each end reaches half a width past its point, so pieces overlap at the corners.
  tempFirstPoint = points[static_cast<size_t>(n - 2)];
  tempSecondPoint = points[static_cast<size_t>(n - 1)];
  const float half = lineWidth / 2;
  // Going from x = 1 to x = 2 with a width of 0.5, the piece is drawn from 0.75 to 2.25. In the
  // other direction the sign flips, so both ends still move outward.
  if (tempFirstPoint.x != tempSecondPoint.x) {
    const float out = tempFirstPoint.x < tempSecondPoint.x ? half : -half;
    tempFirstPoint.x -= out;
    tempSecondPoint.x += out;
  }
  if (tempFirstPoint.y != tempSecondPoint.y) {
    const float out = tempFirstPoint.y < tempSecondPoint.y ? half : -half;
    tempFirstPoint.y -= out;
    tempSecondPoint.y += out;
  }
  renderer->SetPositions({tempFirstPoint, tempSecondPoint});
  linePieces.push_back(renderer);
}

void Line::SetColor(const Color& lineColor) {
  if (!lineMaterial) {
    lineMaterial = Material::Create("Sprites/Default");
    if (lineTexture) lineMaterial->SetMainTexture(lineTexture);
  }
  lineMaterial->SetColor(lineColor);
}

void Line::ClearPath() {
  numberOfPoints = 0;
  for (const Ref<LineRenderer>& piece : linePieces)
    if (LineRenderer* r = piece.get()) Object::Destroy(r->gameObject());
  linePieces.clear();
  points.clear();
  for (size_t i = 0; i < path.size(); ++i) {
    GridCell* cell = GameManager::Cell(path[i]);
    if (!cell) continue;
    if (i == 0 || i + 1 == path.size()) ShowDot(cell, false);
    ResetGridCell(cell);
  }
  completedLine = false;
  path.clear();
}

void Line::RemoveElements(int gridCellIndex) {
  // With path {0, 1, 2, 7} and cell 1, k is 1: cells 7 and 2 go, along with pieces 2 and 1. A cell
  // that is not on the path gives k = -1, which empties the line.
  const auto found = std::find(path.begin(), path.end(), gridCellIndex);
  const int k = found == path.end() ? -1 : static_cast<int>(found - path.begin());
  for (int i = static_cast<int>(path.size()) - 1; i > k; --i) {
    ResetGridCell(GameManager::Cell(path[static_cast<size_t>(i)]));
    if (i < static_cast<int>(points.size())) points.erase(points.begin() + i);
    // Piece i - 1 is the one that ends at point i, so the first point has no piece to destroy.
    if (i >= 1 && i <= static_cast<int>(linePieces.size())) {
      if (LineRenderer* r = linePieces[static_cast<size_t>(i - 1)].get()) Object::Destroy(r->gameObject());
      linePieces.erase(linePieces.begin() + (i - 1));
    }
    path.erase(path.begin() + i);
  }
  numberOfPoints = static_cast<int>(points.size());
}

void Line::ResetGridCell(GridCell* gridcell) {
  if (!gridcell) return;
  gridcell->currentlyUsed = false;
  if (gridcell->isEmpty) {
    gridcell->tragetIndex = -1;
    gridcell->gridLineIndex = -1;
  }
  if (Transform* background = gridcell->transform()->Find("background"))
    if (auto* sr = background->gameObject()->GetComponent<SpriteRenderer>()) {
      sr->color = Color::white;
      sr->SetEnabled(false);
    }
}
