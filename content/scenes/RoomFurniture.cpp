/*
 * Draws wall and floor patterns texel by texel, models furniture from primitives, and hands both
 * to each room's status component as the choices to pick from. An indoor Furnish function sets up
 * a group, builds the alternative pieces under it, fills the bigtag lists with objects or textures
 * and the mesh lists with the renderers those textures belong on, and builds the shop last. Walls,
 * floors and the UI root are looked up by name or tag, so the room has to exist before it is
 * furnished.
 */
#include "content/scenes/RoomFurniture.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "GameController/BathroomPetStatus.h"
#include "GameController/BedroomPetStatus.h"
#include "GameController/IndoorPetStatus.h"
#include "GameController/KitchenPetStatus.h"
#include "GameController/OutdoorPetStatus.h"
#include "content/ui/SceneShopBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture2D.h"

namespace content {
namespace {

using namespace engine;
using P = PrimitiveType;
using Tex = std::shared_ptr<Texture>;

// ---- generated wall and floor patterns ----

constexpr int kTexels = 128;
// Units of wall and of floor one texture covers, across and up.
constexpr float kWallUnits = 4, kFloorUnits = 3;

// A repeatable value in 0..1 for a cell, for the small differences between tiles and planks.
float Noise(int x, int y) {
  // Unsigned arithmetic wraps on overflow, so the products are well defined and a cell gives the
  // same value on each run. That keeps a tile's shade constant over all its texels.
  unsigned h = static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  // Keeps 16 bits and divides by the largest value they hold, so both ends can occur: cell (0, 0)
  // gives exactly 0, and 1 is possible too. Code that turns the result into an index must allow
  // for 1.
  return static_cast<float>((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
}

// Calls `at` once for each texel, with x and y from 0 to 127, and applies the texture once after
// the last one. `at` is not kept after the call. The textures repeat across a surface, so a
// pattern should meet itself at opposite edges.
Tex Pattern(const std::function<Color(int, int)>& at) {
  auto t = std::make_shared<Texture2D>(kTexels, kTexels);
  for (int y = 0; y < kTexels; ++y)
    for (int x = 0; x < kTexels; ++x) t->SetPixel(x, y, at(x, y));
  t->Apply();
  return t;
}

// A plain ground with a faint weave, so that a plain wall does not read as flat paint.
Tex Plain(Color ground) {
  // Halving x and y makes each speck 2 by 2 texels, and the blend goes at most 8 percent toward
  // white.
  return Pattern([=](int x, int y) { return Color::Lerp(ground, Color::white, 0.08f * Noise(x / 2, y / 2)); });
}

Tex Stripes(Color a, Color b, int stripes) {
  // `stripes` counts pairs of bands: 4 gives 8 bands of 16 texels, starting with `b` at x 0 and
  // ending with `a`. The doubled count is even, so the colours still alternate where the texture
  // repeats.
  return Pattern([=](int x, int) { return (x * stripes * 2 / kTexels) % 2 ? a : b; });
}

Tex Checks(Color a, Color b, int cells) {
  // `cells` should be even. With 4, a row's last cell is number 3 and the next repeat starts at 0,
  // so the colours alternate over the join; an odd count would put two equal cells side by side.
  return Pattern([=](int x, int y) { return ((x * cells / kTexels) + (y * cells / kTexels)) % 2 ? a : b; });
}

Tex Dots(Color ground, Color dot, int cells, int radius) {
  // Odd rows are shifted by half a cell, which sets the dots in a staggered grid. With 4 cells a
  // cell is 32 texels: row 0 has a dot centred at x 16 and row 1 has one at x 0. The radius has to
  // stay below half a cell, here 16, or the dots are cut at the cell borders.
  return Pattern([=](int x, int y) {
    const int cell = kTexels / cells;
    const int row = y / cell;
    const int dx = (x + (row % 2) * cell / 2) % cell - cell / 2, dy = y % cell - cell / 2;
    return dx * dx + dy * dy < radius * radius ? dot : ground;
  });
}

// Square tiles with grout; `vary` tints each tile a little toward `other`.
Tex Tiles(Color tile, Color grout, int cells, Color other, float vary) {
  // Grout takes the first 3 texels of each cell in both directions, so 8 cells of 16 texels leave
  // 13 for the tile. The far edge needs none, since the next cell or the next repeat brings its
  // own.
  return Pattern([=](int x, int y) {
    const int cell = kTexels / cells;
    if (x % cell < 3 || y % cell < 3) return grout;
    // The noise is taken from the cell and not the texel, so a tile has one even shade. `vary` is
    // the furthest it can go toward `other`: 0.5 stops half way.
    return Color::Lerp(tile, other, vary * Noise(x / cell, y / cell));
  });
}

// Bricks in running bond, `rows` courses to the texture.
Tex Bricks(Color brick, Color mortar, int rows, float vary) {
  return Pattern([=](int x, int y) {
    // A brick is twice as wide as it is high: 8 rows give bricks of 32 by 16 texels, four to a
    // course.
    const int h = kTexels / rows, w = h * 2;
    const int row = y / h;
    // Odd courses shift by half a brick, and the remainder wraps them round the texture. In row 1
    // of 8, x 120 becomes 8 and x 0 becomes 16, both in brick 0, so the brick that crosses the
    // join has one shade on both sides.
    const int bx = (x + (row % 2) * w / 2) % kTexels;
    if (y % h < 3 || bx % w < 3) return mortar;
    return Color::Lerp(brick, Color::black, vary * Noise(bx / w + row * 7, row));
  });
}

// Planks along x with staggered joints, grain and a dark seam.
Tex Planks(Color a, Color b, Color seam, int rows) {
  return Pattern([=](int x, int y) {
    const int h = kTexels / rows;
    const int row = y / h;
    // Each row's joint moves on by 45 texels and wraps at 128, so four rows have theirs at x 0,
    // 45, 90 and 7.
    const int joint = (row * 45) % kTexels;
    // Adding kTexels keeps the left side of the remainder from going negative. With a joint at 45,
    // x 0 gives 83; without the addition it would give -45, which is below 2, and the row would be
    // all seam up to the joint.
    if (y % h < 2 || (x + kTexels - joint) % kTexels < 2) return seam;
    // The inner sine bends the grain lines with y, and the row term shifts them from plank to
    // plank. The result stays within 0.06 either way, and its size without the sign is the blend
    // toward the seam colour.
    const float grain = 0.06f * std::sin(static_cast<float>(x) * 0.21f + static_cast<float>(row) * 1.7f +
                                         2.0f * std::sin(static_cast<float>(y) * 0.4f));
    return Color::Lerp(Color::Lerp(row % 2 ? a : b, seam, 0.12f * Noise(row, 3)), seam, std::fabs(grain));
  });
}

// Leaves on a ground: a small slanted oval at each cell, turned by its row.
Tex Leaves(Color ground, Color leaf, Color vein) {
  return Pattern([=](int x, int y) {
    const int cell = 32;
    // Measures from the middle of a 32-texel cell, then turns the axes by 45 degrees, one way in
    // odd rows and the other in even ones. The factor 0.7071 is one over the root of two, so
    // lengths are unchanged.
    const float cx = static_cast<float>(x % cell) - 16, cy = static_cast<float>(y % cell) - 16;
    const float s = (y / cell) % 2 ? 1.0f : -1.0f;
    const float u = (cx + s * cy) * 0.7071f, v = (cy - s * cx) * 0.7071f;
    // The vein lies inside the oval, so it has to be tested first or the leaf would cover it.
    if (std::fabs(v) < 0.8f && std::fabs(u) < 9) return vein;
    // An oval with half axes of 10 along the leaf and 5 across it. Turned by 45 degrees it reaches
    // about 8 texels from the middle, well inside the cell's 16.
    return (u * u) / 100 + (v * v) / 25 < 1 ? leaf : ground;
  });
}

// Little four-pointed stars (and, with `moons`, crescents) on a night ground.
Tex Night(Color ground, Color star, bool moons) {
  return Pattern([=](int x, int y) {
    const int cell = 32;
    // Moves each figure sideways by -6 to 6 texels, so that the grid does not show. A crescent
    // reaches 7 more, so it stays between x 3 and 29 of its 32-texel cell.
    const int ox = static_cast<int>(Noise(x / cell, y / cell) * 12) - 6;
    const int dx = x % cell - 16 - ox, dy = y % cell - 16;
    // In the 4 by 4 cells of a texture the column and row add up to 0, 3 or 6 in six cells, so 6
    // of 16 hold a crescent.
    const bool crescentCell = moons && ((x / cell + y / cell) % 3 == 0);
    if (crescentCell) {
      const int ex = dx - 4;
      // A crescent is a disc of radius 8 with a disc of radius 7, centred 4 across and 2 up, cut
      // out of it. At (-7, 0) the point is in the first disc only and is painted; at (4, 2) it is
      // in both and stays ground.
      if (dx * dx + dy * dy < 64 && ex * ex + (dy - 2) * (dy - 2) >= 49) return star;
      return ground;
    }
    // Two crossed arms that narrow toward their tips. The upright one is 5 texels wide at dy 0,
    // where the limit is 1 + 6 / 3 = 3, and one texel wide at dy 5, where integer division leaves
    // a limit of 1.
    if ((std::abs(dx) < 1 + (6 - std::abs(dy)) / 3 && std::abs(dy) < 6) ||
        (std::abs(dy) < 1 + (6 - std::abs(dx)) / 3 && std::abs(dx) < 6))
      return star;
    return ground;
  });
}

// White stone with soft grey veins.
Tex Marble(Color stone, Color vein) {
  return Pattern([=](int x, int y) {
    // Both coordinates run through one full turn over the texture. The sines below multiply them
    // by whole numbers only, which makes the veins meet at opposite edges; a factor such as 1.5
    // would show a join.
    const float fx = static_cast<float>(x) / kTexels * 6.2832f, fy = static_cast<float>(y) / kTexels * 6.2832f;
    const float v = std::sin(fx * 2 + 2.5f * std::sin(fy * 1 + std::sin(fx * 3)));
    // A vein appears where the sine passes through 0, and the sixth power keeps it thin: the blend
    // is 0.8 at v 0 but only about 0.01 at v 0.5.
    return Color::Lerp(stone, vein, std::pow(1 - std::fabs(v), 6.0f) * 0.8f);
  });
}

// A short pile: specks of a lighter and a darker shade of the ground.
Tex Carpet(Color ground) {
  return Pattern([=](int x, int y) {
    // The noise is spread over 0 to 1, so about 15 percent of the texels are lightened and about
    // 15 percent darkened.
    const float n = Noise(x, y);
    return n > 0.85f   ? Color::Lerp(ground, Color::white, 0.25f)
           : n < 0.15f ? Color::Lerp(ground, Color::black, 0.1f)
                       : ground;
  });
}

// Round pebbles of a few greys in a darker bed.
Tex Pebbles(Color bed) {
  return Pattern([=](int x, int y) {
    const int cell = 16;
    const int gx = x / cell, gy = y / cell;
    // Each pebble is moved by up to 1.5 texels from the middle of its cell. With a radius of 6 it
    // reaches 7.5 at most, under half of the 16-texel cell, so it is not cut off.
    const float cx = static_cast<float>(x % cell) - 8 + (Noise(gx, gy) - 0.5f) * 3;
    // Swapping the cell numbers gives a shift in y that differs from the one in x, except in cells
    // where both numbers are equal.
    const float cy = static_cast<float>(y % cell) - 8 + (Noise(gy, gx) - 0.5f) * 3;
    if (cx * cx + cy * cy < 36) return Color::Lerp(Color::Hex(0xB8C4CC), Color::Hex(0xF1F2F6), Noise(gx + 9, gy + 3));
    return bed;
  });
}

// Small square tiles in sea colours.
Tex Mosaic() {
  const Color sea[] = {Color::Hex(0x54A0FF), Color::Hex(0x48DBFB), Color::Hex(0x1DD1A1), Color::Hex(0xC8F1FF)};
  return Pattern([=](int x, int y) {
    const int cell = 16;
    if (x % cell < 2 || y % cell < 2) return Color::Hex(0xF1F2F6);
    // The factor is just under 4 because the noise can be exactly 1: that gives index 3, where a
    // factor of 4 would read past the end of the array.
    return sea[static_cast<int>(Noise(x / cell, y / cell) * 3.99f)];
  });
}

// Puffs of white cloud on a pale sky.
Tex Clouds(Color sky) {
  return Pattern([=](int x, int y) {
    const int cell = 64;
    const float cx = static_cast<float>(x % cell) - 32, cy = static_cast<float>(y % cell) - 32;
    // Each row is a disc's x, y and radius. The furthest reach from the middle is 10 + 11 = 21
    // texels, inside the cell's 32, so the four clouds of a texture stay whole and apart.
    const float puffs[3][3] = {{-10, -4, 11}, {6, -4, 13}, {-1, 5, 11}};
    for (const auto& p : puffs) {
      const float dx = cx - p[0], dy = cy - p[1];
      if (dx * dx + dy * dy < p[2] * p[2]) return Color::white;
    }
    return sky;
  });
}

// ---- shapes ----

GameObject* Shape(P type, const std::string& name, GameObject* parent, Vector3 pos, Vector3 scale, Color color,
                  Vector3 euler = {0, 0, 0}) {
  GameObject* go = Primitives::CreateObject(type, name);
  // The parent comes first, so the position, turn and size that follow are measured within it. A
  // piece of furniture can then be moved or hidden through its group. `parent` must not be null.
  go->transform()->SetParent(parent->transform(), false);
  go->transform()->SetLocalPosition(pos);
  go->transform()->SetLocalEulerAngles(euler);
  go->transform()->SetLocalScale(scale);
  go->GetComponent<MeshRenderer>()->material()->SetColor(color);
  return go;
}

// An empty object to hang shapes under. Without a parent it is a root, so `pos` is then its place
// in the world.
GameObject* Group(const std::string& name, Vector3 pos, GameObject* parent = nullptr) {
  GameObject* go = GameObject::Create(name, parent ? parent->transform() : nullptr);
  go->transform()->SetLocalPosition(pos);
  return go;
}

Color Darker(Color c, float t = 0.15f) { return Color::Lerp(c, Color::black, t); }
Color Lighter(Color c, float t = 0.25f) { return Color::Lerp(c, Color::white, t); }

// ---- the room's surfaces ----

// The renderer of `path` ("Walls/WallBack"), or an empty ref with a warning.
Ref<MeshRenderer> Surface(const std::string& path) {
  GameObject* go = GameObject::Find(path);
  // A missing object and an object without a renderer end the same way, with the warning and an
  // empty ref.
  if (MeshRenderer* r = go ? go->GetComponent<MeshRenderer>() : nullptr) return Ref<MeshRenderer>(r);
  Log::Warning("[RoomFurniture] the room has no surface '" + path + "'");
  return {};
}

// Sets each renderer's tiling so that one texture covers `units` of its face (its scale in the
// two axes that face the room).
void Tile(const FurnishGroup::Renderers& renderers, float units) {
  for (const Ref<MeshRenderer>& r : renderers) {
    // Surface leaves an empty ref in the list for a surface the room does not have.
    if (!r) continue;
    const Vector3 s = r->transform()->localScale();
    // A floor is thinnest upward; a wall is as wide as its longer horizontal side.
    const Vector2 face = s.y <= std::min(s.x, s.z) ? Vector2(s.x, s.z) : Vector2(std::max(s.x, s.z), s.y);
    // A wall scaled to 12 by 6 with 4 units to the texture repeats it 3 times across and 1.5 times
    // up. The scale counts as the size in units, which holds for a unit cube under unscaled
    // parents.
    r->material()->SetMainTextureScale({face.x / units, face.y / units});
  }
}

FurnishGroup::Renderers Walls() {
  FurnishGroup::Renderers walls{Surface("Walls/WallBack"), Surface("Walls/WallLeft"), Surface("Walls/WallRight")};
  // One tiling serves each of the wall patterns, so they are all drawn for the same 4 units, about
  // 0.03 units to a texel.
  Tile(walls, kWallUnits);
  return walls;
}

// The main floor is found by its tag and then by its own name, so the name may differ from room to
// room. If no object has the tag, the first ref is empty without a warning.
FurnishGroup::Renderers Floors() {
  GameObject* floor = GameObject::FindWithTag("Floor");
  FurnishGroup::Renderers floors{floor ? Surface(floor->name + "/Surface") : Ref<MeshRenderer>(),
                                 Surface("FloorFront")};
  Tile(floors, kFloorUnits);
  return floors;
}

// The items of an object group, all under `group` and all shown until the applier chooses.
FurnishGroup::Objects Items(std::initializer_list<GameObject*> items) {
  FurnishGroup::Objects out;
  for (GameObject* go : items) out.emplace_back(go);
  return out;
}

// ---- living room: the sofas (each about 4.2 wide and 1.6 deep, its back to the wall) ----

GameObject* CozySofa(GameObject* parent) {
  const Color c = Color::Hex(0xFF9F43), dark = Darker(c, 0.12f);
  GameObject* sofa = Group("CozySofa", {0, 0, 0}, parent);
  Shape(P::Cube, "Base", sofa, {0, 0.45f, 0}, {4.2f, 0.7f, 1.5f}, dark);
  Shape(P::Cube, "Seat", sofa, {0, 0.95f, -0.1f}, {3.7f, 0.3f, 1.3f}, c);
  // The wall side is +z, so the back stands at z 0.6 and the seat is moved a little toward the
  // room.
  Shape(P::Cube, "Back", sofa, {0, 1.5f, 0.6f}, {4.2f, 1.5f, 0.35f}, c);
  // `s` mirrors a part left and right. The arms are centred at 1.9 and 0.4 wide, so they end at
  // 2.1, flush with the 4.2-wide base.
  for (float s : {-1.0f, 1.0f}) Shape(P::Cube, "Arm", sofa, {s * 1.9f, 1.0f, 0}, {0.4f, 0.9f, 1.5f}, dark);
  for (float s : {-1.0f, 1.0f})
    Shape(P::Cube, "Cushion", sofa, {s * 0.92f, 1.45f, 0.32f}, {1.47f, 0.9f, 0.3f}, Lighter(c), {-8, 0, 0});
  return sofa;
}

GameObject* CornerSofa(GameObject* parent) {
  const Color c = Color::Hex(0x54A0FF), dark = Darker(c, 0.18f);
  GameObject* sofa = Group("CornerSofa", {0, 0, 0}, parent);
  Shape(P::Cube, "Base", sofa, {0, 0.35f, 0}, {4.2f, 0.55f, 1.5f}, dark);
  Shape(P::Cube, "Seat", sofa, {-0.2f, 0.78f, -0.1f}, {3.8f, 0.3f, 1.3f}, c);
  Shape(P::Cube, "Back", sofa, {0, 1.35f, 0.6f}, {4.2f, 1.3f, 0.3f}, c);
  Shape(P::Cube, "SideBack", sofa, {1.95f, 1.35f, -0.2f}, {0.3f, 1.3f, 1.9f}, c);
  // The chaise that turns the corner toward the room.
  Shape(P::Cube, "Chaise", sofa, {1.3f, 0.35f, -0.95f}, {1.6f, 0.55f, 0.6f}, dark);
  Shape(P::Cube, "ChaiseSeat", sofa, {1.25f, 0.78f, -0.9f}, {1.5f, 0.3f, 0.5f}, c);
  Shape(P::Cube, "Arm", sofa, {-1.95f, 0.9f, 0}, {0.3f, 0.8f, 1.5f}, dark);
  const Color pillows[] = {Color::Hex(0xFECA57), Color::white, Color::Hex(0x1DD1A1)};
  // The pillows stand at x -1.3, -0.3 and 0.7, 0.2 apart, and lean -6, 0 and 6 degrees to the
  // side.
  for (int i = 0; i < 3; ++i)
    Shape(P::Cube, "Pillow", sofa, {-1.3f + static_cast<float>(i) * 1.0f, 1.3f, 0.3f}, {0.8f, 0.75f, 0.25f}, pillows[i],
          {-10, 0, static_cast<float>(i - 1) * 6});
  return sofa;
}

GameObject* VelvetSofa(GameObject* parent) {
  const Color c = Color::Hex(0x9B3D6B), dark = Darker(c, 0.2f), gold = Color::Hex(0xF9C74F);
  GameObject* sofa = Group("VelvetSofa", {0, 0, 0}, parent);
  Shape(P::Cube, "Base", sofa, {0, 0.6f, 0}, {3.8f, 0.5f, 1.4f}, dark);
  Shape(P::Cube, "Seat", sofa, {0, 0.98f, -0.1f}, {3.5f, 0.28f, 1.25f}, c);
  // A rounded, buttoned back and rolled arms.
  Shape(P::Capsule, "Back", sofa, {0, 1.55f, 0.55f}, {1.1f, 1.95f, 0.45f}, c, {0, 0, 90});
  // A cylinder is 2 units tall at scale 1, so 0.75 gives arms 1.5 long; the turn about x lays them
  // from front to back.
  for (float s : {-1.0f, 1.0f})
    Shape(P::Cylinder, "Arm", sofa, {s * 1.9f, 1.05f, 0}, {0.6f, 0.75f, 0.6f}, c, {90, 0, 0});
  // The front of the back cushion is at z 0.55 - 0.225 = 0.325, so buttons centred at 0.33 stick
  // out by about half their depth.
  for (int i = 0; i < 5; ++i)
    Shape(P::Sphere, "Button", sofa, {-1.4f + static_cast<float>(i) * 0.7f, 1.6f, 0.33f}, {0.1f, 0.1f, 0.06f}, gold);
  // The legs' centre height equals their y scale, which puts their feet at y 0 and their tops at
  // 0.36, just inside the base that starts at 0.35.
  for (float sx : {-1.0f, 1.0f})
    for (float sz : {-1.0f, 1.0f})
      Shape(P::Cylinder, "Leg", sofa, {sx * 1.7f, 0.18f, sz * 0.5f}, {0.14f, 0.18f, 0.14f}, gold);
  return sofa;
}

// ---- kitchen: the cupboards under the counter's worktop (9 wide, 1.8 high, 1.6 deep) ----

GameObject* SimpleCupboard(GameObject* parent) {
  GameObject* c = Group("SimpleCupboard", {0, 0, 0}, parent);
  Shape(P::Cube, "Body", c, {0, 0.9f, 0}, {9.0f, 1.8f, 1.6f}, Color::white);
  // Five handles 1.8 apart, from x -3.6 to 3.6, each in the middle of a fifth of the 9-unit front.
  // The front face is at z -0.8, so -0.82 sets them just before it.
  for (int i = 0; i < 5; ++i)
    Shape(P::Cube, "Handle", c, {-3.6f + static_cast<float>(i) * 1.8f, 1.45f, -0.82f}, {0.5f, 0.08f, 0.05f},
          Color::Hex(0xB5BCC2));
  return c;
}

GameObject* CountryDresser(GameObject* parent) {
  const Color wood = Color::Hex(0xC9935A), dark = Darker(wood, 0.25f);
  GameObject* c = Group("CountryDresser", {0, 0, 0}, parent);
  Shape(P::Cube, "Body", c, {0, 0.9f, 0}, {9.0f, 1.8f, 1.6f}, wood);
  for (int i = 0; i < 5; ++i) {
    const float x = -3.6f + static_cast<float>(i) * 1.8f;
    // Each layer stands a little further out than the one behind it: the body's front is at z
    // -0.8, the door's at -0.825 and the panel's at -0.84. Faces in the same plane would flicker.
    Shape(P::Cube, "Door", c, {x, 0.85f, -0.81f}, {1.55f, 1.4f, 0.03f}, Lighter(wood, 0.12f));
    Shape(P::Cube, "Panel", c, {x, 0.85f, -0.83f}, {1.1f, 1.0f, 0.02f}, wood);
    Shape(P::Sphere, "Knob", c, {x + 0.55f, 1.1f, -0.86f}, {0.14f, 0.14f, 0.14f}, Color::Hex(0x4A3428));
  }
  // The plinth ends at y 0.12, just under the doors, which start at 0.15.
  Shape(P::Cube, "Plinth", c, {0, 0.06f, -0.02f}, {9.0f, 0.12f, 1.62f}, dark);
  return c;
}

GameObject* ModernCounter(GameObject* parent) {
  const Color body = Color::Hex(0x3D4852), strip = Color::Hex(0x1DD1A1);
  GameObject* c = Group("ModernCounter", {0, 0, 0}, parent);
  Shape(P::Cube, "Body", c, {0, 0.9f, 0}, {9.0f, 1.8f, 1.6f}, body);
  Shape(P::Cube, "Strip", c, {0, 1.62f, -0.81f}, {8.8f, 0.06f, 0.03f}, strip);
  // This line runs across the whole front, but the oven and the dishwasher reach 0.01 further out
  // and cover it where they cross.
  Shape(P::Cube, "Drawers", c, {0, 1.0f, -0.81f}, {8.8f, 0.03f, 0.03f}, Lighter(body, 0.2f));
  // The oven under the hob, glowing.
  Shape(P::Cube, "Oven", c, {2.4f, 0.75f, -0.82f}, {1.7f, 1.1f, 0.03f}, Color::Hex(0x2D3436));
  Shape(P::Cube, "OvenGlow", c, {2.4f, 0.7f, -0.84f}, {1.3f, 0.6f, 0.02f}, Color::Hex(0xFF9F43));
  Shape(P::Cube, "Dishwasher", c, {-2.4f, 0.75f, -0.82f}, {1.6f, 1.1f, 0.03f}, Color::Hex(0xB5BCC2));
  return c;
}

// ---- bathroom: the bath (about 5 wide, 2.4 deep) and the mat (about 4 by 2.4, flat) ----

GameObject* WhiteBathtub(GameObject* parent) {
  GameObject* tub = Group("WhiteBathtub", {0, 0, 0}, parent);
  Shape(P::Cube, "Shell", tub, {0, 0.8f, 0}, {5.0f, 1.6f, 2.4f}, Color::white);
  Shape(P::Cube, "Water", tub, {0, 1.55f, 0}, {4.4f, 0.1f, 1.8f}, Color::Hex(0x9FD8FF));
  for (int i = 0; i < 4; ++i)
    Shape(P::Sphere, "Foam", tub,
          {-1.4f + static_cast<float>(i) * 0.9f, 1.7f, -0.3f + 0.2f * static_cast<float>(i % 2)}, {0.7f, 0.45f, 0.7f},
          Color::white);
  Shape(P::Cylinder, "Tap", tub, {-2.2f, 2.1f, 0.9f}, {0.15f, 0.4f, 0.15f}, Color::Hex(0xB5BCC2));
  return tub;
}

GameObject* ClawfootTub(GameObject* parent) {
  const Color shell = Color::Hex(0xF8C8DC), gold = Color::Hex(0xF9C74F);
  GameObject* tub = Group("ClawfootTub", {0, 0, 0}, parent);
  // A capsule is 2 units long at scale 1, so 2.3 makes the shell 4.6 long, and the turn about z
  // lays it along x. Its underside is at 1.2 - 0.95 = 0.25, within the height of the feet.
  Shape(P::Capsule, "Shell", tub, {0, 1.2f, 0}, {1.9f, 2.3f, 1.9f}, shell, {0, 0, 90});
  Shape(P::Cube, "Rim", tub, {0, 1.9f, 0}, {4.4f, 0.12f, 1.7f}, Color::white);
  Shape(P::Cube, "Water", tub, {0, 1.92f, 0}, {4.0f, 0.05f, 1.4f}, Color::Hex(0x9FD8FF));
  for (float sx : {-1.0f, 1.0f})
    for (float sz : {-1.0f, 1.0f})
      Shape(P::Sphere, "Foot", tub, {sx * 1.6f, 0.2f, sz * 0.6f}, {0.35f, 0.4f, 0.35f}, gold);
  Shape(P::Cylinder, "Tap", tub, {-2.0f, 2.4f, 0.6f}, {0.12f, 0.5f, 0.12f}, gold);
  for (int i = 0; i < 3; ++i)
    Shape(P::Sphere, "Bubble", tub, {-1.0f + static_cast<float>(i) * 1.0f, 2.05f, 0}, {0.6f, 0.35f, 0.6f},
          Color::white);
  return tub;
}

GameObject* ShowerCorner(GameObject* parent) {
  const Color chrome = Color::Hex(0xB5BCC2), glass = Color::Hex(0xC8F1FF);
  GameObject* shower = Group("ShowerCorner", {0, 0, 0}, parent);
  Shape(P::Cube, "Tray", shower, {0.8f, 0.1f, 0}, {3.2f, 0.2f, 2.4f}, Color::white);
  Shape(P::Cube, "Drain", shower, {0.8f, 0.21f, 0}, {0.3f, 0.02f, 0.3f}, chrome);
  // The glass goes from y 0.2, the top of the tray, to 4.2, where the frame runs.
  Shape(P::Cube, "GlassFront", shower, {0.8f, 2.2f, -1.15f}, {3.2f, 4.0f, 0.05f}, glass);
  Shape(P::Cube, "GlassSide", shower, {-0.78f, 2.2f, 0}, {0.05f, 4.0f, 2.4f}, glass);
  Shape(P::Cube, "FrameTop", shower, {0.8f, 4.2f, -1.15f}, {3.25f, 0.08f, 0.08f}, chrome);
  // At scale 1.4 the pipe is 2.8 long and goes from y 1.4 up to 4.2, the height of the shower
  // head.
  Shape(P::Cylinder, "Pipe", shower, {1.6f, 2.8f, 1.1f}, {0.08f, 1.4f, 0.08f}, chrome);
  Shape(P::Cylinder, "Head", shower, {1.6f, 4.2f, 0.8f}, {0.6f, 0.08f, 0.6f}, chrome);
  Shape(P::Sphere, "Duck", shower, {0.2f, 0.38f, -0.3f}, {0.35f, 0.3f, 0.35f}, Color::Hex(0xFECA57));
  return shower;
}

GameObject* BathMat(GameObject* parent) {
  GameObject* mat = Group("Mat", {0, 0, 0}, parent);
  Shape(P::Cylinder, "Rug", mat, {0, 0.01f, 0}, {4.0f, 0.01f, 2.4f}, Color::Hex(0x1DD1A1));
  // The border is wider than the rug and its top is lower, 0.01 against 0.02, so it shows only as
  // a rim.
  Shape(P::Cylinder, "Border", mat, {0, 0.005f, 0}, {4.3f, 0.005f, 2.7f}, Color::white);
  return mat;
}

GameObject* DuckMat(GameObject* parent) {
  const Color yellow = Color::Hex(0xFECA57);
  GameObject* mat = Group("DuckMat", {0, 0, 0}, parent);
  // The flat pieces overlap, so their tops are stepped: body 0.02, head 0.025, beak and wing 0.03,
  // eye 0.035. Equal heights would flicker where one lies on another.
  Shape(P::Cylinder, "Body", mat, {0.3f, 0.01f, 0}, {3.2f, 0.01f, 2.2f}, yellow);
  Shape(P::Cylinder, "Head", mat, {-1.6f, 0.015f, 0.5f}, {1.4f, 0.01f, 1.4f}, yellow);
  Shape(P::Cylinder, "Beak", mat, {-2.35f, 0.02f, 0.4f}, {0.6f, 0.01f, 0.35f}, Color::Hex(0xFF9F43));
  Shape(P::Cylinder, "Eye", mat, {-1.7f, 0.025f, 0.8f}, {0.22f, 0.01f, 0.22f}, Color::Hex(0x4A3428));
  Shape(P::Cylinder, "Wing", mat, {0.6f, 0.02f, -0.1f}, {1.6f, 0.01f, 1.0f}, Darker(yellow, 0.1f));
  return mat;
}

GameObject* FluffyRug(GameObject* parent) {
  GameObject* rug = Group("FluffyRug", {0, 0, 0}, parent);
  Shape(P::Cylinder, "Base", rug, {0, 0.02f, 0}, {3.8f, 0.02f, 2.4f}, Color::Hex(0xF1F2F6));
  for (int i = 0; i < 18; ++i) {
    // 0.349 radians is 20 degrees, so 18 tufts go once round the rug.
    const float a = static_cast<float>(i) * 0.349f;
    // Odd tufts make an outer ring and even ones an inner ring, each stretched along x to follow
    // the oval base.
    const float r = i % 2 ? 0.75f : 0.42f;
    Shape(P::Sphere, "Tuft", rug, {std::cos(a) * 1.8f * r * 1.3f, 0.06f, std::sin(a) * 1.1f * r * 1.3f},
          {0.5f, 0.1f, 0.5f}, Color::Lerp(Color::white, Color::Hex(0xDFE6E9), Noise(i, 1)));
  }
  return rug;
}

// ---- bedroom: the dog's bed (about 2.4 by 1.8, low enough to lie in) ----

GameObject* DogBasket(GameObject* parent) {
  GameObject* bed = Group("DogBasket", {0, 0, 0}, parent);
  Shape(P::Cylinder, "Cushion", bed, {0, 0.2f, 0}, {2.4f, 0.2f, 1.8f}, Color::Hex(0xFF9F43));
  // Its top is at 0.42, just above the cushion's 0.4, so the pale middle shows.
  Shape(P::Cylinder, "Inner", bed, {0, 0.32f, 0}, {1.9f, 0.1f, 1.4f}, Color::Hex(0xFFF6E5));
  return bed;
}

GameObject* CushionBed(GameObject* parent) {
  const Color c = Color::Hex(0x8E7CC3);
  GameObject* bed = Group("CushionBed", {0, 0, 0}, parent);
  Shape(P::Sphere, "Pillow", bed, {0, 0.22f, 0}, {2.6f, 0.45f, 2.0f}, c);
  Shape(P::Sphere, "Top", bed, {0, 0.36f, 0}, {2.0f, 0.25f, 1.5f}, Lighter(c, 0.35f));
  // `s` sets both x and z, so the two tassels sit on opposite corners.
  for (float s : {-1.0f, 1.0f})
    Shape(P::Sphere, "Tassel", bed, {s * 1.25f, 0.2f, s * 0.9f}, {0.25f, 0.25f, 0.25f}, Color::Hex(0xFECA57));
  return bed;
}

GameObject* CanopyBed(GameObject* parent) {
  const Color post = Color::Hex(0xFFFFFF), drape = Color::Hex(0xF8C8DC);
  // A dog's canopy: low, so that the night lamp behind it still shows over it.
  GameObject* bed = Group("CanopyBed", {0, 0, 0}, parent);
  Shape(P::Cube, "Base", bed, {0, 0.15f, 0}, {2.4f, 0.3f, 1.8f}, Color::Hex(0xB39DDB));
  Shape(P::Cube, "Mattress", bed, {0, 0.35f, 0}, {2.2f, 0.15f, 1.6f}, Color::white);
  for (float sx : {-1.0f, 1.0f})
    for (float sz : {-1.0f, 1.0f})
      Shape(P::Cylinder, "Post", bed, {sx * 1.1f, 0.75f, sz * 0.8f}, {0.1f, 0.75f, 0.1f}, post);
  Shape(P::Cube, "Roof", bed, {0, 1.55f, 0}, {2.5f, 0.1f, 1.9f}, drape);
  // Drapes hang at the back and the sides only. The front, toward -z, stays open so that the dog
  // can be seen in the bed.
  Shape(P::Cube, "DrapeBack", bed, {0, 1.1f, 0.88f}, {2.3f, 0.9f, 0.04f}, drape);
  for (float s : {-1.0f, 1.0f})
    Shape(P::Cube, "DrapeSide", bed, {s * 1.12f, 1.25f, 0.2f}, {0.04f, 0.55f, 1.3f}, Lighter(drape, 0.3f));
  Shape(P::Sphere, "Star", bed, {0, 1.7f, 0}, {0.25f, 0.25f, 0.25f}, Color::Hex(0xFECA57));
  return bed;
}

}  // namespace

// `standing` collects the furniture the pet has to walk round. The sofa's group goes in as one
// object, so the entry holds whichever sofa is shown. At x -4.2 a sofa 4.2 wide covers x -6.3 to
// -2.1.
void FurnishLivingRoom(std::vector<GameObject*>& standing) {
  GameObject* sofa = Group("Sofa", {-4.2f, 0, 3.6f});
  standing.push_back(sofa);
  auto* room = GameObject::Create("IndoorPetStatus")->AddComponent<IndoorPetStatus>();
  room->bigtag_1 = Items({CozySofa(sofa), CornerSofa(sofa), VelvetSofa(sofa)});
  // The sofas share the first one's place; only it stands in the tap box and the bake, so that
  // the toy ball's corner in front of the sofa stays as open as with the first sofa alone.
  for (size_t i = 1; i < room->bigtag_1.size(); ++i) room->bigtag_1[i]->SetActive(false);
  const Color cream = Color::Hex(0xF3E3C8);
  // The numbers pair up: the textures of bigtag_2 are for the renderers in big2_mesh, and those of
  // bigtag_3 for big3_mesh. A new entry in the middle of a list shifts the index of those after
  // it.
  room->bigtag_2 = {Plain(cream),
                    Stripes(cream, Color::Hex(0xE9D3AE), 4),
                    Checks(Color::Hex(0xFFE8C9), Color::Hex(0xF7D9B0), 4),
                    Dots(Color::Hex(0xDDF0FF), Color::white, 4, 7),
                    Leaves(Color::Hex(0xEAF7E4), Color::Hex(0x7BD389), Color::Hex(0x58B368)),
                    Bricks(Color::Hex(0xC8735A), Color::Hex(0xEADBC8), 8, 0.18f),
                    Night(Color::Hex(0x34406B), Color::Hex(0xFECA57), false)};
  room->big2_mesh = Walls();
  room->bigtag_3 = {Planks(Color::Hex(0xC9935A), Color::Hex(0xB8824C), Color::Hex(0x8A5A30), 4),
                    Planks(Color::Hex(0x7B5136), Color::Hex(0x6A4430), Color::Hex(0x45291A), 4),
                    Checks(Color::Hex(0xFFF6E5), Color::Hex(0xD7B58C), 4), Carpet(Color::Hex(0xE8A87C)),
                    Marble(Color::Hex(0xF5F6FA), Color::Hex(0x8395A7))};
  room->big3_mesh = Floors();
  // The shop comes last, when the room's lists are filled. The object "UI Root" has to exist by
  // then for the lookup to find it.
  BuildSceneShop(GameObject::Find("UI Root"));
}

void FurnishKitchen(std::vector<GameObject*>& /*standing*/) {
  // The counter stands among the room's furniture already; its cupboards go under its worktop.
  GameObject* counter = GameObject::Find("Counter");
  if (!counter) Log::Warning("[RoomFurniture] the kitchen has no counter for its cupboards");
  // The group hangs under the counter, so the cupboards go where the counter goes. Without a
  // counter it becomes a root at the origin, and the build carries on after the warning.
  GameObject* cupboard = Group("Cupboards", {0, 0, 0}, counter);
  auto* room = GameObject::Create("KitchenPetStatus")->AddComponent<KitchenPetStatus>();
  room->bigtag_1 = Items({SimpleCupboard(cupboard), CountryDresser(cupboard), ModernCounter(cupboard)});
  // Sixteen courses over 4 units of wall make bricks 0.25 units high, half the height of the
  // living room's.
  room->bigtag_2 = {Tiles(Color::Hex(0xCFF3E6), Color::Hex(0xFFFFFF), 8, Color::Hex(0xA8E6CF), 0.5f),
                    Bricks(Color::Hex(0xFAFAFA), Color::Hex(0xC9CFD5), 16, 0.04f)};
  room->big2_mesh = Walls();
  room->bigtag_3 = {Checks(Color::Hex(0xFFFFFF), Color::Hex(0xA9B1B9), 4),
                    Tiles(Color::Hex(0xD9825B), Color::Hex(0xF3E3C8), 4, Color::Hex(0xB5603E), 0.6f),
                    Planks(Color::Hex(0xF0D7A7), Color::Hex(0xE6C88F), Color::Hex(0xB08A55), 5)};
  room->big3_mesh = Floors();
  BuildSceneShop(GameObject::Find("UI Root"));
}

void FurnishBathroom(std::vector<GameObject*>& standing) {
  GameObject* tub = Group("Bathtub", {-6.7f, 0, 3.3f});
  standing.push_back(tub);
  // The mat is not put in `standing`, since it lies flat and the pet can walk over it.
  GameObject* mat = Group("BathMat", {-5.0f, 0, -2.0f});
  auto* room = GameObject::Create("BathroomPetStatus")->AddComponent<BathroomPetStatus>();
  // A full refill from the pee alert takes about a quarter of a minute.
  room->add_petstatus_values = 3;
  room->bigtag_1 = Items({WhiteBathtub(tub), ClawfootTub(tub), ShowerCorner(tub)});
  room->bigtag_2 = {Tiles(Color::Hex(0xD6ECFF), Color::Hex(0xFFFFFF), 8, Color::Hex(0xBFDFFF), 0.8f),
                    Tiles(Color::Hex(0xA8E6CF), Color::Hex(0xF1F2F6), 8, Color::Hex(0x74B9FF), 1.0f)};
  room->big2_mesh = Walls();
  room->bigtag_3 = {Pebbles(Color::Hex(0x6AA8E6)), Mosaic()};
  room->big3_mesh = Floors();
  // The mats are a second object group, so they need no mesh list beside them.
  room->bigtag_4 = Items({BathMat(mat), DuckMat(mat), FluffyRug(mat)});
  BuildSceneShop(GameObject::Find("UI Root"));
}

void FurnishBedroom(std::vector<GameObject*>& /*standing*/) {
  // The dog's bed is where it lies: it stays walkable. It stands in the view of the pet's
  // close-up, so that the shop's previews of it are seen.
  GameObject* bed = Group("DogBed", {-2.7f, 0, 0.4f});
  auto* room = GameObject::Create("BedroomPetStatus")->AddComponent<BedroomPetStatus>();
  room->bigtag_1 = Items({DogBasket(bed), CushionBed(bed), CanopyBed(bed)});
  // If the lamp is missing, bigtag_2 stays empty and the rest of the room is still furnished.
  if (GameObject* lamp = GameObject::Find("Nightstand/Lamp")) room->bigtag_2 = Items({lamp});
  else Log::Warning("[RoomFurniture] the bedroom has no night lamp");
  // The numbers differ from the other indoor rooms: the lamp holds 2 here, so the walls are 3 and
  // the floors 4. The mesh lists have to move with them.
  room->bigtag_3 = {Stripes(Color::Hex(0xE3D9F5), Color::Hex(0xD6C9EE), 3),
                    Night(Color::Hex(0x5B4B8A), Color::Hex(0xFFF6E5), true)};
  room->big3_mesh = Walls();
  room->bigtag_4 = {Dots(Color::Hex(0x8D9BC7), Color::Hex(0x7F8DBB), 8, 3),
                    Planks(Color::Hex(0xF3E5C8), Color::Hex(0xEADBB8), Color::Hex(0xC4AE85), 5),
                    Clouds(Color::Hex(0xBFE3FF))};
  room->big4_mesh = Floors();
  BuildSceneShop(GameObject::Find("UI Root"));
}

// The garden has no furniture or surfaces to choose here, so it gets only its status component and
// the shop, and needs no `standing` list.
void FurnishGarden() {
  GameObject::Create("OutdoorPetStatus")->AddComponent<OutdoorPetStatus>();
  BuildSceneShop(GameObject::Find("UI Root"));
}

}  // namespace content
