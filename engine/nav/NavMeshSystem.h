#pragma once
// The navigation module's per-world work: the baked meshes of the enabled surfaces and the
// enabled agents, which advance after the frame's updates (before animators and tweens).

#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/nav/NavMeshData.h"

namespace engine {

class NavMeshAgent;

class NavMeshSystem : public System {
 public:
  static NavMeshSystem& Get();
  static NavMeshSystem* Find();

  int Order() const override { return -100; }
  void AfterUpdate() override;

  void AddMesh(const std::shared_ptr<NavMeshData>& mesh);
  void RemoveMesh(const std::shared_ptr<NavMeshData>& mesh);
  const std::vector<std::shared_ptr<NavMeshData>>& meshes() const { return meshes_; }
  // The mesh with a polygon nearest to p (within NavMeshData::kProjectHalfExtent), or null.
  std::shared_ptr<NavMeshData> MeshAt(const Vector3& p) const;
  // Counts changes of the mesh list, so that agents off every mesh try again.
  uint64_t meshesVersion() const { return meshesVersion_; }

  void AddAgent(NavMeshAgent* agent);
  void RemoveAgent(NavMeshAgent* agent);

 private:
  std::vector<std::shared_ptr<NavMeshData>> meshes_;
  std::vector<NavMeshAgent*> agents_;
  uint64_t meshesVersion_ = 1;
};

}  // namespace engine
