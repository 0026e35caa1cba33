/*
 * Turns a breed index into a dog made of scene nodes. BreedLook picks colours and proportions, and
 * BuildDogModel spends them on a tree of empty joints with primitive shapes, colliders and
 * behaviours hung on them. The file-local helpers create the nodes; Ear and Tail also add their
 * shapes to coatParts, which is read near the end to tie the default dog's coat to the body's
 * renderer. Node names and nesting are a contract with the clips of PetAnimator, which find the
 * joints by path from "Object", so a rename here needs the same rename there.
 */
#include "content/models/DogModel.h"

#include <memory>
#include <vector>

#include "Pet/GLAniController.h"
#include "Pet/GLAniLillteGameControl.h"
#include "Pet/PetControl.h"
#include "Pet/PetSkinPart.h"
#include "Pet/PlayerDressControl.h"
#include "Pet/PlayerDressPoint.h"
#include "content/models/PetAnimator.h"
#include "content/prefabs/TalkBackPrefab.h"
#include "content/sounds/PetSounds.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TextMesh.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Transform;
using engine::Vector3;
using Look = DogLook;

namespace {

// A call makes a fresh material, so parts that are to share one must be handed the same pointer,
// as the four legs are with legMat.
std::shared_ptr<engine::Material> Coloured(Color c, const char* shader = "Standard") {
  auto m = engine::Material::Create(shader);
  m->SetColor(c);
  return m;
}

// An empty node placed at a joint. Clips rotate this node, and the shapes below it, set off from
// its origin, swing about the joint instead of about their own centres.
GameObject* Pivot(const char* name, Transform* parent, Vector3 pos, Vector3 euler = {0, 0, 0}) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(pos);
  go->transform()->SetLocalEulerAngles(euler);
  return go;
}

// Position, scale and angles count in the parent's space, so a scaled parent scales the shape too:
// the eye's highlight is 0.32 wide inside an eye 0.15 wide, which makes 0.048 in the head's units.
GameObject* Shape(PrimitiveType type, const char* name, Transform* parent, Vector3 pos, Vector3 scale,
                  const std::shared_ptr<engine::Material>& material, Vector3 euler = {0, 0, 0}) {
  GameObject* go = engine::Primitives::CreateObject(type, name);
  go->transform()->SetParent(parent, false);
  go->transform()->SetLocalPosition(pos);
  go->transform()->SetLocalScale(scale);
  go->transform()->SetLocalEulerAngles(euler);
  go->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
  return go;
}

// A collider the close-up reads by name.
template <class C>
C* BodyPart(const char* name, Transform* parent, Vector3 pos) {
  // The collider sits on a node of its own because its name identifies it, while the joint above
  // keeps the name that the clips look up.
  GameObject* go = Pivot(name, parent, pos);
  go->tag = "Player";
  return go->AddComponent<C>();
}

// The body: an ellipsoid of coat with the belly as its second submesh (a flattened sphere under
// it), drawn by one renderer with two material slots.
std::shared_ptr<engine::Mesh> BodyMesh() {
  auto sphere = engine::Primitives::SharedMesh(PrimitiveType::Sphere);
  auto mesh = std::make_shared<engine::Mesh>("DogBody");
  std::vector<Vector3> v, n;
  std::vector<engine::Vector2> uv;
  std::vector<uint32_t> coat, belly;
  auto add = [&](Vector3 scale, Vector3 offset, std::vector<uint32_t>& into) {
    // Both ellipsoids go into one vertex list, so the second one's indices must start after the
    // first one's vertices: with V vertices in the sphere, the coat's triangles are shifted by 0
    // and the belly's by V.
    const uint32_t base = static_cast<uint32_t>(v.size());
    for (size_t i = 0; i < sphere->vertices().size(); ++i) {
      v.push_back(sphere->vertices()[i] * scale + offset);
      // Normals are divided by the scale, not multiplied, to stay square to a squashed surface.
      // For the belly, (0.71, 0.71, 0) becomes about (0.87, 1.01, 0), which after normalising
      // leans further towards y, as a flatter shape needs.
      n.push_back(engine::Normalized(sphere->normals()[i] / scale));
      // A sphere without texture coordinates still gets one zero pair per vertex, so this list
      // stays as long as the vertex list.
      uv.push_back(sphere->uv().empty() ? engine::Vector2(0, 0) : sphere->uv()[i]);
    }
    for (uint32_t t : sphere->triangles()) into.push_back(base + t);
  };
  add({1, 1, 1}, {0, 0, 0}, coat);
  // The belly reaches down to 0.17 + 0.35 = 0.52, just past the coat's 0.5, while its sides stop
  // at 0.41, inside the coat. It therefore shows from below and stays hidden from above.
  add({0.82f, 0.7f, 0.86f}, {0, -0.17f, 0.04f}, belly);
  mesh->SetVertices(std::move(v));
  mesh->SetNormals(std::move(n));
  mesh->SetUV(std::move(uv));
  mesh->SetSubMeshCount(2);
  // Submesh 0 is the coat and 1 the belly. BuildDogModel lists its two materials in the same
  // order, so changing one place alone would swap the colours.
  mesh->SetTriangles(std::move(coat), 0);
  mesh->SetTriangles(std::move(belly), 1);
  return mesh;
}

