/*
 * Works out a cell's neighbours as indices into the grid and frees the cell again, with a dot cell
 * keeping its target and line.
 */
#include "LittleGame/GameDrawLine/GridCell.h"

#include <algorithm>

#include "LittleGame/GameDrawLine/GameManager.h"

void GridCell::DefineAdjacents(int i, int j) {
  const float r = static_cast<float>(i), c = static_cast<float>(j);
  AddAdjacent({r, c + 1});
  AddAdjacent({r, c - 1});
  AddAdjacent({r - 1, c});
  AddAdjacent({r + 1, c});
}

void GridCell::AddAdjacent(engine::Vector2 adjacent) {
  const int x = static_cast<int>(adjacent.x), y = static_cast<int>(adjacent.y);
  if (x < 0 || y < 0 || x >= GameManager::numberOfRows || y >= GameManager::numberOfColumns) return;
  // On a 5 x 5 grid, row 1 and column 2 give 2 + 1 * 5 = 7. Without the check above, column 5 of
  // row 0 would pass for cell 5, the start of row 1.
  adjacents.push_back(y + x * GameManager::numberOfColumns);
}

bool GridCell::OneOfAdjacents(int adjacentIndex) const {
  return std::find(adjacents.begin(), adjacents.end(), adjacentIndex) != adjacents.end();
}

void GridCell::Reset() {
  currentlyUsed = false;
  if (isEmpty) {
    tragetIndex = -1;
    gridLineIndex = -1;
  }
}
