/*
 * Registers builders for the pet's models, hats, glasses and materials under their resource paths.
 * Register stores one lambda per path; the hats and glasses are assembled from coloured primitives
 * by Piece when their lambda runs, and sized for the breed by Fit. The breed index ties the parts
 * together, so BreedPaths, kSuffixes, BreedLook and Fit must agree on its order. Register has to
 * run before one of these paths is looked up.
 */
#include "content/prefabs/PetPrefabs.h"

#include <memory>

#include "Pet/spin.h"
#include "content/models/DogModel.h"
#include "content/sounds/PetSounds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PrefabRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;

namespace {

// Indexed by breed in the order of BreedPaths and appended to the hat and glasses paths: index 2
// turns Dress/Hat/Hat_1 into Dress/Hat/Hat_1_Corgi.
const char* const kSuffixes[] = {"", "_Akita", "_Corgi", "_Terrier", "_Retriever", "_Husky", "_Shepherd", "_Doberman"};

std::shared_ptr<engine::Material> Coloured(Color c, const char* shader = "Standard") {
  auto m = engine::Material::Create(shader);
  m->SetColor(c);
  return m;
}

// Creates one primitive under parent. Position, scale and angles are local to the parent, so
// scaling a root at the end also scales its pieces and the gaps between them. Each piece gets its
// own material from Coloured.
GameObject* Piece(PrimitiveType type, const char* name, GameObject* parent, Vector3 pos, Vector3 scale, Color color,
                  Vector3 euler = {0, 0, 0}, const char* shader = "Standard") {
  GameObject* go = engine::Primitives::CreateObject(type, name);
  go->transform()->SetParent(parent->transform(), false);
  go->transform()->SetLocalPosition(pos);
  go->transform()->SetLocalScale(scale);
  go->transform()->SetLocalEulerAngles(euler);
  go->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(Coloured(color, shader));
  return go;
}

// Hats sit on the head's top point; glasses on the front of the eyes. A breed's variant is the
// same piece fitted to that breed's head.
float Fit(int breed) { return breed == 3 ? 1.1f : breed == 7 ? 0.95f : 1.0f; }

GameObject* PartyHat(int breed) {
  GameObject* root = GameObject::Create("Hat_1");
  Piece(PrimitiveType::Cylinder, "Band", root, {0, 0.02f, 0}, {0.4f, 0.02f, 0.4f}, Color::Hex(0xFECA57));
  // Five discs make a stepped cone: f runs from 0 to 0.8, so the first is 0.36 wide at height 0.06
  // and the last 0.072 wide at height 0.30. Even steps are orange, odd ones blue.
  for (int i = 0; i < 5; ++i) {
    const float f = static_cast<float>(i) / 5;
    Piece(PrimitiveType::Cylinder, "Cone", root, {0, 0.06f + f * 0.3f, 0}, Vector3(0.36f * (1 - f), 0.04f, 0.36f * (1 - f)),
          i % 2 ? Color::Hex(0x54A0FF) : Color::Hex(0xFF9F43));
  }
  Piece(PrimitiveType::Sphere, "Pompom", root, {0, 0.4f, 0}, {0.1f, 0.1f, 0.1f}, Color::Hex(0xEE5253));
  // The breed's fit lives in the root's own scale, so code that places the hat must keep that
  // scale or the fit is lost. The other hats and the glasses do the same.
  root->transform()->SetLocalScale(Vector3(Fit(breed)));
  return root;
}

GameObject* PropellerCap(int breed) {
  GameObject* root = GameObject::Create("Hat_2");
  Piece(PrimitiveType::Sphere, "Cap", root, {0, 0, 0}, {0.5f, 0.28f, 0.5f}, Color::Hex(0x2ECC71));
  Piece(PrimitiveType::Cube, "Peak", root, {0, -0.02f, 0.26f}, {0.32f, 0.03f, 0.2f}, Color::Hex(0x2ECC71));
  // The rotor is a pivot of its own, so spin turns the axle and both blades while the cap and peak
  // stay still. Positions below it are relative: a blade at 0.05 is 0.23 above the hat's root
  // before fitting.
  GameObject* rotor = GameObject::Create("Rotor", root->transform());
  rotor->transform()->SetLocalPosition({0, 0.18f, 0});
  rotor->AddComponent<spin>()->RotationSpeed = 360;
  Piece(PrimitiveType::Cylinder, "Axle", rotor, {0, 0, 0}, {0.04f, 0.05f, 0.04f}, Color::Hex(0xFECA57));
  Piece(PrimitiveType::Cube, "BladeA", rotor, {0, 0.05f, 0}, {0.5f, 0.015f, 0.07f}, Color::Hex(0xEE5253), {0, 0, 8});
  Piece(PrimitiveType::Cube, "BladeB", rotor, {0, 0.05f, 0}, {0.07f, 0.015f, 0.5f}, Color::Hex(0x54A0FF), {8, 0, 0});
  root->transform()->SetLocalScale(Vector3(Fit(breed)));
  return root;
}

GameObject* TopHat(int breed) {
  GameObject* root = GameObject::Create("Hat_3");
  Piece(PrimitiveType::Cylinder, "Brim", root, {0, 0.01f, 0}, {0.55f, 0.01f, 0.55f}, Color::Hex(0x2B2420));
  Piece(PrimitiveType::Cylinder, "Crown", root, {0, 0.17f, 0}, {0.34f, 0.16f, 0.34f}, Color::Hex(0x2B2420));
  Piece(PrimitiveType::Cylinder, "Ribbon", root, {0, 0.06f, 0}, {0.35f, 0.03f, 0.35f}, Color::Hex(0xEE5253));
  root->transform()->SetLocalScale(Vector3(Fit(breed)));
  return root;
}

GameObject* Glasses(int breed, bool sun) {
  GameObject* root = GameObject::Create(sun ? "Glasses_2" : "Glasses_1");
  const Color frame = sun ? Color::Hex(0x2B2420) : Color::Hex(0xEE5253);
  // The clear lens has an alpha of 0.3, which needs the transparent shader chosen below; the dark
  // lens is opaque and uses a glossy one.
  const Color lens = sun ? Color::Hex(0x1E1E28) : Color(0.85f, 0.95f, 1.0f, 0.3f);
  // One rim and one lens per side, at x -0.15 and 0.15, turned 90 degrees about x so that the
  // discs face along z. The lens is narrower than the rim (0.17 against 0.2) and sits 0.015
  // further forward, which leaves a ring of frame around it.
  for (float side : {-1.0f, 1.0f}) {
    Piece(PrimitiveType::Cylinder, "Rim", root, {0.15f * side, 0, 0.02f}, {0.2f, 0.01f, 0.2f}, frame, {90, 0, 0});
    Piece(PrimitiveType::Cylinder, "Lens", root, {0.15f * side, 0, 0.035f}, {0.17f, 0.005f, 0.17f}, lens, {90, 0, 0},
          sun ? "Specular" : "Transparent/Diffuse");
  }
  Piece(PrimitiveType::Cube, "Bridge", root, {0, 0.02f, 0.03f}, {0.1f, 0.02f, 0.02f}, frame);
  root->transform()->SetLocalScale(Vector3(Fit(breed)));
  return root;
}

}  // namespace