void Ear(const Look& look, Transform* head, float side, const std::shared_ptr<engine::Material>& mat,
         std::vector<GameObject*>& coatParts) {
  // side is -1 for the left ear and 1 for the right. Multiplying the x offsets and z angles by it
  // mirrors one set of numbers.
  const char* name = side < 0 ? "EarL" : "EarR";
  // Set by the cases below. A new Ears value needs its own case, since pivot is used without a
  // check after the switch.
  GameObject* pivot = nullptr;
  switch (look.earType) {
    case Look::Ears::Floppy:
      pivot = Pivot(name, head, {0.3f * side, 0.2f, 0}, {0, 0, -12 * side});
      Shape(PrimitiveType::Sphere, "Flap", pivot->transform(), {0.04f * side, -0.19f, 0}, {0.14f, 0.42f, 0.26f}, mat);
      break;
    // Built like Floppy with a longer flap: it hangs to 0.28 + 0.3 = 0.58 below the joint's
    // origin, against 0.19 + 0.21 = 0.4.
    case Look::Ears::Long:
      pivot = Pivot(name, head, {0.3f * side, 0.18f, 0}, {0, 0, -8 * side});
      Shape(PrimitiveType::Sphere, "Flap", pivot->transform(), {0.05f * side, -0.28f, 0}, {0.14f, 0.6f, 0.28f}, mat);
      break;
    case Look::Ears::Upright:
      pivot = Pivot(name, head, {0.2f * side, 0.24f, -0.02f}, {0, 0, -16 * side});
      Shape(PrimitiveType::Sphere, "Flap", pivot->transform(), {0, 0.12f, 0}, {0.24f, 0.34f, 0.1f}, mat);
      Shape(PrimitiveType::Sphere, "Tip", pivot->transform(), {0, 0.25f, 0}, {0.12f, 0.2f, 0.08f}, mat);
      break;
    case Look::Ears::Folded:
      pivot = Pivot(name, head, {0.27f * side, 0.34f, 0.05f}, {40, 0, 30 * side});
      Shape(PrimitiveType::Sphere, "Flap", pivot->transform(), {0, 0.08f, 0.05f}, {0.2f, 0.18f, 0.22f}, mat);
      break;
  }
  // The joint itself draws nothing, so its children are what counts as coat; an upright ear gives
  // two, the other types one.
  for (Transform* c : pivot->transform()->children()) coatParts.push_back(c->gameObject());
}

