/*
 * Gathers a frame's triangles into one shared vertex and index array, split into commands that
 * each cover a run of indices with one texture and one clip state. Reset starts a new list; after
 * that the current clip applies to whatever is added until it is changed or cleared.
 */
#include "engine/ui/draw/UiDrawList.h"

#include <algorithm>

namespace engine {

void UiDrawList::Reset(Space space, Vector2 size) {
  space_ = space;
  size_ = size;
  clipped_ = false;
  vertices_.clear();
  indices_.clear();
  commands_.clear();
}

void UiDrawList::SetClip(const Rect& clip) {
  clipped_ = true;
  clip_ = clip;
}

void UiDrawList::ClearClip() { clipped_ = false; }

// Only the last command is a candidate for merging, which preserves the drawing order: textures A,
// B, A make three commands. It must run before the new indices are appended, because firstIndex is
// the array's size at that moment.
UiDrawCommand& UiDrawList::CommandFor(const UiTexture& texture) {
  if (!commands_.empty()) {
    UiDrawCommand& last = commands_.back();
    if (last.texture == texture && last.clipped == clipped_ && (!clipped_ || last.clip == clip_)) return last;
  }
  UiDrawCommand c;
  c.texture = texture;
  c.clipped = clipped_;
  c.clip = clip_;
  c.firstIndex = static_cast<uint32_t>(indices_.size());
  commands_.push_back(c);
  return commands_.back();
}

void UiDrawList::AddQuad(const UiTexture& texture, const Vector2 (&corners)[4], const Vector2 (&uvs)[4],
                         const Color (&colors)[4]) {
  UiDrawCommand& cmd = CommandFor(texture);
  auto base = static_cast<uint32_t>(vertices_.size());
  for (int i = 0; i < 4; ++i) vertices_.push_back({corners[i], uvs[i], colors[i]});
  // Two triangles share the diagonal from corner 0 to corner 2; with 8 vertices already stored,
  // the indices are 8, 9, 10, 8, 10, 11.
  for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(base + i);
  cmd.indexCount += 6;
}

void UiDrawList::AddQuad(const UiTexture& texture, const Vector2 (&corners)[4], const Vector2 (&uvs)[4],
                         Color color) {
  const Color colors[4] = {color, color, color, color};
  AddQuad(texture, corners, uvs, colors);
}

void UiDrawList::AddTriangles(const UiTexture& texture, const std::vector<UiVertex>& vertices,
                              const std::vector<uint32_t>& indices) {
  // Returning before CommandFor avoids leaving a command with no indices.
  if (indices.empty()) return;
  UiDrawCommand& cmd = CommandFor(texture);
  auto base = static_cast<uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  for (uint32_t i : indices) indices_.push_back(base + i);
  cmd.indexCount += static_cast<uint32_t>(indices.size());
}

std::vector<UiTexture> UiDrawList::Textures() const {
  std::vector<UiTexture> out;
  for (auto& c : commands_)
    if (c.texture && std::find(out.begin(), out.end(), c.texture) == out.end()) out.push_back(c.texture);
  return out;
}

// GuiPixels only flips y. Otherwise the point is scaled: in a 480 by 800 list on a 960 by 1600
// screen, (100, 50) becomes (200, 100).
Vector2 UiDrawList::ToScreen(Vector2 p, Vector2 screen) const {
  if (space_ == Space::GuiPixels) return {p.x, screen.y - p.y};
  if (size_.x <= 0 || size_.y <= 0) return p;
  return {p.x * screen.x / size_.x, p.y * screen.y / size_.y};
}

}  // namespace engine
