#pragma once
// The line of one dot pair: the cells it passes, and one drawn piece per step between two cells.
// Empty, being drawn (the controller's current line) or finished (it joins both dots).

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class LineRenderer;
class Material;
class SpriteRenderer;
class Texture;
}  // namespace engine
class GridCell;

class Line : public engine::Behaviour {
 public:
  float lineWidth = 0.1f;
  std::shared_ptr<engine::Material> lineMaterial;  // made on first SetColor unless the scene sets one
  std::shared_ptr<engine::Texture> lineTexture;
  std::vector<engine::Vector3> points;                        // the cell centres passed, in order
  std::vector<engine::Ref<engine::LineRenderer>> linePieces;  // piece k joins points k and k + 1
  engine::Ref<engine::GameObject> tempLinePieceGameObject;
  engine::Ref<engine::LineRenderer> tempLinePieceLineRenderer;
  engine::Ref<engine::SpriteRenderer> tempSpriteRenderer;
  int numberOfPoints = 0;
  engine::Vector3 tempFirstPoint, tempSecondPoint;
  std::vector<int> path;  // cell indices, from the dot the line was started at
  bool completedLine = false;
  int index = 0;                                    // the pair's index
  engine::Ref<engine::GameObject> linePiecePrefab;  // one piece: an object with a line renderer

  // Appends a point (one already held is ignored) and draws the piece to it.
  void AddPoint(const engine::Vector3& point);
  void SetColor(const engine::Color& lineColor);
  void SetWidth(float width) { lineWidth = width; }
  int GetFirstPathElement() const { return path.empty() ? -1 : path.front(); }
  int GetLastPathElement() const { return path.empty() ? -1 : path.back(); }
  // Erases the whole line and frees its cells; its dots show their unconnected picture.
  void ClearPath();
  // Shortens the line back to the cell, which stays on it.
  void RemoveElements(int gridCellIndex);
  static void ResetGridCell(GridCell* gridcell);
};
