/*
 * Builds five scenes, four indoor rooms and a garden, out of coloured primitives, generated
 * textures and a few colliders. An indoor build first lays a common shell of camera, lights, floor
 * and walls, then adds doors, a window and furniture, and collects the pieces the pet has to avoid
 * in a list. From there the order matters: the pet points and the services with the interface root
 * come first, then the furnishing, the pet and the input, because later steps find earlier objects
 * by name or take the same list. The living room and the garden fit their toys and props around
 * these steps.
 */
#include "content/scenes/RoomShells.h"

#include "content/scenes/GardenToys.h"
#include "content/scenes/RoomHotspots.h"
#include "content/scenes/RoomFurniture.h"
#include "content/scenes/RoomPet.h"
#include "content/scenes/RoomProps.h"
#include "content/scenes/RoomToys.h"
#include "content/scenes/SceneParts.h"
#include "content/ui/PlainPanelsBuilder.h"
#include "content/ui/FoodShopBuilder.h"
#include "content/ui/HudBuilder.h"
#include "content/ui/KitchenBarBuilder.h"
#include "content/ui/MenuPanelsBuilder.h"
#include "content/ui/PetHintsBuilder.h"
#include "GameController/SceneStatusController.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameManager/AudioManager.h"
#include "UI/UIPosition.h"
#include "UIManager/UIController.h"
#include "Util/CameraAdjust.h"
#include "content/scenes/KeptControllers.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/widgets/UIFactory.h"

