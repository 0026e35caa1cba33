#pragma once
// Prefabs are builders registered by resource path ("Prefabs/Ball"). Loading one builds its
// template once per run into the asset store (no lifecycle calls, invisible to finds);
// instantiating clones the template into the active scene.

#include <functional>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;

class PrefabRegistry {
 public:
  // The builder creates the template's objects with GameObject::Create and returns the root.
  using Builder = std::function<GameObject*()>;
  static void Register(const std::string& path, Builder builder);
  static bool Has(const std::string& path);
  static std::vector<std::string> Paths();
  static void Clear();
  // The template, or nullptr (with a warning) when no prefab has that path.
  static GameObject* Load(const std::string& path);
  static GameObject* Instantiate(const std::string& path, Transform* parent = nullptr);
};

}  // namespace engine
