#pragma once
// How a room applier shows one item of a furnishing group. An object group is one scene object
// per item: item n is shown and every other one hidden. A texture group is one texture per item
// and the renderers of the surface it covers (walls, floor): item n becomes the main texture of
// each renderer's first own material, and further materials keep theirs.
//
// An item that the scene has no object or texture for is logged, and the group is left as it
// was, so a table longer than its scene never blanks a room. Unset renderers are skipped.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

class FurnishGroup {
 public:
  using Objects = std::vector<engine::Ref<engine::GameObject>>;
  using Textures = std::vector<std::shared_ptr<engine::Texture>>;
  using Renderers = std::vector<engine::Ref<engine::MeshRenderer>>;

  // `room` and `group` (0-based) name the group in the log line.
  static void ShowObject(std::string_view room, int group, const Objects& objects, int n);
  static void ShowTexture(std::string_view room, int group, const Textures& textures, const Renderers& renderers,
                          int n);
  // Shows or hides the objects that are set.
  static void SetShown(std::initializer_list<const engine::Ref<engine::GameObject>*> objects, bool shown);
  // One of the set objects is shown.
  static bool AnyShown(std::initializer_list<const engine::Ref<engine::GameObject>*> objects);
  // The active scene's object of that name, inactive ones included, or nullptr: the toys that
  // the room's furnishing hides while the shop is open are found this way once the room stands.
  static engine::GameObject* FindInRoom(std::string_view name);
};
