#pragma once
// One cell of the draw-lines grid: free, held by a line, or a dot. A dot cell keeps its pair,
// target and line for the whole level.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class GridCell : public engine::Behaviour {
 public:
  engine::Color topBackgroundColor;  // the colour of the pair whose line holds the cell
  bool currentlyUsed = false;
  bool isEmpty = true;         // false for a dot cell
  int index = 0;               // row x columns + column, from 0 at the top-left
  int tragetIndex = -1;        // a dot's partner; a drawn cell's target dot
  int gridLineIndex = -1;      // the line holding the cell, or a dot's own line
  int elementPairIndex = -1;   // a dot's pair
  std::vector<int> adjacents;  // right, left, up, down, those inside the grid

  // The neighbours of the cell at row i, column j.
  void DefineAdjacents(int i, int j);
  // Adds the cell at (x = row, y = column) when it is inside the grid.
  void AddAdjacent(engine::Vector2 adjacent);
  bool OneOfAdjacents(int adjacentIndex) const;
  void Reset();
};
