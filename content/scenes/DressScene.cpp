/*
 * Puts together the dressing room in one pass: camera and light, the stand and back wall, the four
 * item collections, the interface, then the pet's spawner and the music. The collections are the
 * shared part: the same four objects go to the interface and to the PlayerChangeSet, so both work
 * on one set of items. That is why they and the interface root are made before the spawner's
 * fields are filled.
 */
#include "content/scenes/DressScene.h"

#include <array>

#include "Decoration/Furniture/ImmediateReactions/ReplacFurnitureReaction.h"
#include "Decoration/Furniture/Interaction/ReactionCollection.h"
#include "Pet/PlayerChangeSet.h"
#include "Util/CameraAdjust.h"
#include "content/prefabs/DressItems.h"
#include "content/scenes/KeptControllers.h"
#include "content/scenes/PetSpawn.h"
#include "content/scenes/SceneParts.h"
#include "content/ui/DressRoomBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/widgets/UIFactory.h"

namespace content {
namespace {

using namespace engine;
using Type = ReplacFurnitureReaction::FurnitureType;

// Used for both the camera's clear colour and the back wall, so the view past the wall's edges
// keeps the same base colour.
constexpr Color kBackdrop = Color::Hex(0xD9CCF0);

ReactionCollection* Collection(const char* name, Type type, std::vector<std::shared_ptr<FurnitureData>> items) {
  GameObject* go = GameObject::Create(name);
  auto* collection = go->AddComponent<ReactionCollection>();
  auto reaction = std::make_shared<ReplacFurnitureReaction>();
  // The type and the items are set before the reaction is moved into the collection; after that
  // move the local pointer is empty.
  reaction->currentFurnitureType = type;
  reaction->furnituredatas = std::move(items);
  collection->reactions.push_back(std::move(reaction));
  return collection;
}

void Piece(PrimitiveType type, const char* name, Vector3 pos, Vector3 scale, Color color) {
  GameObject* go = Primitives::CreateObject(type, name);
  go->transform()->SetPosition(pos);
  go->transform()->SetLocalScale(scale);
  // A new material for each piece, so that colouring one leaves the others alone.
  auto m = Material::Create("Standard");
  m->SetColor(color);
  go->GetComponent<MeshRenderer>()->SetSharedMaterial(m);
}

}  // namespace

void BuildDressScene() {
  MakeKeptControllers();

  GameObject* cam = GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  // Pitched 8 degrees down from 5.2 units away, the view's middle drops about 0.73 and passes some
  // 0.37 above the stand's top.
  cam->transform()->SetPosition({0, 1.1f, -5.2f});
  cam->transform()->SetEulerAngles({8, 0, 0});
  auto* c = cam->AddComponent<Camera>();
  c->fieldOfView = 50;
  c->clearFlags = CameraClearFlags::SolidColor;
  c->backgroundColor = kBackdrop;
  cam->AddComponent<CameraAdjust>();

  RenderSettings::SetAmbientLight(Color(0.50f, 0.50f, 0.58f));
  GameObject* sun = GameObject::Create("Directional Light");
  auto* light = sun->AddComponent<Light>();
  light->color = Color::Hex(0xFFF1DC);
  light->intensity = 1.0f;
  sun->transform()->SetEulerAngles({40, 25, 0});

  // The stand and a back wall.
  Piece(PrimitiveType::Cylinder, "Stand", {0, -0.08f, 0}, {2.6f, 0.08f, 2.6f}, Color::Hex(0xFFC9A8));
  // A cylinder is two units tall before scaling, so the stand's top lies at -0.08 + 0.08 = 0,
  // where the pet stands. The rim is wider and ends at -0.14 + 0.06 = -0.08, showing as a lower
  // step.
  Piece(PrimitiveType::Cylinder, "StandRim", {0, -0.14f, 0}, {2.9f, 0.06f, 2.9f}, Color::Hex(0xFF9F43));
  Piece(PrimitiveType::Cube, "Backdrop", {0, 2, 4}, {14, 10, 0.2f}, kBackdrop);

  DressItems items = MakeDressItems();
  // Each list is moved out of `items`, so none of them can be read from it afterwards.
  ReactionCollection* skin = Collection("SkinReaction", Type::Skin, std::move(items.skins));
  ReactionCollection* hat = Collection("HatReaction", Type::Hat, std::move(items.hats));
  ReactionCollection* glasses = Collection("GlassesReaction", Type::Glasses, std::move(items.glasses));
  ReactionCollection* eye = Collection("EyeReaction", Type::Eye, std::move(items.eyes));

  GameObject* uiRoot = UIFactory::Root("UI Root");
  BuildDressRoomUi(uiRoot, {skin, hat, glasses, eye});

  // Turned half round, because the camera looks along +z from the pet's -z side.
  PlayerChangeSet* spawner = AddPlayerChangeSet(PetControl::SceneType::Dress, {0, 0, 0}, {0, 180, 0});
  spawner->UIRoot = uiRoot->transform();
  spawner->SkinReaction = skin;
  spawner->HatReaction = hat;
  spawner->GlassesReaction = glasses;
  spawner->EyeReaction = eye;

  MakeAudio("Sounds/MusicLoop");
}

}  // namespace content