const std::vector<std::string>& PetPrefabs::BreedPaths() {
  static const std::vector<std::string> paths = {"Pet/Dog",       "Pet/Akita", "Pet/Corgi",    "Pet/Terrier",
                                                 "Pet/Retriever", "Pet/Husky", "Pet/Shepherd", "Pet/Doberman"};
  return paths;
}

const std::vector<std::string>& PetPrefabs::HatPaths() {
  // Static, so the returned reference and the c_str() pointers taken from it stay valid after the
  // call; MakeDressItems relies on this.
  static const std::vector<std::string> paths = {"Dress/Hat/Hat_1", "Dress/Hat/Hat_2", "Dress/Hat/Hat_3"};
  return paths;
}

const std::vector<std::string>& PetPrefabs::GlassesPaths() {
  static const std::vector<std::string> paths = {"Dress/Glasses/Glasses_1", "Dress/Glasses/Glasses_2"};
  return paths;
}

void PetPrefabs::Register() {
  PetSounds::Register();
  // The lambda outlives the loop, so it captures i by value; the model is built only when the
  // lambda runs.
  for (int i = 0; i < 8; ++i)
    engine::PrefabRegistry::Register(BreedPaths()[static_cast<size_t>(i)], [i] { return BuildDogModel(BreedLook(i)); });
  // Three hats and two pairs of glasses for eight breeds give 40 paths, each with a builder that
  // already knows its breed.
  for (int b = 0; b < 8; ++b) {
    const std::string s = kSuffixes[b];
    engine::PrefabRegistry::Register(HatPaths()[0] + s, [b] { return PartyHat(b); });
    engine::PrefabRegistry::Register(HatPaths()[1] + s, [b] { return PropellerCap(b); });
    engine::PrefabRegistry::Register(HatPaths()[2] + s, [b] { return TopHat(b); });
    engine::PrefabRegistry::Register(GlassesPaths()[0] + s, [b] { return Glasses(b, false); });
    engine::PrefabRegistry::Register(GlassesPaths()[1] + s, [b] { return Glasses(b, true); });
  }
  // The default dog's coats: creams, browns, greys, black and a few playful ones; 13 is the
  // beige a fresh save wears.
  const unsigned coats[16] = {0xFFFFFF, 0xF7F4EE, 0xE9DCC6, 0xD9B98C, 0xC68A4A, 0xA0522D, 0x6B4A36, 0x4A3428,
                              0x9AA3AD, 0x5E6873, 0x26262B, 0xE8933A, 0xF2D0A4, 0xFFC2D1, 0xB8E0F6, 0xC9E7B8};
  // Paths count from 1 and the array from 0: index 12, 0xF2D0A4, becomes Skin/Skin_13. The
  // dressing room names these paths, so inserting a colour in the middle would shift what its
  // later items show.
  for (int i = 0; i < 16; ++i) {
    const Color c = Color::Hex(coats[i]);
    const std::string path = engine::Cat("Skin/Skin_", i + 1);
    engine::MaterialRegistry::Register(path, [c, path] {
      auto m = Coloured(c);
      m->name = path;
      return m;
    });
  }
  const unsigned eyes[6] = {0x2A1E1A, 0x4A3428, 0x54A0FF, 0x2ECC71, 0x8E7CC3, 0xC8965A};
  for (int i = 0; i < 6; ++i) {
    const Color c = Color::Hex(eyes[i]);
    const std::string path = engine::Cat("Eye/Eye_", i + 1);
    engine::MaterialRegistry::Register(path, [c, path] {
      auto m = Coloured(c, "Specular");
      m->name = path;
      return m;
    });
  }
}

}  // namespace content
