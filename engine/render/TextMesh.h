#pragma once
// Text drawn as flat quads in the object's x-y plane, readable from a camera looking along +z.
// Size: one font pixel is characterSize x fontSize / 10 / the baked height world units, so with
// the default fontSize (0, read as 13) and characterSize 1 a line of capitals is about a unit
// tall. Lines are split at '\n'; `anchor` places the block around the object, `alignment` lines
// up the lines within it. Drawn transparent with the font's atlas; `color` tints it.

#include <memory>
#include <string>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class Font;

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class TextAlignment { Left, Center, Right };
enum class FontStyle { Normal, Bold };

class TextMesh : public Renderer {
 public:
  TextMesh();
  TextMesh(const TextMesh& other);

  std::string text;
  int fontSize = 0;
  float characterSize = 1;
  float lineSpacing = 1;
  TextAnchor anchor = TextAnchor::UpperLeft;
  TextAlignment alignment = TextAlignment::Left;
  FontStyle fontStyle = FontStyle::Normal;
  Color color = Color::white;
  std::shared_ptr<Font> font;  // DejaVu Sans (Bold for the bold style) when unset

  Bounds bounds() const override;
  bool drawsSomething() const override { return !text.empty(); }
  void Collect(const RenderView& view, std::vector<DrawItem>& out) override;

  // The glyph quads in the object's space, rebuilt when the text or its settings change.
  const Mesh& mesh();
  // The text block's size in the object's space.
  Vector2 size();
  static std::shared_ptr<Material> DefaultMaterial();

 private:
  std::shared_ptr<Font> UsedFont() const;
  // The mesh is a cache of the settings, so reading the bounds may rebuild it.
  void Rebuild() const;
  std::shared_ptr<Mesh> mesh_;
  mutable Bounds localBounds_;
  mutable std::string builtText_;
  mutable int builtFontSize_ = -1;
  mutable float builtCharacterSize_ = 0, builtLineSpacing_ = 0;
  mutable TextAnchor builtAnchor_ = TextAnchor::UpperLeft;
  mutable TextAlignment builtAlignment_ = TextAlignment::Left;
  mutable const Font* builtFont_ = nullptr;
  mutable Vector2 size_{0, 0};
};

}  // namespace engine