void Tail(const Look& look, Transform* body, float bodyY, const std::shared_ptr<engine::Material>& mat,
          std::vector<GameObject*>& coatParts) {
  // The body's half-length is 0.475 times bodyLength, so the tail is rooted just short of the
  // rump's end at whatever length: 0.575 of 0.594 for a factor of 1.25.
  const float back = -0.46f * look.bodyLength;
  switch (look.tailType) {
    case Look::Tail::Up: {
      GameObject* t = Pivot("Tail", body, {0, bodyY + 0.1f, back}, {-35, 0, 0});
      Shape(PrimitiveType::Capsule, "TailMesh", t->transform(), {0, 0.2f, 0}, {0.1f, 0.22f, 0.1f}, mat);
      break;
    }
    case Look::Tail::Long: {
      GameObject* t = Pivot("Tail", body, {0, bodyY + 0.08f, back}, {-50, 0, 0});
      Shape(PrimitiveType::Capsule, "TailMesh", t->transform(), {0, 0.28f, 0}, {0.13f, 0.3f, 0.13f}, mat);
      break;
    }
    // -120 degrees tips the tail past level, so it points back and down; the -35 of Up leaves it
    // pointing mostly upwards.
    case Look::Tail::Bushy: {
      GameObject* t = Pivot("Tail", body, {0, bodyY + 0.05f, back}, {-120, 0, 0});
      Shape(PrimitiveType::Capsule, "TailMesh", t->transform(), {0, 0.3f, 0}, {0.2f, 0.32f, 0.2f}, mat);
      break;
    }
    case Look::Tail::Curl: {
      GameObject* t = Pivot("Tail", body, {0, bodyY + 0.22f, back}, {-10, 0, 0});
      Shape(PrimitiveType::Capsule, "TailMesh", t->transform(), {0, 0.12f, 0.03f}, {0.13f, 0.14f, 0.13f}, mat, {20, 0, 0});
      Shape(PrimitiveType::Sphere, "Curl", t->transform(), {0, 0.25f, 0.14f}, {0.24f, 0.22f, 0.24f}, mat);
      break;
    }
    case Look::Tail::Stub: {
      GameObject* t = Pivot("Tail", body, {0, bodyY + 0.12f, back}, {-40, 0, 0});
      Shape(PrimitiveType::Sphere, "TailMesh", t->transform(), {0, 0.06f, 0}, {0.13f, 0.16f, 0.13f}, mat);
      break;
    }
  }
  // The cases above all name their joint "Tail", so one lookup collects the pieces of whichever
  // was built. Curl gives two pieces, the others one.
  if (Transform* t = body->Find("Tail"))
    for (Transform* c : t->children()) coatParts.push_back(c->gameObject());
}

}  // namespace

