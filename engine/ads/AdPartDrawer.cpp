#include "engine/ads/AdPartDrawer.h"

#include <algorithm>

#include "engine/ads/AdPart.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/render/Graphics.h"
#include "engine/ui/draw/GlyphQuads.h"
#include "engine/ui/draw/SpriteGeometry.h"
#include "engine/ui/draw/TextLayout.h"
#include "engine/ui/widgets/UIFont.h"
#include "engine/ui/draw/UiDrawer.h"
#include "engine/ui/draw/UiMesh.h"
#include "engine/ui/draw/UiPainter.h"
#include "engine/ui/draw/Utf8.h"

namespace engine {
namespace {

constexpr int kDisc = 64;  // the corner picture's size; corners are scaled from its quarters

void Flush(UiDrawList& list, const UiMesh& mesh) {
  for (const UiMesh::Batch& b : mesh.batches()) list.AddTriangles(b.texture, b.vertices, b.indices);
}

}  // namespace

void AdPartDrawer::Render() {
  if (!Graphics::Available()) return;
  ScreenSize s = World::Get().platform().Screen();
  const UiDrawList& list = Build({static_cast<float>(s.width), static_cast<float>(s.height)});
  World::Get().GetSystem<UiDrawer>().Draw(list);
}

const UiDrawList& AdPartDrawer::Build(Vector2 screenPixels) {
  // A layout as wide as the screen in pixels: the drawer's units are then pixels, y up.
  list_.Reset(UiDrawList::Space::Layout, screenPixels);
  std::vector<const GameObject*> strips, cards;
  for (AdPart* part : Object::FindObjectsOfType<AdPart>()) {
    Transform* parent = part->transform()->parent();
    if (parent && parent->gameObject()->GetComponent<AdPart>()) continue;  // drawn with its root
    (part->role == AdPart::Role::Strip ? strips : cards).push_back(part->gameObject());
  }
  // A card covers the whole screen, banners included.
  for (const GameObject* go : strips) AddTree(*go);
  for (const GameObject* go : cards) AddTree(*go);
  return list_;
}

void AdPartDrawer::AddTree(const GameObject& object) {
  if (!object.activeInHierarchy()) return;
  if (const AdPart* part = object.GetComponent<AdPart>()) AddPart(*part);
  for (Transform* child : object.transform()->children()) AddTree(*child->gameObject());
}

void AdPartDrawer::AddPart(const AdPart& part) {
  using Role = AdPart::Role;
  bool raised = part.role == Role::Panel || part.role == Role::Button || part.role == Role::Strip;
  if (raised) {
    float unit = std::max(part.fontSize / 20.0f, 0.5f);  // the layout unit the part was sized with
    Rect shadow = part.rect;
    shadow.y -= 4 * unit;
    AddRoundedRect(shadow, part.cornerRadius, Color(0, 0, 0, 0.25f));
  }
  AddRoundedRect(part.rect, part.cornerRadius, part.fill);
  if (part.role == Role::Button || part.role == Role::Panel) {
    Rect edge{part.rect.x + part.cornerRadius, part.rect.yMax() - 3, part.rect.width - 2 * part.cornerRadius, 3};
    AddRoundedRect(edge, 0, Color(1, 1, 1, 0.35f));
  }
  AddText(part);
}

void AdPartDrawer::AddRoundedRect(Rect r, float radius, Color c) {
  if (c.a <= 0 || r.width <= 0 || r.height <= 0) return;
  UiMesh& mesh = mesh_;
  mesh.Clear();
  radius = std::min({radius, r.width / 2, r.height / 2});
  if (radius < 0.5f) {
    mesh.AddRect(UiTexture(), r, {0, 0}, {1, 1}, c);
  } else {
    if (!corner_) {
      corner_ = UiImage::Make(kDisc, kDisc);
      UiPainter(*corner_).FillRoundedRect({0, 0, kDisc, kDisc}, kDisc / 2.0f, Color::white);
    }
    // Nine cells of the disc: its quarters make the corners, its middle row and column the edges.
    SpriteGeometry::Sliced(mesh, corner_, r, {0, 0}, {1, 1}, Vector4(radius), Vector4(0.5f), c);
  }
  Flush(list_, mesh);
}

void AdPartDrawer::AddText(const AdPart& part) {
  if (part.text.empty() || part.textColor.a <= 0) return;
  UIFontRef font = part.bold ? UIFont::Bold() : UIFont::Regular();
  if (!font) return;
  // The part's size is the text's full height (ascent to descent) in pixels; the font's is an em.
  float extent = font->Ascent(1) - font->Descent(1);
  float size = extent > 0 ? part.fontSize / extent : part.fontSize;
  TextLayout layout = TextLayout::Build(*font, Utf8::Decode(part.text), size);
  Vector2 topLeft{part.rect.x + (part.rect.width - layout.size.x) / 2,
                  part.rect.yMax() - (part.rect.height - layout.size.y) / 2};
  UiMesh& mesh = mesh_;
  mesh.Clear();
  GlyphQuads::Add(mesh, *font, layout, topLeft, size, 1, part.textColor);
  Flush(list_, mesh);
}

}  // namespace engine
