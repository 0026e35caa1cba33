#pragma once
// The spawner of the pet: every scene that shows the pet holds one. At its creation it reads the
// saved breed and creates that breed's model, then wires the model to the scene by SceneType:
// the pet's scene kind, the need bubbles' head point, the start run and wandering floor with the
// navigation agent (living room, garden), the ball toy and the drag hint (living room), the
// frisbee (garden), the camera view's touch handler. So the pet exists, with PetControl::Instance
// set, before any first-frame call of the scene.
//
// The objects it wires publish themselves when they are created (SceneLinks), so a scene
// builder creates the spawner after them. In the dressing room the model stands under PlayerPos
// and the four dress collections are bound to its attach points (their first reactions are
// ReplacFurnitureReaction); a named breed hides the eye tab under UIRoot, since it keeps its own
// eyes.

#include <string>
#include <vector>

#include "Decoration/Furniture/Interaction/ReactionCollection.h"
#include "Pet/PetControl.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class PlayerChangeSet : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> PlayerPos;          // where the model stands
  engine::Ref<engine::Transform> PlayerStartTarget;  // the start run's target (living room, garden)
  engine::Ref<engine::Transform> Floor;              // the wandering floor (living room, garden)
  engine::Ref<engine::Transform> UIRoot;             // the dressing room's interface root
  // The breed models by index (see GetPlayerId): the templates of the eight breed prefabs.
  std::vector<engine::Ref<engine::GameObject>> PlayerPrefabs;
  // The dressing room's collections of the four dress kinds.
  engine::Ref<ReactionCollection> HatReaction;
  engine::Ref<ReactionCollection> GlassesReaction;
  engine::Ref<ReactionCollection> SkinReaction;
  engine::Ref<ReactionCollection> EyeReaction;
  // The breed last spawned.
  std::string PlayerName;
  PetControl::SceneType SceneType = PetControl::SceneType::InDoor;

  // Spawns the saved breed.
  void Awake() override;

  // The breed index: "Akita" 1, "Corgi" 2, "Terrier" 3, "Retriever" 4, "Husky" 5, "Shepherd" 6,
  // "Doberman" 7, letter case included; any other name is the default dog, 0.
  static int GetPlayerId(const std::string& dogName);
  // Spawns and wires the breed, unless it is the one last spawned. `path` is not used.
  void ChangePlayerDogAll(const std::string& dogName, const std::string& path);
  // The dressing room's spawn: the breed's model replaces the one under PlayerPos, the dress
  // collections are bound to it, and the default dog wears `furniture_material` as its skin.
  // `IsMark` is not used.
  void ChangePlayerDogDresss(const std::string& dogName, const std::string& furniture_material, bool IsMark);

  static inline const char* const kEyeTab = "Panel/FurnitureCollectionDressRoom/FunitureButton(Eye)";

  // The model last spawned.
  engine::GameObject* Player() const { return player_.get(); }

 private:
  engine::Ref<engine::GameObject> player_;
};
