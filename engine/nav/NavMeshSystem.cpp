/*
 * Holds the meshes in use and the registered agents, and moves the agents after the frame's
 * updates. meshesVersion_ grows with each change of the mesh list, which tells agents without a
 * mesh when looking for one again is worthwhile.
 */
#include "engine/nav/NavMeshSystem.h"

#include <algorithm>

#include "engine/nav/NavAgentMotion.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/time/Time.h"

namespace engine {

NavMeshSystem& NavMeshSystem::Get() { return World::Get().GetSystem<NavMeshSystem>(); }

NavMeshSystem* NavMeshSystem::Find() {
  World* w = World::Current();
  return w ? w->FindSystem<NavMeshSystem>() : nullptr;
}

void NavMeshSystem::AfterUpdate() {
  if (agents_.empty()) return;
  const float dt = Time::deltaTime();
  // Agents may be enabled or disabled by what another agent's move sets off: walk a snapshot.
  const std::vector<NavMeshAgent*> agents = agents_;
  for (NavMeshAgent* a : agents) {
    // Compares the address only, before anything is read through it: an agent destroyed during
    // this loop has left agents_ but is still in the snapshot.
    if (std::find(agents_.begin(), agents_.end(), a) == agents_.end()) continue;
    if (a->isActiveAndEnabled()) a->Advance(dt);
  }
}

void NavMeshSystem::AddMesh(const std::shared_ptr<NavMeshData>& mesh) {
  if (!mesh || std::find(meshes_.begin(), meshes_.end(), mesh) != meshes_.end()) return;
  meshes_.push_back(mesh);
  ++meshesVersion_;
}

void NavMeshSystem::RemoveMesh(const std::shared_ptr<NavMeshData>& mesh) {
  auto it = std::find(meshes_.begin(), meshes_.end(), mesh);
  if (it == meshes_.end()) return;
  meshes_.erase(it);
  ++meshesVersion_;
  // Agents on the removed mesh let go of it at once. The new version makes them look for another
  // in their next Advance.
  for (NavMeshAgent* a : agents_)
    if (a->motion_->mesh() == mesh) a->motion_->SetMesh(nullptr);
}

std::shared_ptr<NavMeshData> NavMeshSystem::MeshAt(const Vector3& p) const {
  std::shared_ptr<NavMeshData> best;
  float bestDistance = Mathf::Infinity;
  for (const auto& m : meshes_) {
    // A cheap test on the bounding box that spares distant meshes the polygon search.
    if (m->DistanceToBounds(p) > NavMeshData::kProjectHalfExtent) continue;
    Vector3 on;
    if (!m->SamplePosition(p, NavMeshData::kProjectHalfExtent, on)) continue;
    float d = Distance(p, on);
    // The nearest surface wins, 0.3 away before 1.2; on a tie the mesh added first stays.
    if (d < bestDistance) {
      bestDistance = d;
      best = m;
    }
  }
  return best;
}

void NavMeshSystem::AddAgent(NavMeshAgent* agent) {
  // A second entry would move the agent twice a frame.
  if (std::find(agents_.begin(), agents_.end(), agent) == agents_.end()) agents_.push_back(agent);
}

void NavMeshSystem::RemoveAgent(NavMeshAgent* agent) { std::erase(agents_, agent); }

}  // namespace engine