namespace content {
namespace {

using namespace engine;

using P = PrimitiveType;

// ---- patterns for walls and floors ----

std::shared_ptr<Texture2D> Pattern(int n, const std::function<Color(int, int)>& at) {
  // Calls `at` once for each pixel of an n by n picture, so a pattern is just a function from
  // pixel to colour. Apply comes once, after the last pixel, to make the written pixels take
  // effect on the texture.
  auto t = std::make_shared<Texture2D>(n, n);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) t->SetPixel(x, y, at(x, y));
  t->Apply();
  return t;
}

// Planks along x, four to the tile, with staggered joints and a dark seam.
std::shared_ptr<Texture2D> Planks(Color a, Color b, Color seam) {
  // A row is 32 pixels high, and its joint moves 45 pixels per row, wrapping at 128: rows 0 to 3
  // have joints at 0, 45, 90 and 7. Adding 128 before the modulo keeps the distance to the joint
  // from going negative. The grain mixes 0, 4 or 8 percent of the seam colour into the plank.
  return Pattern(128, [=](int x, int y) {
    int row = y / 32;
    int joint = (row * 45) % 128;
    if (y % 32 < 2 || (x + 128 - joint) % 128 < 2) return seam;
    float grain = 0.04f * static_cast<float>(((x * 7 + row * 13) / 9) % 3);
    return Color::Lerp(row % 2 ? a : b, seam, grain);
  });
}

// Square tiles with grout lines.
std::shared_ptr<Texture2D> Tiles(Color tile, Color grout, int cells) {
  // Grout covers the first 3 pixels of a cell on two edges only; the neighbouring cell, or the
  // next repeat of the picture, closes the other two. `cells` should divide 128, or a cut-off cell
  // appears at the far edge: 4 gives cells of 32 pixels, 2 gives 64.
  const int n = 128, cell = n / cells;
  return Pattern(n, [=](int x, int y) { return (x % cell < 3 || y % cell < 3) ? grout : tile; });
}

// A chequerboard of `cells` by `cells` fields. The count has to be even for the colours to keep
// alternating where the picture repeats. Multiplying before the integer division spreads the
// fields over the full 128 pixels, so with 4 cells pixel 40 falls in field 160 / 128 = 1.
std::shared_ptr<Texture2D> Checks(Color a, Color b, int cells) {
  const int n = 128;
  return Pattern(n, [=](int x, int y) { return ((x * cells / n) + (y * cells / n)) % 2 ? a : b; });
}

// Upright stripes (wallpaper).
std::shared_ptr<Texture2D> Stripes(Color a, Color b, int stripes) {
  // Each stripe is a pair of bands, so the number of bands is even and the edge of the picture
  // always meets the other colour when it repeats. With 4 stripes there are 8 bands of 16 pixels,
  // beginning with `b`.
  const int n = 128;
  return Pattern(n, [=](int x, int) { return (x * stripes * 2 / n) % 2 ? a : b; });
}

// Small dots on a ground (carpet).
std::shared_ptr<Texture2D> Dots(Color ground, Color dot) {
  // The picture holds 4 by 4 dots, one at the centre of each 16-pixel cell. The limit of 6 on the
  // squared distance keeps offsets such as (2, 1), which gives 5, and drops (2, 2), which gives 8,
  // for a roundish dot of 21 pixels.
  return Pattern(64, [=](int x, int y) {
    int dx = x % 16 - 8, dy = y % 16 - 8;
    return dx * dx + dy * dy < 6 ? dot : ground;
  });
}

// ---- shapes ----

GameObject* Group(const std::string& name, Vector3 pos, GameObject* parent = nullptr, Vector3 euler = {0, 0, 0}) {
  // An empty object that serves as the origin for its parts. `pos` and `euler` are relative to the
  // parent, and are world values when there is none. Furniture puts this origin at floor level, so
  // that its parts can be measured upward from 0.
  GameObject* go = GameObject::Create(name, parent ? parent->transform() : nullptr);
  go->transform()->SetLocalPosition(pos);
  go->transform()->SetLocalEulerAngles(euler);
  return go;
}

// Replaces whatever colour the shape was made with by white, so that the picture shows in its own
// colours. A tint therefore has to be set after this call, as the side walls do.
void Textured(GameObject* go, std::shared_ptr<Texture2D> texture, Vector2 tiling) {
  auto m = go->GetComponent<MeshRenderer>()->material();
  m->SetColor(Color::white);
  m->SetMainTexture(std::move(texture));
  m->SetMainTextureScale(tiling);
}

// The rooms fill this by position, so inserting or reordering a field shifts colours without any
// error from the compiler. `wall` is also the camera's background indoors, and `floorB` and
// `floorSeam` take whatever part the room's floor pattern gives them, such as the dots of the
// bedroom carpet.
struct Palette {
  Color wall, wallAccent, trim, floorA, floorB, floorSeam, door, accent, accent2;
};

// ---- the parts every room has ----

// The floor the pet and the toys read: named, tagged and layered "Floor", a box collider of the
// walkable area at scale 1 (its size is read as stored), and a picture of it as a child.
GameObject* MakeFloor(const std::string& name, Vector3 center, Vector2 size, std::shared_ptr<Texture2D> texture,
                      Vector2 tiling) {
  // Both the collider and the visible slab are 0.2 thick and centred 0.1 below the origin, so
  // their top lies exactly at `center.y`. The scale goes on the child "Surface" alone, which
  // leaves the object that carries the collider at scale 1.
  GameObject* floor = GameObject::Create(name);
  floor->tag = "Floor";
  floor->layer = LayerMask::NameToLayer("Floor");
  floor->transform()->SetPosition(center);
  auto* box = floor->AddComponent<BoxCollider>();
  box->size = {size.x, 0.2f, size.y};
  box->center = {0, -0.1f, 0};
  GameObject* look = Shape(P::Cube, "Surface", floor, {0, -0.1f, 0}, {size.x, 0.2f, size.y}, Color::white);
  Textured(look, std::move(texture), tiling);
  return floor;
}

// The camera looks along +z, tilted down by `pitch` degrees. The background shows wherever no
// geometry covers the screen, hence the wall colour indoors and the sky colour in the garden.
void MakeCamera(Vector3 pos, float pitch, Color background) {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  cam->transform()->SetPosition(pos);
  cam->transform()->SetEulerAngles({pitch, 0, 0});
  auto* c = cam->AddComponent<Camera>();
  c->fieldOfView = 60;
  c->clearFlags = CameraClearFlags::SolidColor;
  c->backgroundColor = background;
  c->farClipPlane = 300;
  cam->AddComponent<CameraAdjust>();
}

// One directional light gives the shading, while the ambient colour alone lights the faces turned
// away from it. The ambient light is a global render setting, so each scene has to set its own
// when it is built.
void MakeLights(Color ambient) {
  RenderSettings::SetAmbientLight(ambient);
  GameObject* sun = GameObject::Create("Directional Light");
  auto* light = sun->AddComponent<Light>();
  light->color = Color::Hex(0xFFF1DC);
  light->intensity = 1.0f;
  sun->transform()->SetEulerAngles({48, -28, 0});
}

// The interface root and its containers: "Top" sits below the top banner, "TopSafe" at the
// screen's safe top edge; the room's HUD and panels go under them.
GameObject* MakeInterfaceRoot() {
  // Each container is its own target: UIPosition sits on the object it is told to move. The flag
  // `banner` decides both the name and IsBannerAdapt, so the two can't get out of step. "Bottom"
  // has no such component and stays at a fixed 400 below the root's origin.
  GameObject* root = UIFactory::Root("UI Root");
  for (bool banner : {true, false}) {
    GameObject* top = GameObject::Create(banner ? "Top" : "TopSafe", root->transform());
    auto* place = top->AddComponent<UIPosition>();
    place->CurrentUIType = UIPosition::UIType::ToolkitUI;
    place->ContainerToolkitUI = top->transform();
    place->IsBannerAdapt = banner;
  }
  GameObject::Create("Bottom", root->transform())->transform()->SetLocalPosition({0, -400, 0});
  return root;
}

// What every room holds besides its looks.
void MakeRoomServices(const char* music, SceneStatusController::EnumSceneStatus room) {
  // Call this once per scene, and before anything that looks up "UI Root". MakeInterfaceRoot runs
  // as the argument of BuildHud, so the root exists by the time the builders below search for it
  // by name. The UIController is created last, when the HUD, the bar and the panels are already in
  // place.
  MakeKeptControllers();
  BuildHud(MakeInterfaceRoot(), room);
  BuildKitchenBar(GameObject::Find("UI Root"), room);
  BuildFoodShop(GameObject::Find("UI Root"));
  BuildMenuPanels(GameObject::Find("UI Root"));
  BuildPlainPanels(GameObject::Find("UI Root"));
  BuildNeedBubbles(GameObject::Find("UI Root"));
  MakeAudio(music);
  GameObject::Create("UIController")->AddComponent<UIController>();
}

// Where the pet model is placed and where it runs at the room's start.
void MakePetPoints(Vector3 pos, Vector3 startTarget) {
  // The half turn about y points the pet at the camera, which looks along +z. The names are what
  // ties these points to their readers, so keep them. Where both points share x and z, as in the
  // kitchen, the pet has no distance to cover at the start.
  Group("PlayerPos", pos, nullptr, {0, 180, 0});
  Group("PlayerStartTarget", startTarget);
}

// ---- indoor rooms ----

constexpr float kLeft = -18, kRight = 8, kBack = 5, kFront = -13, kHeight = 10;
// Shared by the indoor doors and the garden's door, so that an opened door looks the same from
// both sides.
const Color kDoorway = Color::Hex(0x5A463A);

// A door on the back wall, hinged at its left edge (turn "Hinge" about y to open it), leading to
// the room `to`.
void MakeDoor(const std::string& to, float x, const Palette& p) {
  // The scene name is part of the object's name, as in "Door_KitchenScene", so `to` has to be
  // spelled exactly like the scene. The origin is at the middle of the threshold, 0.05 in front of
  // the back wall; smaller z is nearer to the camera.
  GameObject* door = Group("Door_" + to, {x, 0, kBack - 0.05f});
  Shape(P::Cube, "Frame", door, {0, 2.25f, 0.02f}, {2.5f, 4.5f, 0.1f}, p.trim);
  // What an open door shows of the room behind it.
  Shape(P::Cube, "Doorway", door, {0, 2.1f, -0.035f}, {2.1f, 4.2f, 0.01f}, kDoorway);
  // The hinge lies half a panel width left of the middle, and the panel is shifted right by the
  // same 1.05, so the closed door is centred again at -1.05 + 1.05 = 0. The insets and the knob
  // are also children of the hinge and swing along.
  GameObject* hinge = Group("Hinge", {-1.05f, 0, -0.06f}, door);
  GameObject* panel = Shape(P::Cube, "Panel", hinge, {1.05f, 2.1f, 0}, {2.1f, 4.2f, 0.12f}, p.door);
  // The collider belongs to the panel and not to the door's root, so it follows the panel when the
  // hinge turns.
  panel->AddComponent<BoxCollider>();
  Shape(P::Cube, "Inset", hinge, {1.05f, 2.9f, -0.07f}, {1.5f, 1.6f, 0.03f}, Color::Lerp(p.door, Color::white, 0.15f));
  Shape(P::Cube, "Inset2", hinge, {1.05f, 1.0f, -0.07f}, {1.5f, 1.2f, 0.03f}, Color::Lerp(p.door, Color::white, 0.15f));
  Shape(P::Sphere, "Knob", hinge, {1.8f, 2.0f, -0.12f}, {0.2f, 0.2f, 0.2f}, Color::Hex(0xFECA57));
}

// `x` and `y` give the middle of the glass, and `w` and `h` its size without the frame, which adds
// 0.2 on each side. The glass stands slightly in front of the frame and the bars in front of the
// glass, so that no two faces share a depth and flicker.
void MakeWindow(float x, float y, float w, float h, const Palette& p) {
  GameObject* win = Group("Window", {x, y, kBack - 0.05f});
  Shape(P::Cube, "Frame", win, {0, 0, 0}, {w + 0.4f, h + 0.4f, 0.1f}, p.trim);
  Shape(P::Cube, "Glass", win, {0, 0, -0.04f}, {w, h, 0.05f}, Color::Hex(0x9FD8FF));
  Shape(P::Cube, "Bar", win, {0, 0, -0.08f}, {0.12f, h, 0.04f}, p.trim);
  Shape(P::Cube, "Bar2", win, {0, 0, -0.08f}, {w, 0.12f, 0.04f}, p.trim);
  Shape(P::Cube, "Sill", win, {0, -h / 2 - 0.25f, -0.2f}, {w + 0.8f, 0.15f, 0.45f}, p.trim);
  Shape(P::Sphere, "Cloud", win, {-w * 0.2f, h * 0.22f, -0.02f}, {w * 0.35f, h * 0.18f, 0.02f}, Color::white);
}

// `wallCells`: how many times the wall pattern repeats per unit of wall, across and up.
void MakeIndoorShell(const std::string& floorName, std::shared_ptr<Texture2D> floorTexture, Vector2 tiling,
                     std::shared_ptr<Texture2D> wallTexture, Vector2 wallCells, const Palette& p) {
  // This viewpoint is the same for the four indoor rooms, so their furniture is laid out against
  // it: it stands at z -12, in front of the walkable box, which begins at z -8.
  MakeCamera({-4.8f, 3.4f, -12}, 12, p.wall);
  MakeLights(Color(0.46f, 0.48f, 0.56f));
  MakeFloor(floorName, {-5, 0, -1.5f}, {24, 13}, floorTexture, tiling);
  // The visible floor reaches under the camera; only the box above is walkable.
  GameObject* front = Shape(P::Cube, "FloorFront", nullptr, {-5, -0.11f, -10.5f}, {26, 0.2f, 5}, Color::white);
  // The tiling is scaled by the ratio of the two floors, so the pattern keeps its size across the
  // border at z -8. In the living room {8, 6} becomes about {8.67, 2.31}. The slab's top is 0.01
  // lower than the main floor, so the two never share a plane.
  Textured(front, floorTexture, {tiling.x * 26 / 24, tiling.y * 5 / 13});

  // The back wall is 26 wide, which is the distance from kLeft to kRight, and is pushed back by
  // half its thickness so that its inner face lies at kBack. Changing the constants alone would
  // leave this width and the -5 in the middle behind.
  GameObject* walls = Group("Walls", {0, 0, 0});
  GameObject* back = Shape(P::Cube, "WallBack", walls, {-5, kHeight / 2, kBack + 0.25f}, {26, kHeight, 0.5f}, p.wall);
  Textured(back, wallTexture, {26 * wallCells.x, kHeight * wallCells.y});
  for (float x : {kLeft - 0.25f, kRight + 0.25f}) {
    // The loop runs over the two x positions, -18.25 and 8.25, and the sign picks the name. As
    // with the back wall, the extra 0.25 puts the inner face on kLeft or kRight.
    GameObject* side = Shape(P::Cube, x < 0 ? "WallLeft" : "WallRight", walls, {x, kHeight / 2, (kBack + kFront) / 2},
                             {0.5f, kHeight, kBack - kFront}, p.wall);
    Textured(side, wallTexture, {(kBack - kFront) * wallCells.x, kHeight * wallCells.y});
    // This has to follow Textured, which resets the colour to white. The slight darkening sets the
    // side walls off from the back wall, so the corners stay readable although the pattern is the
    // same.
    side->GetComponent<MeshRenderer>()->material()->SetColor(Color::Lerp(Color::white, Color::black, 0.06f));
  }
  // The strips run the full width without gaps for doors. The skirting's front is at z 4.94 and a
  // door frame's at 4.92, so the doors cover it where they stand.
  Shape(P::Cube, "Skirting", walls, {-5, 0.2f, kBack - 0.02f}, {26, 0.4f, 0.08f}, p.trim);
  Shape(P::Cube, "Cornice", walls, {-5, 7.2f, kBack - 0.02f}, {26, 0.25f, 0.1f}, p.trim);
}

// `height` is the middle of the top, so the surface lies 0.06 above it: 0.76 for a height of 0.7.
// The measures count a cylinder as two units tall at scale 1, which is why the round top has a y
// scale of 0.06 where the square one has 0.12.
GameObject* MakeTable(const std::string& name, Vector3 pos, Vector2 top, float height, Color wood, bool round = false) {
  GameObject* table = Group(name, pos);
  if (round)
    Shape(P::Cylinder, "Top", table, {0, height, 0}, {top.x, 0.06f, top.y}, wood);
  else
    Shape(P::Cube, "Top", table, {0, height, 0}, {top.x, 0.12f, top.y}, wood);
  Color leg = Color::Lerp(wood, Color::black, 0.2f);
  // The signs give the four corners, each leg 0.2 in from the edge. For the coffee table of 2.4 by
  // 1.1 that is x = 1.2 - 0.2 = 1.0 and z = 0.55 - 0.2 = 0.35. Half the height serves as both
  // centre and scale, so a leg reaches from the floor to the top.
  for (float sx : {-1.0f, 1.0f})
    for (float sz : {-1.0f, 1.0f})
      Shape(P::Cylinder, "Leg", table, {sx * (top.x / 2 - 0.2f), height / 2, sz * (top.y / 2 - 0.2f)},
            {0.12f, height / 2, 0.12f}, leg);
  return table;
}

// Offsets and scales are both multiplied by `size`, so the pot stays on the floor and the leaves
// stay in it at any size. At size 1 the pot ends at 0.8 and the leaves begin at 0.6, which leaves
// no gap.
GameObject* MakePlant(Vector3 pos, float size) {
  GameObject* plant = Group("Plant", pos);
  Shape(P::Cylinder, "Pot", plant, {0, 0.4f * size, 0}, {0.7f * size, 0.4f * size, 0.7f * size}, Color::Hex(0xE17055));
  Shape(P::Sphere, "Leaves", plant, {0, 1.3f * size, 0}, {1.3f * size, 1.4f * size, 1.3f * size}, Color::Hex(0x2ECC71));
  Shape(P::Sphere, "Leaves2", plant, {0.3f * size, 1.9f * size, -0.1f * size}, {0.8f * size, 0.8f * size, 0.8f * size},
        Color::Hex(0x27AE60));
  return plant;
}

// `pos` is the centre of the picture and `size` the canvas without the frame. Sun and hill are
// placed as fractions of `size`, so the motif fits canvases of other proportions, and they lie a
// little in front of the canvas to be visible.
void MakePicture(Vector3 pos, Vector2 size, Color frame, Color art) {
  GameObject* pic = Group("Painting", pos);
  Shape(P::Cube, "Frame", pic, {0, 0, 0}, {size.x + 0.2f, size.y + 0.2f, 0.08f}, frame);
  Shape(P::Cube, "Canvas", pic, {0, 0, -0.03f}, {size.x, size.y, 0.05f}, Color::Hex(0xFFF6E5));
  Shape(P::Sphere, "Sun", pic, {size.x * 0.2f, size.y * 0.15f, -0.06f}, {size.y * 0.3f, size.y * 0.3f, 0.02f},
        Color::Hex(0xFECA57));
  Shape(P::Cube, "Hill", pic, {-size.x * 0.1f, -size.y * 0.25f, -0.06f}, {size.x * 0.8f, size.y * 0.35f, 0.02f}, art,
        {0, 0, 12});
}

// An oval when the two sizes differ. It is only 0.02 thick and rests on the floor, and since it
// returns nothing it can't end up in the list of obstacles.
void MakeRug(Vector3 pos, Vector2 size, Color color) {
  Shape(P::Cylinder, "Rug", nullptr, pos + Vector3(0, 0.01f, 0), {size.x, 0.01f, size.y}, color);
}

// The shade begins at 3.75 and the pole ends at 4.0, so the pole's end is hidden inside it. The
// caller gets the lamp back to enter it as an obstacle.
GameObject* MakeFloorLamp(Vector3 pos, Color shade) {
  GameObject* lamp = Group("Lamp", pos);
  Shape(P::Cylinder, "Foot", lamp, {0, 0.05f, 0}, {0.8f, 0.05f, 0.8f}, Color::Hex(0x4A3428));
  Shape(P::Cylinder, "Pole", lamp, {0, 2.0f, 0}, {0.1f, 2.0f, 0.1f}, Color::Hex(0x4A3428));
  Shape(P::Cylinder, "Shade", lamp, {0, 4.2f, 0}, {1.1f, 0.45f, 1.1f}, shade);
  return lamp;
}

}  // namespace

