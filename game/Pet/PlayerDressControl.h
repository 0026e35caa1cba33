#pragma once
// Puts the saved dress on a breed model each time the model is enabled: the hat, the glasses,
// the skin (slot 0 of the body) and the eyes (slot 1 of the body, and the separate eye meshes).
// The dressing room writes the dress keys; this only reads them. An item whose path is the one
// last applied is left as it is, so re-enabling reloads only what changed.
//
// Saved keys, with their defaults: "PlayerHat" "" and "PlayerGlasses" "" (model paths without the
// breed suffix; empty for none), "PlayerSkin" "Skin/Skin_13", "PlayerEye" "Eye/Eye_2" (material
// paths).

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class MeshRenderer;
class SkinnedMeshRenderer;
}  // namespace engine

class PlayerDressControl : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> HatPoint;
  engine::Ref<engine::Transform> GlassesPoint;
  // Slot 0 is the skin, slot 1 the eyes. None on a model that keeps its own coat.
  engine::Ref<engine::SkinnedMeshRenderer> BodyRender;
  // Set when the model takes its eyes in the body's slot 1.
  engine::Ref<engine::SkinnedMeshRenderer> EyeRender;
  std::vector<engine::Ref<engine::MeshRenderer>> EyeMeshRender;
  // This breed's suffix of the hat and glasses models ("" for the default dog).
  std::string AddHat;
  std::string AddGlasses;
  // The paths last applied.
  std::string HatName;
  std::string GlassesName;
  std::string EyeName;
  std::string SkinName;

  void OnEnable() override;

  // Put on one item by its saved path.
  void InitHat(const std::string& path);
  void InitGlasses(const std::string& path);
  void InitBody(const std::string& path);
  void InitEye(const std::string& path);

  // Removes every item from `point`, then, unless `resource` is empty, puts a copy of the model
  // template at `resource` on it (at its origin, unit scale, unturned). A resource that names no
  // model leaves the point empty, with a log line from `who`. The new item, or none.
  static engine::GameObject* Replace(engine::Transform* point, const std::string& resource, const char* who);

 private:
  // A hat or glasses: the worn one goes; the one at path + suffix is put on the point.
  static void Wear(engine::Transform* point, const std::string& path, const std::string& suffix, std::string& last);
};
