/*
 * Brings the saved breed's model into the scene and connects it to the objects that work with it.
 * Awake reads the saved breed and skin, then takes one of two paths. The dressing room swaps the
 * model on its stand, points the dress reactions at the new model's parts and puts on the saved
 * skin. The other scenes spawn a pet in the world, tell its PetControl the scene kind and hand it
 * to that scene's toys or touch handler. Both paths turn the breed name into an index that picks
 * the prefab.
 */
#include "Pet/PlayerChangeSet.h"

#include "Decoration/Furniture/ImmediateReactions/ReplacFurnitureReaction.h"
#include "Pet/PlayerDressPoint.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialRegistry.h"
#include "engine/render/SkinnedMeshRenderer.h"

#include <array>

#include "Utilities/SceneLinks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/storage/Prefs.h"

using engine::Log;

namespace {
constexpr const char* kDefaultDog = "Beige Skin";
// The position is the breed's index into PlayerPrefabs, so both lists must keep the same order.
// The names are also matched against the saved breed and build the dress suffix, so index 2 gives
// "_Corgi". Slot 0 stands for the default dog.
constexpr std::array<const char*, 8> kBreeds = {"",          "Akita", "Corgi",    "Terrier",
                                                "Retriever", "Husky", "Shepherd", "Doberman"};
}  // namespace

void PlayerChangeSet::Awake() {
  const std::string skin = engine::Prefs::GetString("PlayerSkin", "Skin/Skin_13");
  std::string name = engine::Prefs::GetString("PlayerSkinName", kDefaultDog);
  if (name.empty()) {
    // An empty name would leave the room without a dog.
    Log::Warning(engine::Cat("[PlayerChangeSet] the saved breed name is empty; the default dog \"", kDefaultDog,
                             "\" comes instead"));
    name = kDefaultDog;
  }
  if (SceneType == PetControl::SceneType::Dress) {
    ChangePlayerDogDresss(name, skin, false);
  } else {
    ChangePlayerDogAll(name, skin);
  }
}

namespace {

// The first reaction of a dress collection, which the spawner binds.
ReplacFurnitureReaction* FirstReplace(ReactionCollection* collection, const char* kind) {
  // Stays null when the collection is absent or empty, or its first reaction is of another type,
  // so callers must check the result.
  ReplacFurnitureReaction* reaction = nullptr;
  if (collection && !collection->reactions.empty())
    reaction = dynamic_cast<ReplacFurnitureReaction*>(collection->reactions[0].get());
  if (!reaction) Log::Warning(engine::Cat("[PlayerChangeSet] the dressing room has no ", kind, " reaction to bind"));
  return reaction;
}

// Fills the parent slots from 0 in the order given, growing the list when it is too short. Slots
// beyond the given points keep their old values, and a null point still takes its slot.
void Bind(ReplacFurnitureReaction* reaction, std::initializer_list<engine::GameObject*> points) {
  if (!reaction) return;
  size_t k = 0;
  for (engine::GameObject* point : points) {
    if (reaction->replacefurnitureparent.size() <= k) reaction->replacefurnitureparent.resize(k + 1);
    reaction->replacefurnitureparent[k++] = point;
  }
}

}  // namespace

void PlayerChangeSet::ChangePlayerDogDresss(const std::string& dogName, const std::string& furniture_material,
                                            bool /*IsMark*/) {
  const int index = GetPlayerId(dogName);
  engine::GameObject* prefab =
      index < static_cast<int>(PlayerPrefabs.size()) ? PlayerPrefabs[static_cast<size_t>(index)].get() : nullptr;
  if (!PlayerPos || !prefab) {
    Log::Error(engine::Cat("[PlayerChangeSet] the dressing room cannot show breed ", index));
    return;
  }
  // Loops over a copy, because unparenting a child changes the stand's own list.
  for (engine::Transform* child : std::vector<engine::Transform*>(PlayerPos->children())) {
    engine::Object::Destroy(child->gameObject());
    // Out of the stand at once, so that the new model is its only child from now on.
    child->SetParent(nullptr, false);
  }
  engine::GameObject* model = engine::Object::Instantiate(prefab, PlayerPos.get());
  if (!model) return;
  // Clears the local pose, so the model stands exactly on the stand whatever transform its prefab
  // carries.
  model->transform()->SetLocalPosition(engine::Vec3::zero);
  model->transform()->SetLocalRotation(engine::kIdentity);
  model->transform()->SetLocalScale(engine::Vec3::one);
  model->layer = PlayerPos->gameObject()->layer;
  player_ = model;
  PlayerName = dogName;
  PlayerDressPoint* points = model->GetComponent<PlayerDressPoint>();
  if (!points) {
    Log::Error("[PlayerChangeSet] the breed model has no dress points");
    return;
  }
  // Hat and glasses are kept in variables because they also receive the breed suffix at the end;
  // skin and eyes are only bound.
  ReplacFurnitureReaction* hat = FirstReplace(HatReaction.get(), "hat");
  ReplacFurnitureReaction* glasses = FirstReplace(GlassesReaction.get(), "glasses");
  Bind(hat, {points->HatCollect.get()});
  Bind(glasses, {points->GlassesCollect.get()});
  Bind(FirstReplace(SkinReaction.get(), "skin"), {points->SkinCollect.get()});
  Bind(FirstReplace(EyeReaction.get(), "eye"), {points->EyeCollect.get(), points->EyeCollect2.get()});

  engine::Transform* eyeTab = UIRoot ? UIRoot->Find(kEyeTab) : nullptr;
  if (!eyeTab) Log::Warning(engine::Cat("[PlayerChangeSet] the dressing room has no eye tab at ", kEyeTab));
  std::string suffix;
  // Other breeds lose the eye tab and get a suffix. The default dog keeps the tab and an empty
  // suffix, and only it wears the saved skin here.
  if (index != 0) {
    if (eyeTab) eyeTab->gameObject()->SetActive(false);
    suffix = std::string("_") + kBreeds[static_cast<size_t>(index)];
  } else {
    engine::GameObject* skin = points->SkinCollect.get();
    auto* body = skin ? skin->GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
    if (body && engine::MaterialRegistry::Has(furniture_material)) {
      // Changes slot 0 in a copy and sets the whole list back, so the body's other materials
      // survive. A PetSkinPart whose Source is this body picks up the new slot 0 in its next
      // LateUpdate.
      std::vector<std::shared_ptr<engine::Material>> list = body->sharedMaterials();
      if (list.empty()) list.resize(1);
      list[0] = engine::MaterialRegistry::Load(furniture_material);
      body->SetSharedMaterials(std::move(list));
    } else if (!body) {
      Log::Warning("[PlayerChangeSet] the default dog has no skinned body");
    } else {
      Log::Warning(engine::Cat("[PlayerChangeSet] no material at ", furniture_material));
    }
    if (eyeTab) eyeTab->gameObject()->SetActive(true);
  }
  // Written even when empty, so going from a Corgi back to the default dog clears "_Corgi".
  if (hat) hat->AddHat = suffix;
  if (glasses) glasses->AddGlasses = suffix;
}