GameObject* BuildDogModel(const Look& look) {
  auto coat = Coloured(look.coat);
  auto belly = Coloured(look.belly);
  auto muzzle = Coloured(look.muzzle);
  auto earMat = Coloured(look.ears);
  auto tailMat = Coloured(look.tail);
  auto legMat = Coloured(look.legs);
  auto eyeMat = Coloured(look.eyes, "Specular");
  auto nose = Coloured(Color::Hex(0x2A1E1A), "Specular");
  auto shine = Coloured(Color::white, "Unlit/Color");
  auto tongue = Coloured(Color::Hex(0xF07C8A));

  GameObject* root = GameObject::Create(look.name);
  root->tag = "Player";
  auto* agent = root->AddComponent<engine::NavMeshAgent>();
  agent->SetEnabled(false);
  agent->SetAngularSpeed(360);

  // The Animator goes on this node, so clip paths start here: the body is "Body" and the head
  // "Neck/Head".
  GameObject* object = Pivot("Object", root->transform(), {0, 0, 0});
  // The breed's size scales this node and not the root. What hangs directly on the root, such as
  // "HeardPosition" and "zzz", has to allow for size in its own numbers.
  object->transform()->SetLocalScale(Vector3(look.size));
  Transform* obj = object->transform();

  // Leg length sets the hip height, and the body follows it. A factor of 0.55 puts the hip at
  // 0.231 and the body's centre at 0.351; a factor of 1 gives 0.42 and 0.54.
  const float hip = 0.42f * look.legLength;
  const float bodyY = hip + 0.12f;
  const float len = look.bodyLength;

  // The body and its belly.
  GameObject* body = Pivot("Body", obj, {0, bodyY, 0});
  auto* bodyRender = body->AddComponent<engine::SkinnedMeshRenderer>();
  bodyRender->sharedMesh = BodyMesh();
  body->transform()->SetLocalScale({0.62f, 0.56f, 0.95f * len});
  bodyRender->SetSharedMaterials({coat, belly});
  // The saddle rises to 0.1 + 0.21 = 0.31 above the body's centre, where the coat ends at 0.28,
  // and it is narrower and shorter than the body, so it shows as a patch on the back.
  if (look.saddle.a > 0) {
    Shape(PrimitiveType::Sphere, "Saddle", obj, {0, bodyY + 0.1f, -0.05f}, {0.6f, 0.42f, 0.8f * len},
          Coloured(look.saddle));
  }
  auto* bellyCol = BodyPart<engine::CapsuleCollider>("Belly", body->transform(), {0, 0, 0});
  bellyCol->direction = 2;
  bellyCol->radius = 0.5f;
  bellyCol->height = 1.0f;

  std::vector<GameObject*> coatParts;

  // Legs: a pivot at each hip, swung by the clips; the front ones are the feet the close-up reads.
  const struct {
    const char* name;
    float x, z;
    // Null for a hind leg, which then gets no collider.
    const char* collider;
  } legs[] = {{"LegFL", -0.18f, 0.3f * len, "LeftFeet"},
              {"LegFR", 0.18f, 0.3f * len, "RightFeet"},
              {"LegBL", -0.19f, -0.28f * len, nullptr},
              {"LegBR", 0.19f, -0.28f * len, nullptr}};
  for (const auto& l : legs) {
    GameObject* pivot = Pivot(l.name, obj, {l.x, hip, l.z});
    // The joint is at the hip, so the leg's centre lies half the hip height below it. The leg
    // joins coatParts; the paw does not and gets no PetSkinPart later.
    coatParts.push_back(Shape(PrimitiveType::Capsule, "Leg", pivot->transform(), {0, -hip / 2, 0},
                              {0.17f, hip / 2 + 0.05f, 0.17f}, legMat));
    Shape(PrimitiveType::Sphere, "Paw", pivot->transform(), {0, -hip + 0.05f, 0.04f}, {0.2f, 0.11f, 0.25f}, legMat);
    if (l.collider) {
      auto* box = BodyPart<engine::BoxCollider>(l.collider, pivot->transform(), {0, -hip / 2, 0.02f});
      box->size = {0.24f, hip + 0.1f, 0.26f};
    }
  }

  // The head on its neck.
  GameObject* neck = Pivot("Neck", obj, {0, bodyY + 0.18f, 0.42f * len});
  GameObject* head = Pivot("Head", neck->transform(), {0, 0.38f, 0.1f});
  head->tag = "Player";
  head->transform()->SetLocalScale(Vector3(look.headSize));
  // The head's collider sits on the animated joint itself, so it follows nods and tilts, and
  // headSize scales it with the skull.
  head->AddComponent<engine::SphereCollider>()->radius = 0.4f;
  Transform* h = head->transform();
  coatParts.push_back(Shape(PrimitiveType::Sphere, "Skull", h, {0, 0, 0}, {0.74f, 0.68f, 0.7f}, coat));
  Shape(PrimitiveType::Sphere, "Muzzle", h, {0, -0.12f, 0.3f * look.snout}, {0.38f, 0.3f, 0.4f * look.snout}, muzzle);
  Shape(PrimitiveType::Sphere, "Nose", h, {0, -0.05f, 0.3f + 0.2f * look.snout}, {0.14f, 0.1f, 0.1f}, nose);
  GameObject* tongueObj = Shape(PrimitiveType::Sphere, "Tongue", h, {0, -0.24f, 0.34f * look.snout},
                                {0.12f, 0.04f, 0.16f}, tongue);
  // Starts hidden; the clips switch it on and off by the path "Neck/Head/Tongue".
  tongueObj->SetActive(false);
  GameObject* eyes[2];
  for (int i = 0; i < 2; ++i) {
    const float side = i == 0 ? -1.0f : 1.0f;
    GameObject* eye = Shape(PrimitiveType::Sphere, i == 0 ? "EyeL" : "EyeR", h, {0.15f * side, 0.08f, 0.28f},
                            {0.15f, 0.17f, 0.1f}, eyeMat);
    // The highlight that makes the eye shine, up and to the side of the pupil.
    Shape(PrimitiveType::Sphere, "Shine", eye->transform(), {0.2f * side, 0.22f, 0.38f}, {0.32f, 0.3f, 0.3f}, shine);
    eyes[i] = eye;
  }
  Ear(look, h, -1, earMat, coatParts);
  Ear(look, h, 1, earMat, coatParts);
  // 0.34 is half the skull's height of 0.68, so hats sit on the crown. The glasses point shares
  // the eyes' height of 0.08 and lies just ahead of their front at 0.33.
  GameObject* hatPoint = Pivot("HatPoint", h, {0, 0.34f, 0});
  GameObject* glassesPoint = Pivot("GlassesPoint", h, {0, 0.08f, 0.34f});
  GameObject* frisbee = Shape(PrimitiveType::Cylinder, "Frisbee", h, {0, -0.2f, 0.5f * look.snout},
                              {0.42f, 0.02f, 0.42f}, Coloured(Color::Hex(0xEE5253)));
  // Hidden in the mouth until something shows it; PetControl receives the pointer below.
  frisbee->SetActive(false);

  Tail(look, obj, bodyY, tailMat, coatParts);

  // Points other parts read: above the head, and the ball's start point in front of it.
  const float headTop = (bodyY + 0.18f + 0.38f + 0.45f) * look.size;
  // headTop already includes size, and "Object" scales its children by size again, so it is
  // divided out here. With size 0.8 and normal legs, headTop is 1.24 and the local height 1.55.
  Pivot("Heard", obj, {0, headTop / look.size, 0.5f * len});
  // On the unscaled root, so headTop is used as it is and the forward distance is multiplied by
  // size by hand.
  Pivot("HeardPosition", root->transform(), {0, headTop + 0.3f, 0.6f * look.size});

  // The sleep mark.
  GameObject* zzz = Pivot("zzz", root->transform(), {0.3f, headTop + 0.1f, 0.3f});
  auto* text = zzz->AddComponent<engine::TextMesh>();
  text->text = "z Z z";
  text->fontStyle = engine::FontStyle::Bold;
  text->characterSize = 0.18f;
  text->anchor = engine::TextAnchor::MiddleCenter;
  text->color = Color::Hex(0x8E7CC3);
  zzz->transform()->SetLocalEulerAngles({0, 180, 0});
  zzz->SetActive(false);

  // Behaviour.
  auto* animator = object->AddComponent<engine::Animator>(PetAnimator::Controller());
  // The animator by trigger names, and its return to the default idle after a clip.
  object->AddComponent<GLAniController>()->gameobj_animtor = animator;
  root->AddComponent<GLAniLillteGameControl>();
  // The microphone echo on the model and the sound hooks its clips call on the animated object.
  AddTalkBack(*root, object);

  auto* dress = root->AddComponent<PlayerDressControl>();
  dress->HatPoint = hatPoint->transform();
  dress->GlassesPoint = glassesPoint->transform();
  // The suffix is empty for the default dog and, for example, "_Akita" for the Akita.
  dress->AddHat = look.suffix;
  dress->AddGlasses = look.suffix;
  // The default dog alone hands over its body and eye renderers; for a named breed these fields
  // stay unset.
  if (!look.ownCoat) {
    dress->BodyRender = bodyRender;
    for (GameObject* e : eyes) dress->EyeMeshRender.push_back(e->GetComponent<engine::MeshRenderer>());
    // coatParts holds the legs, skull, ears and tail by now, so this must come after the shapes
    // are built. The muzzle, paws and saddle are left out of it.
    for (GameObject* part : coatParts) part->AddComponent<PetSkinPart>()->Source = bodyRender;
  }
  auto* points = root->AddComponent<PlayerDressPoint>();
  points->HatCollect = hatPoint;
  points->GlassesCollect = glassesPoint;
  points->SkinCollect = body;
  // A named breed keeps its own eyes, in the dressing room as in the rooms.
  if (!look.ownCoat) {
    points->EyeCollect = eyes[0];
    points->EyeCollect2 = eyes[1];
  }

  auto* pet = root->AddComponent<PetControl>();
  // Every room's spawner sets its own kind; the dressing room keeps this one, so the pet stands.
  pet->CurrenScene = PetControl::SceneType::Dress;
  pet->PetAni = animator;
  pet->zzz_obj = zzz;
  pet->Frisbee = frisbee;
  pet->_gameload = PetSounds::Load("Sounds/Pet/HappyBark");
  pet->DragAudio = PetSounds::Load("Sounds/Pet/Whine");
  pet->MoveAudio = PetSounds::Load("Sounds/Pet/Woof");
  pet->RunAudio = PetSounds::Load("Sounds/Pet/Pant");
  pet->touch_click = PetSounds::Load("Sounds/Pet/Pop");
  pet->touch_doublqclick = PetSounds::Load("Sounds/Pet/DoublePop");
  pet->touch_Head = PetSounds::Load("Sounds/Pet/HappyWhine");
  pet->touch_Belly = PetSounds::Load("Sounds/Pet/Giggle");
  pet->touch_LeftFeet = PetSounds::Load("Sounds/Pet/Yip");
  pet->touch_RightFeet = PetSounds::Load("Sounds/Pet/YipHigh");
  pet->touch_Turn = PetSounds::Load("Sounds/Pet/Whoosh");
  pet->touch_Roll = PetSounds::Load("Sounds/Pet/RollWhoosh");
  pet->touch_Up = PetSounds::Load("Sounds/Pet/YipUp");
  pet->touch_Down = PetSounds::Load("Sounds/Pet/LowWoof");
  pet->Toy_ToyFrisbee = PetSounds::Load("Sounds/Pet/HappyBark");
  pet->TopBallOffset = {0, 0, 0.6f};
  return root;
}

