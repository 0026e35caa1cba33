#include "Pet/PlayerChangeSet.h"

#include <array>

#include "Utilities/SceneLinks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/storage/Prefs.h"

using engine::Log;

namespace {
constexpr const char* kDefaultDog = "Beige Skin";
constexpr std::array<const char*, 8> kBreeds = {"",        "Akita", "Corgi",    "Terrier",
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
  if (SceneType == PetControl::SceneType::Dress) return;  // the dressing room spawns its own way
  ChangePlayerDogAll(name, skin);
}

int PlayerChangeSet::GetPlayerId(const std::string& dogName) {
  for (size_t i = 1; i < kBreeds.size(); ++i)
    if (dogName == kBreeds[i]) return static_cast<int>(i);
  return 0;
}

void PlayerChangeSet::ChangePlayerDogAll(const std::string& dogName, const std::string& /*path*/) {
  if (dogName == PlayerName) return;
  PlayerName = dogName;
  const int index = GetPlayerId(dogName);
  engine::GameObject* prefab =
      index < static_cast<int>(PlayerPrefabs.size()) ? PlayerPrefabs[static_cast<size_t>(index)].get() : nullptr;
  if (!prefab) {
    Log::Error(engine::Cat("[PlayerChangeSet] no model for breed ", index));
    return;
  }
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
  pet->CurrenScene = SceneType;
  if (auto* bubbles = SceneLinks::needBubbles.get()) {
    if (engine::Transform* head = model->transform()->Find("Object/Heard")) bubbles->SetHeadPosition(head);
  }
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
        Log::Warning("[PlayerChangeSet] the living room has no ball toy");
      }
      if (auto* guide = SceneLinks::dragGuide.get()) {
        guide->SetPlayer(model);
      } else {
        Log::Warning("[PlayerChangeSet] the living room has no drag hint");
      }
      break;
    case PetControl::SceneType::Kitchen:
    case PetControl::SceneType::BedRoom:
    case PetControl::SceneType::Dress: break;
  }
}