// ---- the living room: warm beige, wooden floor, sofa, television, ball corner ----
void BuildIndoorScene() {
  const Palette p{Color::Hex(0xF3E3C8), Color::Hex(0xE9D3AE), Color::Hex(0xFFFFFF), Color::Hex(0xC9935A),
                  Color::Hex(0xB8824C), Color::Hex(0x8A5A30), Color::Hex(0xA0683A), Color::Hex(0xFF9F43),
                  Color::Hex(0x54A0FF)};
  // The floor is 24 by 13, so {8, 6} makes a repeat 3 units long and about 2.17 deep, with planks
  // about 0.54 wide. On the wall 0.1 repeats per unit over a height of 10 is one repeat, enough
  // for stripes that don't change upward.
  MakeIndoorShell("Floor_Wood", Planks(p.floorA, p.floorB, p.floorSeam), {8, 6}, Stripes(p.wall, p.wallAccent, 4), {0.5f, 0.1f}, p);
  MakeDoor("OutDoorScene", -15.2f, p);
  MakeDoor("BathRoomScene", -8.6f, p);
  MakeDoor("BedRoomScene", 0.4f, p);
  MakeDoor("KitchenScene", 5.6f, p);
  MakeWindow(-4.2f, 4.3f, 3.2f, 2.6f, p);
  MakePicture({-12.1f, 4.6f, kBack - 0.1f}, {1.8f, 1.3f}, Color::Hex(0x8A5A30), Color::Hex(0x2ECC71));

  // The standing furniture the pet walks round; the rug stays walkable.
  std::vector<GameObject*> furniture;
  MakeRug({-4.2f, 0, 0.6f}, {6, 3.4f}, Color::Hex(0xFFD8A8));
  furniture.push_back(MakeTable("CoffeeTable", {-4.2f, 0, 1.1f}, {2.4f, 1.1f}, 0.7f, Color::Hex(0x8A5A30)));
  GameObject* tv = Group("Television", {2.9f, 0, 4.1f});
  Shape(P::Cube, "Stand", tv, {0, 0.5f, 0}, {2.6f, 1.0f, 0.9f}, Color::Hex(0x8A5A30));
  Shape(P::Cube, "Screen", tv, {0, 2.0f, 0.1f}, {2.4f, 1.5f, 0.12f}, Color::Hex(0x2D3436));
  Shape(P::Cube, "Glass", tv, {0, 2.0f, 0.03f}, {2.2f, 1.3f, 0.02f}, Color::Hex(0x3B4B5C));
  furniture.push_back(tv);
  furniture.push_back(MakeFloorLamp({-11.0f, 0, 3.9f}, Color::Hex(0xFECA57)));
  furniture.push_back(MakePlant({6.6f, 0, 3.8f}, 1.0f));
  furniture.push_back(MakePlant({-17.0f, 0, 3.8f}, 1.2f));
  GameObject* shelf = Group("Bookshelf", {-16.6f, 0, -2});
  Shape(P::Cube, "Case", shelf, {0, 2.0f, 0}, {0.8f, 4.0f, 2.4f}, Color::Hex(0xA0683A));
  const Color books[] = {Color::Hex(0xEE5253), Color::Hex(0x54A0FF), Color::Hex(0x2ECC71), Color::Hex(0xFECA57)};
  // Three boards of four books. The index (row + i) % 4 shifts the colours by one per row, so no
  // colour stands above itself. The books stick out 0.1 from the case on its +x side, which faces
  // into the room.
  for (int row = 0; row < 3; ++row)
    for (int i = 0; i < 4; ++i)
      Shape(P::Cube, "Book", shelf, {0.25f, 0.9f + static_cast<float>(row) * 1.2f, -0.8f + static_cast<float>(i) * 0.5f},
            {0.5f, 0.8f, 0.35f}, books[(row + i) % 4]);
  furniture.push_back(shelf);

  MakePetPoints({-2, 0, -3}, {-3, 0.1f, -2});
  // Has to be there before AddLivingRoomProps at the end of this function, which needs the place
  // for the gift box.
  Group("GiftBoxPlace", {-8.5f, 0, -3.5f});  // where the gift box will stand
  // The ball toy, shown once the ball offer has been granted.
  GameObject* ball = MakeBallToy();
  // The interface root comes into being here, so the hints below, which look up "UI Root", can't
  // be built any earlier.
  MakeRoomServices("Sounds/MusicLoop", SceneStatusController::EnumSceneStatus::Scene_Indoor);
  FurnishLivingRoom(furniture);
  // Made before the pet, which hands the drag hint its model as it spawns.
  BuildLivingRoomHints(GameObject::Find("UI Root"), ball);
  AddRoomPet(PetControl::SceneType::InDoor, furniture);
  AddRoomInput(SceneStatusController::EnumSceneStatus::Scene_Indoor);
  AddLivingRoomProps();
}

