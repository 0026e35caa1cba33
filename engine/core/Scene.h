#pragma once
// A Scene owns its GameObjects, in creation order. Besides the active scene there is the kept
// scene (objects moved there by DontDestroyOnLoad) and the asset store, which holds prefab
// templates: its objects get no lifecycle calls and no find sees them.

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
 public:
  enum class Kind { Normal, Kept, Assets };
  Scene(std::string name, Kind kind);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  Kind kind() const { return kind_; }
  bool IsAssets() const { return kind_ == Kind::Assets; }
  // Objects without a parent, in creation order.
  std::vector<GameObject*> GetRootGameObjects() const;
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

 private:
  friend class World;
  friend class GameObject;
  friend class Transform;
  std::string name_;
  Kind kind_;
  std::vector<std::unique_ptr<GameObject>> objects_;
};

}  // namespace engine
