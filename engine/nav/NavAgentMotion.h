#pragma once
// How a navigation agent moves on a baked mesh, without any game object: the path, its remaining
// distance, acceleration and braking, turning, stopping and warping. NavMeshAgent wraps it.
//
// - The path is planned inside SetDestination, so the remaining distance is known at once.
// - The destination is projected on the mesh (searched 4 units around it and 8 up and down; when
//   unreachable, moved to the nearest point the agent can reach); the agent ends exactly there,
//   at the mesh's height.
// - isStopped halts the agent at once and keeps its path; clearing it goes on from rest.
// - While moving, the rotation turns toward the velocity by at most angularSpeed degrees per
//   second; otherwise it is left alone.

#include <memory>

#include "engine/core/Math.h"
#include "engine/nav/NavMeshData.h"

class dtPathCorridor;

namespace engine {

class NavAgentMotion {
 public:
  NavAgentMotion();
  ~NavAgentMotion();
  NavAgentMotion(const NavAgentMotion&) = delete;
  NavAgentMotion& operator=(const NavAgentMotion&) = delete;

  float speed = 3.5f;
  float acceleration = 8.0f;
  float angularSpeed = 120.0f;  // degrees per second
  float stoppingDistance = 0.0f;
  bool autoBraking = true;
  bool isStopped = false;

  void SetMesh(std::shared_ptr<const NavMeshData> mesh);
  const std::shared_ptr<const NavMeshData>& mesh() const { return mesh_; }

  // Places the agent on the mesh point nearest to p and drops its path; false when p is not
  // near the mesh (the agent is then off the mesh and refuses destinations).
  bool Warp(const Vector3& p);
  // Plans the path at once; false when the agent or the target is off the mesh.
  bool SetDestination(const Vector3& target);
  void ResetPath();
  // Moves the agent along its path for dt seconds.
  void Update(float dt);

  bool isOnNavMesh() const { return onMesh_; }
  bool hasPath() const { return hasPath_; }
  // True once the agent has reached its destination (or come within the stopping distance).
  bool arrived() const { return arrived_; }
  Vector3 position() const { return position_; }
  Vector3 velocity() const { return velocity_; }
  Vector3 destination() const { return destination_; }
  // Length of the path still to walk; 0 without a path.
  float remainingDistance() const { return hasPath_ ? remaining_ : 0.0f; }
  Quaternion rotation() const { return rotation_; }
  void SetRotation(const Quaternion& q) { rotation_ = q; }

 private:
  float PathLength() const;

  std::shared_ptr<const NavMeshData> mesh_;
  std::unique_ptr<dtPathCorridor> corridor_;
  Vector3 position_{0}, velocity_{0}, destination_{0};
  Quaternion rotation_{1, 0, 0, 0};
  float remaining_ = 0;
  bool onMesh_ = false, hasPath_ = false, arrived_ = false;
};

}  // namespace engine
