#pragma once
// Bakes the navigation mesh of a room from the colliders of the objects its builder marks: the
// walkable ones (floors) and the obstacles (furniture, walls), with their children; trigger
// colliders are left out. Content calls
// BuildNavMesh after building the room; the mesh serves agents while the surface is enabled.

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/nav/NavMeshBuilder.h"

namespace engine {

class NavMeshSurface : public Behaviour {
 public:
  NavMeshSurface() = default;
  NavMeshSurface(const NavMeshSurface& other);  // copies the settings; the copy bakes its own
  ~NavMeshSurface() override;

  std::vector<Ref<GameObject>> walkableObjects;
  std::vector<Ref<GameObject>> obstacleObjects;
  NavMeshBuildSettings settings;

  // Bakes now from the enabled colliders on active objects, replacing this surface's mesh.
  // False (with a warning) when nothing walkable comes out.
  bool BuildNavMesh();
  void RemoveData();
  const std::shared_ptr<NavMeshData>& navMeshData() const { return data_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<NavMeshData> data_;
};

}  // namespace engine
