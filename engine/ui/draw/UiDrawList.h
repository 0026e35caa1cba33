#pragma once
// What the interface hands to the renderer each frame: coloured, textured triangles in one 2D
// space, cut into commands by texture and clip rectangle, to be drawn in order over the scene.
//
// Two spaces:
// - Layout: the widget toolkit's and the interface elements' units, (0, 0) at the bottom-left
//   corner of the interface's area (the screen, or its letter-boxed column: see
//   UiSystem::InterfaceArea), y up, 480 units across its width (`size` gives the extent).
// - GuiPixels: the immediate-mode GUI's screen pixels, (0, 0) at the top-left corner, y down.
// Colours are straight alpha, blended "source over"; a command without a texture is drawn with
// plain white. Texture coordinates have (0, 0) at the picture's top-left pixel (see UiImage).

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/draw/UiTexture.h"

namespace engine {

struct UiVertex {
  Vector2 position{0, 0};
  Vector2 uv{0, 0};
  Color color = Color::white;
};

struct UiDrawCommand {
  UiTexture texture;          // none: plain white
  bool clipped = false;       // when true, nothing outside `clip` is drawn
  Rect clip;                  // in the list's space
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
};

class UiDrawList {
 public:
  enum class Space { Layout, GuiPixels };

  UiDrawList() = default;
  UiDrawList(Space space, Vector2 size) : space_(space), size_(size) {}

  Space space() const { return space_; }
  Vector2 size() const { return size_; }
  void Reset(Space space, Vector2 size);

  // The clip rectangle for the triangles added from now on (none until set).
  void SetClip(const Rect& clip);
  void ClearClip();

  // A quad with corners in order bottom-left, top-left, top-right, bottom-right (any order
  // that goes round works); one colour per corner.
  void AddQuad(const UiTexture& texture, const Vector2 (&corners)[4], const Vector2 (&uvs)[4],
               const Color (&colors)[4]);
  void AddQuad(const UiTexture& texture, const Vector2 (&corners)[4], const Vector2 (&uvs)[4], Color color);
  // Triangles given by indices into `vertices`.
  void AddTriangles(const UiTexture& texture, const std::vector<UiVertex>& vertices,
                    const std::vector<uint32_t>& indices);

  const std::vector<UiVertex>& vertices() const { return vertices_; }
  const std::vector<uint32_t>& indices() const { return indices_; }
  const std::vector<UiDrawCommand>& commands() const { return commands_; }
  bool empty() const { return commands_.empty(); }
  // Every distinct texture the list uses, in first use order.
  std::vector<UiTexture> Textures() const;

  // A point of this list's space in screen pixels from the bottom-left, for a screen of the
  // given size (the layout space spans the whole screen).
  Vector2 ToScreen(Vector2 p, Vector2 screenPixels) const;

 private:
  UiDrawCommand& CommandFor(const UiTexture& texture);

  Space space_ = Space::Layout;
  Vector2 size_{480, 800};
  bool clipped_ = false;
  Rect clip_;
  std::vector<UiVertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<UiDrawCommand> commands_;
};

}  // namespace engine