// ---- the kitchen: mint and white, grey tiles, counters, fridge (the bowl comes with the feeding bar) ----
void BuildKitchenScene() {
  const Palette p{Color::Hex(0xCFF3E6), Color::Hex(0xBDEBDA), Color::Hex(0xFFFFFF), Color::Hex(0xC9CFD5),
                  Color::Hex(0xA9B1B9), Color::Hex(0xB5BCC2), Color::Hex(0x7FCBB0), Color::Hex(0x1DD1A1),
                  Color::Hex(0xFF9F43)};
  // The repeats are 2 units wide on the floor and 4 on the walls, which makes checks of 0.5 and
  // wall tiles of 1 unit. The bedroom's floor has the same name, so the name alone doesn't tell
  // the two rooms apart.
  MakeIndoorShell("Floor_Carpet_Grey", Checks(p.floorA, p.floorB, 4), {12, 6.5f}, Tiles(p.wall, p.wallAccent, 4), {0.25f, 0.25f}, p);
  MakeDoor("IndoorScene", 4.6f, p);
  MakeWindow(-6.0f, 4.6f, 3.0f, 2.2f, p);

  // The standing furniture the pet walks round; the rug (and the bowl, where it eats) stay walkable.
  std::vector<GameObject*> furniture;
  GameObject* counter = Group("Counter", {-6.0f, 0, 4.0f});
  // The list holds pointers, so the counter can be entered while it is still empty; parts added
  // afterwards, here or by FurnishKitchen, belong to the same entry.
  furniture.push_back(counter);
  // Its cupboards under the worktop ("Counter/Cupboards") come with the furnishing.
  Shape(P::Cube, "Worktop", counter, {0, 1.86f, -0.05f}, {9.2f, 0.14f, 1.75f}, p.accent);
  Shape(P::Cube, "Hob", counter, {2.4f, 1.95f, -0.1f}, {1.8f, 0.05f, 1.1f}, Color::Hex(0x2D3436));
  Shape(P::Cylinder, "Pot", counter, {2.4f, 2.3f, -0.1f}, {0.9f, 0.3f, 0.9f}, Color::Hex(0xEE5253));
  Shape(P::Cube, "Sink", counter, {-2.4f, 1.95f, -0.1f}, {1.6f, 0.04f, 1.0f}, Color::Hex(0xB5BCC2));
  GameObject* fridge = Group("IceBox", {0.2f, 0, 3.9f});
  furniture.push_back(fridge);
  Shape(P::Cube, "Body", fridge, {0, 2.4f, 0}, {2.2f, 4.8f, 1.8f}, Color::white);
  Shape(P::Cube, "Split", fridge, {0, 3.2f, -0.91f}, {2.1f, 0.05f, 0.02f}, Color::Hex(0xB5BCC2));
  Shape(P::Cube, "Handle", fridge, {0.8f, 3.9f, -0.95f}, {0.1f, 0.8f, 0.08f}, Color::Hex(0xB5BCC2));
  Shape(P::Cube, "Handle2", fridge, {0.8f, 2.4f, -0.95f}, {0.1f, 0.8f, 0.08f}, Color::Hex(0xB5BCC2));
  furniture.push_back(MakeTable("Table", {-12.5f, 0, 0.5f}, {3.0f, 3.0f}, 1.5f, Color::Hex(0xC9935A), true));
  // One chair on either side of the table, at x -14.7 and -10.3. The sign also moves the back to
  // the side away from the table, so both chairs face it.
  for (float s : {-1.0f, 1.0f}) {
    GameObject* chair = Group("Chair", {-12.5f + s * 2.2f, 0, 0.5f});
    furniture.push_back(chair);
    Shape(P::Cube, "Seat", chair, {0, 0.9f, 0}, {1.0f, 0.12f, 1.0f}, p.accent);
    Shape(P::Cube, "Back", chair, {s * 0.45f, 1.5f, 0}, {0.1f, 1.1f, 1.0f}, p.accent);
    Shape(P::Cylinder, "Leg", chair, {0, 0.45f, 0}, {0.15f, 0.45f, 0.15f}, Color::Hex(0xB5BCC2));
  }
  MakeRug({-4.8f, 0, -2.5f}, {3.5f, 2.2f}, Color::Hex(0xFFFFFF));
  furniture.push_back(MakePlant({-16.8f, 0, 3.8f}, 0.9f));

  MakePetPoints({-4.8f, 0, -2.5f}, {-4.8f, 0.1f, -2.5f});
  MakeRoomServices("Sounds/MusicLoop", SceneStatusController::EnumSceneStatus::Scene_Kitchen);
  FurnishKitchen(furniture);
  AddRoomPet(PetControl::SceneType::Kitchen, furniture);
  AddRoomInput(SceneStatusController::EnumSceneStatus::Scene_Kitchen);
}

