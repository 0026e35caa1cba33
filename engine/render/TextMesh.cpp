/*
 * Turns a string into one quad per visible glyph and queues the mesh with the font's atlas as its
 * texture. Rebuild does the layout, and mesh(), size(), bounds() and Collect() call it first, so a
 * changed setting takes effect at the next of these calls. Layout runs in font pixels and is
 * scaled to object units as the results are written.
 */
#include "engine/render/TextMesh.h"

#include "engine/core/ProcessStatic.h"
#include "engine/core/Transform.h"
#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"

namespace engine {

TextMesh::TextMesh() : mesh_(std::make_shared<Mesh>("Text")) { SetSharedMaterial(DefaultMaterial()); }

// The copy gets a mesh of its own, because Rebuild rewrites the mesh in place and sharing it would
// change both texts. The built values are not copied, so the copy lays out its text on first use.
TextMesh::TextMesh(const TextMesh& other)
    : Renderer(other),
      text(other.text),
      fontSize(other.fontSize),
      characterSize(other.characterSize),
      lineSpacing(other.lineSpacing),
      anchor(other.anchor),
      alignment(other.alignment),
      fontStyle(other.fontStyle),
      color(other.color),
      font(other.font),
      mesh_(std::make_shared<Mesh>("Text")) {}

std::shared_ptr<Material> TextMesh::DefaultMaterial() {
  static ProcessStatic<std::shared_ptr<Material>> material;
  if (!material.get()) {
    material = Material::Create("UI/Default");
    material.get()->name = "Font Material";
  }
  return material.get();
}

std::shared_ptr<Font> TextMesh::UsedFont() const {
  // fontStyle counts only while no font is set.
  return font ? font : Font::Default(fontStyle == FontStyle::Bold);
}

void TextMesh::Rebuild() const {
  std::shared_ptr<Font> f = UsedFont();
  // Colour is not compared because Collect passes it as a tint; the style is noticed through the
  // default font it picks.
  if (f.get() == builtFont_ && text == builtText_ && fontSize == builtFontSize_ &&
      characterSize == builtCharacterSize_ && lineSpacing == builtLineSpacing_ && anchor == builtAnchor_ &&
      alignment == builtAlignment_)
    return;
  builtFont_ = f.get();
  builtText_ = text;
  builtFontSize_ = fontSize;
  builtCharacterSize_ = characterSize;
  builtLineSpacing_ = lineSpacing;
  builtAnchor_ = anchor;
  builtAlignment_ = alignment;
  mesh_->Clear();
  size_ = {0, 0};
  localBounds_ = Bounds();
  // The built values are already stored, so empty text is a cache hit next time, with no quads and
  // zero size.
  if (!f || text.empty()) return;

  // With fontSize 0, characterSize 1 and a pixel height of 26, one font pixel is 13 / 10 / 26 =
  // 0.05 units.
  float unit = characterSize * static_cast<float>(fontSize > 0 ? fontSize : 13) / 10.0f / f->pixelHeight();
  std::vector<std::vector<uint32_t>> lines(1);
  for (uint32_t cp : Font::DecodeUtf8(text)) {
    if (cp == '\n')
      lines.emplace_back();
    else if (cp != '\r')
      lines.back().push_back(cp == '\t' ? ' ' : cp);
  }
  std::vector<float> widths;
  float blockWidth = 0;
  for (auto& l : lines) {
    widths.push_back(f->MeasureLine(l));
    blockWidth = std::max(blockWidth, widths.back());
  }
  float advance = f->lineHeight() * lineSpacing;
  float blockHeight = f->ascent() - f->descent() + advance * static_cast<float>(lines.size() - 1);

  // The enum's order forms a 3 by 3 grid: MiddleRight is 5, so column 2 and row 1, which puts left
  // at -blockWidth and top at half the height.
  int a = static_cast<int>(anchor);
  int column = a % 3, row = a / 3;
  float left = column == 0 ? 0 : column == 1 ? -blockWidth / 2 : -blockWidth;
  float top = row == 0 ? 0 : row == 1 ? blockHeight / 2 : blockHeight;

  std::vector<Vector3> v;
  std::vector<Vector3> n;
  std::vector<Vector2> uv;
  std::vector<uint32_t> tri;
  for (size_t li = 0; li < lines.size(); ++li) {
    float x = left;
    // In a block 100 wide, a line of 60 shifts by 20 when centred and by 40 when right-aligned.
    if (alignment == TextAlignment::Center) x += (blockWidth - widths[li]) / 2;
    if (alignment == TextAlignment::Right) x += blockWidth - widths[li];
    float baseline = top - f->ascent() - advance * static_cast<float>(li);
    const auto& l = lines[li];
    for (size_t i = 0; i < l.size(); ++i) {
      const Font::GlyphInfo& g = f->Glyph(l[i]);
      // A glyph with an empty box adds no quad but still moves x on.
      if (g.x1 > g.x0 && g.y1 > g.y0) {
        auto base = static_cast<uint32_t>(v.size());
        float x0 = (x + g.x0) * unit, x1 = (x + g.x1) * unit;
        float y0 = (baseline + g.y0) * unit, y1 = (baseline + g.y1) * unit;
        v.insert(v.end(), {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}});
        n.insert(n.end(), 4, Vector3(0, 0, -1));
        uv.insert(uv.end(), {{g.u0, g.v0}, {g.u1, g.v0}, {g.u1, g.v1}, {g.u0, g.v1}});
        tri.insert(tri.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
      }
      x += g.advance;
      if (i + 1 < l.size()) x += f->Kerning(l[i], l[i + 1]);
    }
  }
  mesh_->SetVertices(std::move(v));
  mesh_->SetNormals(std::move(n));
  mesh_->SetUV(std::move(uv));
  mesh_->SetTriangles(std::move(tri));
  size_ = {blockWidth * unit, blockHeight * unit};
  localBounds_.SetMinMax(Vector3(left * unit, (top - blockHeight) * unit, 0), Vector3((left + blockWidth) * unit, top * unit, 0));
}

const Mesh& TextMesh::mesh() {
  Rebuild();
  return *mesh_;
}

Vector2 TextMesh::size() {
  Rebuild();
  return size_;
}

Bounds TextMesh::bounds() const {
  Rebuild();
  return localBounds_.Transformed(transform()->localToWorldMatrix());
}

void TextMesh::Collect(const RenderView&, std::vector<DrawItem>& out) {
  Rebuild();
  std::shared_ptr<Font> f = UsedFont();
  if (!f || mesh_->subMeshCount() == 0 || materials_.empty() || !materials_[0]) return;
  DrawItem d = Item(mesh_.get());
  d.model = transform()->localToWorldMatrix();
  d.tint = color;
  d.texture = f->atlas().get();
  out.push_back(d);
}

}  // namespace engine