// Needs an exact match: "Husky" gives 5. The default dog's name is not in the table, so it falls
// through to 0, as does an unknown name.
int PlayerChangeSet::GetPlayerId(const std::string& dogName) {
  for (size_t i = 1; i < kBreeds.size(); ++i)
    if (dogName == kBreeds[i]) return static_cast<int>(i);
  return 0;
}

void PlayerChangeSet::ChangePlayerDogAll(const std::string& dogName, const std::string& /*path*/) {
  // Asking again for the breed already shown does nothing, so no second pet is spawned.
  if (dogName == PlayerName) return;
  PlayerName = dogName;
  const int index = GetPlayerId(dogName);
  engine::GameObject* prefab =
      index < static_cast<int>(PlayerPrefabs.size()) ? PlayerPrefabs[static_cast<size_t>(index)].get() : nullptr;
  if (!prefab) {
    Log::Error(engine::Cat("[PlayerChangeSet] no model for breed ", index));
    return;
  }
  // The model takes the spawn point's world pose but is not parented to it; without a spawn point
  // it appears at the origin.
  const engine::Vector3 pos = PlayerPos ? PlayerPos->position() : engine::Vec3::zero;
  const engine::Quaternion rot = PlayerPos ? PlayerPos->rotation() : engine::kIdentity;
  engine::GameObject* model = engine::Object::Instantiate(prefab, pos, rot);
  if (!model) return;
  player_ = model;
  PetControl* pet = model->GetComponent<PetControl>();
  if (!pet) {
    Log::Error("[PlayerChangeSet] the breed model has no PetControl");
    return;
  }
  // Must be set before the pet's first frame, because its Start chooses between the start run and
  // the close-up by scene kind.
  pet->CurrenScene = SceneType;
  if (auto* bubbles = SceneLinks::needBubbles.get()) {
    if (engine::Transform* head = model->transform()->Find("Object/Heard")) bubbles->SetHeadPosition(head);
  }
  // Used only for the garden and the living room, where the pet walks on the navigation mesh. In
  // other scenes the agent stays as the model has it.
  auto enableAgent = [&] {
    if (engine::NavMeshAgent* agent = model->GetComponent<engine::NavMeshAgent>()) agent->SetEnabled(true);
  };
  switch (SceneType) {
    case PetControl::SceneType::AR:
      model->transform()->SetLocalScale({3, 3, 3});
      if (auto* touch = SceneLinks::petTouch.get()) {
        touch->SetPet(model);
      } else {
        Log::Warning("[PlayerChangeSet] the camera view has no touch handler for the pet");
      }
      break;
    case PetControl::SceneType::OutDoor:
      pet->PlayerStartTarget = PlayerStartTarget;
      pet->Floor = Floor;
      enableAgent();
      if (auto* frisbee = SceneLinks::frisbeeToy.get()) {
        frisbee->SetDogFrisbee(pet->Frisbee.get());
      } else {
        Log::Warning("[PlayerChangeSet] the garden has no frisbee toy");
      }
      break;
    case PetControl::SceneType::InDoor:
      pet->CurrenScene = PetControl::SceneType::InDoor;
      pet->PlayerStartTarget = PlayerStartTarget;
      pet->Floor = Floor;
      enableAgent();
      if (auto* ball = SceneLinks::ballToy.get()) {
        ball->SetHead(model->transform()->Find("Object/Heard"), model->transform()->Find("HeardPosition"));
      } else {
        // Put away until the ball offer is granted; the ball takes the head points as it comes out.
        Log::Info("[PlayerChangeSet] the living room has no ball toy out");
      }
      if (auto* guide = SceneLinks::dragGuide.get()) {
        guide->SetPlayer(model);
      } else {
        Log::Warning("[PlayerChangeSet] the living room has no drag hint");
      }
      break;
    // These need no more than the scene kind and the bubbles' head point set above.
    case PetControl::SceneType::Kitchen:
    case PetControl::SceneType::BedRoom:
    case PetControl::SceneType::Dress: break;
  }
}