// ---- the bathroom: blue tiles, tub, toilet, basin and mirror ----
void BuildBathRoomScene() {
  const Palette p{Color::Hex(0xD6ECFF), Color::Hex(0xBFDFFF), Color::Hex(0xFFFFFF), Color::Hex(0x7FB8F0),
                  Color::Hex(0x6AA8E6), Color::Hex(0x4F8CCB), Color::Hex(0x9FC6EE), Color::Hex(0x54A0FF),
                  Color::Hex(0x1DD1A1)};
  // Two tiles per repeat and a repeat of 2 units give floor tiles of 1 unit, matching those on the
  // walls. The seam colour serves as the grout.
  MakeIndoorShell("Floor_Carpet_Blue", Tiles(p.floorA, p.floorSeam, 2), {12, 6.5f}, Tiles(p.wall, p.wallAccent, 4), {0.25f, 0.25f}, p);
  MakeDoor("IndoorScene", 4.6f, p);
  MakeWindow(-8.0f, 5.4f, 2.0f, 1.6f, p);

  GameObject* toilet = Group("Toilet", {-2.6f, 0, 3.9f});
  Shape(P::Cylinder, "Bowl", toilet, {0, 0.5f, -0.3f}, {1.1f, 0.5f, 1.3f}, Color::white);
  Shape(P::Cylinder, "Seat", toilet, {0, 1.02f, -0.3f}, {1.15f, 0.04f, 1.35f}, p.accent);
  Shape(P::Cube, "Tank", toilet, {0, 1.5f, 0.5f}, {1.2f, 1.4f, 0.5f}, Color::white);
  GameObject* basin = Group("Basin", {0.4f, 0, 4.2f});
  Shape(P::Cylinder, "Column", basin, {0, 0.8f, 0}, {0.4f, 0.8f, 0.4f}, Color::white);
  Shape(P::Cube, "Bowl", basin, {0, 1.75f, -0.2f}, {1.8f, 0.35f, 1.1f}, Color::white);
  // The mirror stands 0.035 in front of its frame, measured face to face. The frame is 0.2 larger
  // both ways, so a border of 0.1 shows around the glass.
  Shape(P::Cube, "Mirror", basin, {0, 3.6f, 0.7f}, {1.6f, 2.0f, 0.05f}, Color::Hex(0xE8F6FF));
  Shape(P::Cube, "MirrorFrame", basin, {0, 3.6f, 0.73f}, {1.8f, 2.2f, 0.04f}, p.accent);
  // The standing furniture the pet walks round; the mat and the towels on the wall are not in its way.
  std::vector<GameObject*> furniture{toilet, basin};
  // The rail is a cylinder turned by 90 degrees about z, so its length of 2.8 runs along the wall.
  // The towels' upper edges, at 2.5 + 0.7 = 3.2, meet the middle of the rail.
  GameObject* towels = Group("Towels", {-4.6f, 0, kBack - 0.2f});
  Shape(P::Cylinder, "Rail", towels, {0, 3.2f, 0}, {0.1f, 1.4f, 0.1f}, Color::Hex(0xB5BCC2), {0, 0, 90});
  Shape(P::Cube, "Towel", towels, {-0.6f, 2.5f, -0.05f}, {1.0f, 1.4f, 0.08f}, Color::Hex(0xFECA57));
  Shape(P::Cube, "Towel2", towels, {0.6f, 2.5f, -0.05f}, {1.0f, 1.4f, 0.08f}, Color::Hex(0xEE5253));

  MakePetPoints({-4.8f, 0, -2.0f}, {-4.8f, 0.1f, -2.0f});
  MakeRoomServices("Sounds/MusicLoop", SceneStatusController::EnumSceneStatus::Scene_Bathroom);
  FurnishBathroom(furniture);
  // The bathroom has no scene kind of its own: the dog sits in its close-up there, as in the bedroom.
  AddRoomPet(PetControl::SceneType::BedRoom, furniture);
  AddRoomInput(SceneStatusController::EnumSceneStatus::Scene_Bathroom);
}

