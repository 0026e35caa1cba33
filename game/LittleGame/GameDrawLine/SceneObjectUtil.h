#pragma once

#include <string_view>

namespace engine {
class GameObject;
}

class SceneObjectUtil {
 public:
  // The first direct child of `theParent` with the tag; grandchildren are not searched.
  static engine::GameObject* FindChildByTag(engine::GameObject* theParent, std::string_view childTag);
};