// Index 0 and any number outside 1 to 7 land in the default case, so a bad index gives the plain
// dog instead of failing.
DogLook BreedLook(int index) {
  using E = Look::Ears;
  using T = Look::Tail;
  const Color cream = Color::Hex(0xFFF1DC), white = Color::Hex(0xF7F4EE), brown = Color::Hex(0x4A3428);
  // The braces below fill the fields in the order DogLook declares them: name, suffix, ownCoat,
  // then seven colours. Reordering those colours in the struct would still compile and recolour
  // the breeds. Fields not listed keep the struct's defaults.
  Look l;
  switch (index) {
    default:
      l = {"Dog", "", false, Color::Hex(0xF2D0A4), cream, cream, Color::Hex(0xC99A6B), Color::Hex(0xF2D0A4),
           Color::Hex(0xF2D0A4), brown};
      l.earType = E::Floppy;
      l.tailType = T::Up;
      l.headSize = 1.08f;
      break;
    case 1:  // Akita: red coat, white mask, pricked ears, tail curled over the back
      l = {"Akita", "_Akita", true, Color::Hex(0xD9823B), white, white, Color::Hex(0xC4702E), Color::Hex(0xD9823B),
           Color::Hex(0xE9A566), brown};
      l.earType = E::Upright;
      l.tailType = T::Curl;
      l.size = 1.08f;
      break;
    case 2:  // Corgi: long, low, orange and white, big ears, stub tail
      l = {"Corgi", "_Corgi", true, Color::Hex(0xE8933A), white, white, Color::Hex(0xE8933A), Color::Hex(0xE8933A),
           white, brown};
      l.earType = E::Upright;
      l.tailType = T::Stub;
      // Short legs and a long body together: the hip drops to 0.231 while the body's length grows
      // from 0.95 to about 1.19, both before size is applied.
      l.legLength = 0.55f;
      l.bodyLength = 1.25f;
      l.size = 0.95f;
      break;
    case 3:  // Terrier: small and white with tan folded ears
      l = {"Terrier", "_Terrier", true, white, white, Color::Hex(0xE6E1D8), Color::Hex(0xC8965A), white, white,
           Color::Hex(0x2A1E1A)};
      l.earType = E::Folded;
      l.tailType = T::Up;
      l.size = 0.8f;
      // headSize multiplies with size, so the head ends at 0.8 * 1.12 = 0.896 while the body
      // shrinks to 0.8.
      l.headSize = 1.12f;
      l.snout = 1.15f;
      break;
    case 4:  // Retriever: big and golden with long soft ears and a feathered tail
      l = {"Retriever", "_Retriever", true, Color::Hex(0xE0AE5C), Color::Hex(0xF0CC8A), Color::Hex(0xEBC07A),
           Color::Hex(0xCF9644), Color::Hex(0xE0AE5C), Color::Hex(0xE0AE5C), brown};
      l.earType = E::Long;
      l.tailType = T::Long;
      l.size = 1.15f;
      l.snout = 1.2f;
      break;
    case 5:  // Husky: grey and white, blue eyes, pricked ears, curled tail
      l = {"Husky", "_Husky", true, Color::Hex(0x7F8A96), white, white, Color::Hex(0x5E6873), Color::Hex(0x7F8A96),
           white, Color::Hex(0x54A0FF)};
      l.earType = E::Upright;
      l.tailType = T::Curl;
      l.size = 1.08f;
      break;
    case 6:  // Shepherd: tan with a black saddle and muzzle, big ears, bushy low tail
      l = {"Shepherd", "_Shepherd", true, Color::Hex(0xC68A4A), Color::Hex(0xD9A56B), Color::Hex(0x2B2420),
           Color::Hex(0x2B2420), Color::Hex(0x3A2F28), Color::Hex(0xC68A4A), brown};
      // The other breeds leave the saddle's alpha at 0, which makes BuildDogModel skip the patch.
      l.saddle = Color::Hex(0x2B2420);
      l.earType = E::Upright;
      l.tailType = T::Bushy;
      l.size = 1.12f;
      l.snout = 1.2f;
      break;
    case 7:  // Doberman: black and rust, long legs, pointed ears, stub tail
      l = {"Doberman", "_Doberman", true, Color::Hex(0x26262B), Color::Hex(0xA0522D), Color::Hex(0xA0522D),
           Color::Hex(0x26262B), Color::Hex(0x26262B), Color::Hex(0x8A4526), brown};
      l.earType = E::Upright;
      l.tailType = T::Stub;
      l.legLength = 1.3f;
      l.size = 1.1f;
      l.snout = 1.3f;
      l.headSize = 0.95f;
      break;
  }
  return l;
}

}  // namespace content