// ---- the bedroom: lavender, blue carpet, bed, nightstand, wardrobe ----
void BuildBedRoomScene() {
  const Palette p{Color::Hex(0xE3D9F5), Color::Hex(0xD6C9EE), Color::Hex(0xFFFFFF), Color::Hex(0x8D9BC7),
                  Color::Hex(0x7F8DBB), Color::Hex(0x6C7AAA), Color::Hex(0xB39DDB), Color::Hex(0x8E7CC3),
                  Color::Hex(0xFECA57)};
  // One repeat per unit of floor puts a dot every 0.25 units. The three wallpaper stripes make six
  // bands over 2 units, each a third of a unit wide.
  MakeIndoorShell("Floor_Carpet_Grey", Dots(p.floorA, p.floorB), {24, 13}, Stripes(p.wall, p.wallAccent, 3), {0.5f, 0.1f}, p);
  MakeDoor("IndoorScene", 4.6f, p);
  MakeWindow(-11.5f, 4.6f, 2.8f, 2.4f, p);
  MakePicture({0.5f, 4.8f, kBack - 0.1f}, {1.6f, 1.1f}, p.accent, Color::Hex(0x54A0FF));

  // The bed stands left of the pet's place, so that the lamp on the nightstand beside it shows,
  // and can be tapped, next to the pet in its close-up.
  GameObject* bed = Group("Bed", {-6.3f, 0, 2.3f});
  // The layers overlap a little in height so that no gap shows: the frame ends at 1.0 and the
  // mattress begins at 0.95, the mattress ends at 1.35 and the bedding begins at 1.3.
  Shape(P::Cube, "Frame", bed, {0, 0.5f, 0}, {4.2f, 1.0f, 5.2f}, Color::Hex(0xA0683A));
  Shape(P::Cube, "Headboard", bed, {0, 1.6f, 2.5f}, {4.2f, 3.2f, 0.3f}, Color::Hex(0xA0683A));
  Shape(P::Cube, "Mattress", bed, {0, 1.15f, 0}, {4.0f, 0.4f, 5.0f}, Color::white);
  Shape(P::Cube, "Bedding", bed, {0, 1.4f, -0.6f}, {4.1f, 0.2f, 3.8f}, p.accent);
  Shape(P::Cube, "Fold", bed, {0, 1.52f, 1.2f}, {4.1f, 0.2f, 0.6f}, Color::Lerp(p.accent, Color::white, 0.4f));
  for (float s : {-1.0f, 1.0f})
    Shape(P::Sphere, "Pillow", bed, {s * 1.0f, 1.6f, 1.9f}, {1.6f, 0.45f, 0.9f}, Color::white);
  GameObject* stand = Group("Nightstand", {-3.3f, 0, 3.9f});
  Shape(P::Cube, "Box", stand, {0, 0.5f, 0}, {1.4f, 1.0f, 1.2f}, Color::Hex(0xC9935A));
  // A child of the nightstand, with its origin on the box's top at 1.0. It moves with the stand
  // and needs no entry of its own in the list below.
  GameObject* lamp = Group("Lamp", {0, 1.0f, 0}, stand);
  Shape(P::Cylinder, "LampFoot", lamp, {0, 0.3f, 0}, {0.3f, 0.3f, 0.3f}, Color::Hex(0x4A3428));
  Shape(P::Cylinder, "LampShade", lamp, {0, 0.9f, 0}, {0.8f, 0.35f, 0.8f}, p.accent2);
  // There is little room to the right: the wardrobe ends at 2.0 + 1.3 = 3.3, and the door's frame
  // begins at 4.6 - 1.25 = 3.35.
  GameObject* wardrobe = Group("Wardrobe", {2.0f, 0, 4.0f});
  Shape(P::Cube, "Body", wardrobe, {0, 2.6f, 0}, {2.6f, 5.2f, 1.5f}, Color::Hex(0xC9935A));
  Shape(P::Cube, "Split", wardrobe, {0, 2.6f, -0.76f}, {0.05f, 5.0f, 0.02f}, Color::Hex(0x8A5A30));
  for (float s : {-1.0f, 1.0f})
    Shape(P::Sphere, "Knob", wardrobe, {s * 0.25f, 2.6f, -0.8f}, {0.15f, 0.15f, 0.15f}, Color::Hex(0xFECA57));
  MakeRug({-5.0f, 0, -2.2f}, {5.0f, 2.6f}, Color::Hex(0xF8C8DC));
  // The standing furniture the pet walks round; the rug and the dog bed, where it lies, stay walkable.
  std::vector<GameObject*> furniture{bed, stand, wardrobe};
  furniture.push_back(MakePlant({6.6f, 0, 3.8f}, 0.9f));

  MakePetPoints({-5.0f, 0, -2.2f}, {-5.0f, 0.1f, -2.2f});
  MakeRoomServices("Sounds/MusicLoop", SceneStatusController::EnumSceneStatus::Scene_Bedroom);
  FurnishBedroom(furniture);
  AddRoomPet(PetControl::SceneType::BedRoom, furniture);
  AddRoomInput(SceneStatusController::EnumSceneStatus::Scene_Bedroom);
}

// ---- the garden: grass under a blue sky, fence, trees, the house wall with its door ----
void BuildOutDoorScene() {
  const Color sky = Color::Hex(0x8FD3FF);
  MakeCamera({-4.8f, 3.4f, 85}, 12, sky);
  MakeLights(Color(0.50f, 0.54f, 0.60f));
  const Color grassA = Color::Hex(0x7BD389), grassB = Color::Hex(0x6CC77B);
  // The stripes don't change along the second axis, so one repeat is enough there. Eight repeats
  // over 24 units make 3 units each, or bands of 0.75.
  MakeFloor("floorbox", {-5, 0, 98}, {24, 16}, Stripes(grassA, grassB, 2), {8, 1});
  // Grass beyond the walkable box, where a thrown frisbee may land, and under the camera.
  GameObject* lawn = Shape(P::Cube, "Lawn", nullptr, {-5, -0.12f, 99}, {60, 0.2f, 40}, Color::white);
  // Twenty repeats over 60 units give the same 3 units as on the walkable floor, so the stripes
  // keep their width. The lawn's top is 0.02 lower, which lets the floor win where they overlap.
  Textured(lawn, Stripes(grassA, grassB, 2), {20, 1});

  GameObject* fence = Group("Fence", {0, 0, 114});
  // The loop includes 20, so there are 21 posts, from x -27 to -27 + 20 * 2.2 = 17. The rails
  // below are 46 long around x -5 and thus reach one unit past the outer posts.
  for (int i = 0; i <= 20; ++i)
    Shape(P::Cube, "Post", fence, {-27 + static_cast<float>(i) * 2.2f, 0.9f, 0}, {0.3f, 1.8f, 0.2f}, Color::white);
  for (float y : {0.6f, 1.4f}) Shape(P::Cube, "Rail", fence, {-5, y, -0.12f}, {46, 0.18f, 0.08f}, Color::white);
  // Hills and clouds far off.
  Shape(P::Sphere, "Hill", nullptr, {-20, -6, 150}, {60, 20, 20}, Color::Hex(0x58B368));
  // The centres lie below the ground, so only a flat cap shows: this hill's crest is at -8 + 11 =
  // 3, the other's at -6 + 10 = 4.
  Shape(P::Sphere, "Hill2", nullptr, {15, -8, 160}, {70, 22, 20}, Color::Hex(0x4FA85E));
  for (int i = 0; i < 3; ++i)
    Shape(P::Sphere, "Cloud", nullptr, {-16 + static_cast<float>(i) * 13, 16 + static_cast<float>(i % 2) * 3, 170},
          {9, 3, 2}, Color::white);

  // The standing things the pet walks round (the fence, bushes and house lie beyond the floor).
  std::vector<GameObject*> furniture;
  // Enters each tree in the list as it makes it. The list is captured by reference, so the lambda
  // is only good while this function runs. The parts scale from the ground, as with the indoor
  // plants.
  auto tree = [&furniture](Vector3 pos, float size) {
    GameObject* t = Group("Tree", pos);
    furniture.push_back(t);
    Shape(P::Cylinder, "Trunk", t, {0, 1.2f * size, 0}, {0.5f * size, 1.2f * size, 0.5f * size}, Color::Hex(0x8A5A30));
    Shape(P::Sphere, "Crown", t, {0, 3.2f * size, 0}, {2.6f * size, 2.6f * size, 2.6f * size}, Color::Hex(0x2ECC71));
    Shape(P::Sphere, "Crown2", t, {0.8f * size, 3.9f * size, -0.2f * size}, {1.6f * size, 1.6f * size, 1.6f * size},
          Color::Hex(0x27AE60));
  };
  tree({-11.5f, 0, 108}, 1.3f);
  tree({3.5f, 0, 110}, 1.1f);
  tree({-24, 0, 104}, 1.5f);
  for (float x : {-9.0f, -1.5f, 9.5f})
    Shape(P::Sphere, "Bush", nullptr, {x, 0.5f, 112.5f}, {2.2f, 1.3f, 1.4f}, Color::Hex(0x3DBE6A));
  for (int i = 0; i < 6; ++i)
    Shape(P::Sphere, "Flower", nullptr, {-7.5f + static_cast<float>(i) * 1.1f, 0.25f, 111.5f}, {0.35f, 0.35f, 0.35f},
          i % 2 ? Color::Hex(0xFECA57) : Color::Hex(0xEE5253));

  // The house, with the door back into the living room.
  GameObject* house = Group("House", {-19.5f, 0, 98});
  Shape(P::Cube, "Wall", house, {0, 4, 0}, {1.0f, 8, 22}, Color::Hex(0xF3E3C8));
  Shape(P::Cube, "Roof", house, {0.6f, 8.3f, 0}, {2.2f, 0.6f, 22.4f}, Color::Hex(0xEE5253));
  // Turned by -90 degrees so that the door's front, its -z side, looks along +x into the garden.
  // It stands 0.05 off the wall's face at x -19. The offsets are those of MakeDoor, which can't be
  // used here because it fixes the door to the back wall.
  GameObject* door = Group("Door_IndoorScene", {-18.95f, 0, 95.0f}, nullptr, {0, -90, 0});
  Shape(P::Cube, "Frame", door, {0, 2.25f, 0.02f}, {2.5f, 4.5f, 0.1f}, Color::white);
  Shape(P::Cube, "Doorway", door, {0, 2.1f, -0.035f}, {2.1f, 4.2f, 0.01f}, kDoorway);
  GameObject* hinge = Group("Hinge", {-1.05f, 0, -0.06f}, door);
  Shape(P::Cube, "Panel", hinge, {1.05f, 2.1f, 0}, {2.1f, 4.2f, 0.12f}, Color::Hex(0xA0683A))->AddComponent<BoxCollider>();
  Shape(P::Sphere, "Knob", hinge, {1.8f, 2.0f, -0.12f}, {0.2f, 0.2f, 0.2f}, Color::Hex(0xFECA57));

  // The kennel stands on the walkable floor, which ends at z 106, so it has to be in the list. Its
  // roof slabs tilt by 35 degrees in opposite directions and meet over the middle: 0.95 * cos 35
  // is about 0.78, just more than their offset of 0.75.
  GameObject* kennel = Group("DogHouse", {-0.5f, 0, 105}, nullptr, {0, -20, 0});
  furniture.push_back(kennel);
  Shape(P::Cube, "Body", kennel, {0, 1.1f, 0}, {2.6f, 2.2f, 2.6f}, Color::Hex(0xFF9F43));
  Shape(P::Cube, "RoofL", kennel, {-0.75f, 2.65f, 0}, {1.9f, 0.2f, 3.0f}, Color::Hex(0xEE5253), {0, 0, 35});
  Shape(P::Cube, "RoofR", kennel, {0.75f, 2.65f, 0}, {1.9f, 0.2f, 3.0f}, Color::Hex(0xEE5253), {0, 0, -35});
  Shape(P::Cube, "Hole", kennel, {0, 0.8f, -1.31f}, {1.0f, 1.4f, 0.04f}, Color::Hex(0x4A3428));

  // The start target lies one unit farther from the camera than the pet's place, so here the pet
  // has a short run at the start.
  MakePetPoints({-4.8f, 0, 96}, {-4.8f, 0.1f, 97});
  MakeRoomServices("Sounds/MusicLoop", SceneStatusController::EnumSceneStatus::Scene_Outdoor);
  BuildGardenToys();
  // Takes no list, unlike the indoor furnishing, so only the trees and the kennel reach the pet as
  // obstacles from here.
  FurnishGarden();
  AddRoomPet(PetControl::SceneType::OutDoor, furniture);
  AddRoomInput(SceneStatusController::EnumSceneStatus::Scene_Outdoor);
  AddGardenProps();
}

}  // namespace content
