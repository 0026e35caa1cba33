#pragma once
// A navigation agent: it walks its object over the baked mesh toward a destination. See
// DESIGN.md:
// - The remaining distance is known as soon as the destination is set (the path is planned in
//   SetDestination).
// - Stopping halts it at once and keeps the destination; going resumes from rest.
// - It stops exactly at the destination projected on the mesh, its object at mesh height (plus
//   baseOffset). While moving it turns its object toward its velocity (120 degrees a second unless
//   set); while stopped it leaves the rotation alone.
// - A disabled agent (or one on an inactive object) refuses destinations with a warning, stores
//   speed and acceleration, ignores stop and go, and reads a remaining distance of 0.
// - Moving its object directly warps it there (projected on the mesh), keeping its destination.
// It advances after the frame's updates, by game time.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class NavAgentMotion;

class NavMeshAgent : public Behaviour {
 public:
  NavMeshAgent();
  NavMeshAgent(const NavMeshAgent& other);  // copies the settings, not the path
  ~NavMeshAgent() override;

  float speed() const { return speed_; }
  void SetSpeed(float speed);
  float acceleration() const { return acceleration_; }
  void SetAcceleration(float acceleration);
  float angularSpeed() const { return angularSpeed_; }
  void SetAngularSpeed(float degreesPerSecond);
  float stoppingDistance() const { return stoppingDistance_; }
  void SetStoppingDistance(float distance);
  bool autoBraking() const { return autoBraking_; }
  void SetAutoBraking(bool on);
  // Height of the object above the mesh.
  float baseOffset() const { return baseOffset_; }
  void SetBaseOffset(float offset) { baseOffset_ = offset; }

  bool isStopped() const { return isStopped_; }
  void SetIsStopped(bool stopped);

  bool SetDestination(const Vector3& target);
  // The destination projected on the mesh (the last one set while the agent was enabled).
  Vector3 destination() const { return destination_; }
  float remainingDistance() const;
  Vector3 velocity() const;
  bool hasPath() const;
  bool pathPending() const { return false; }  // paths are planned at once
  bool isOnNavMesh() const;
  // Puts the agent (and its object) at the mesh point nearest to p and drops its path.
  bool Warp(const Vector3& position);
  void ResetPath();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class NavMeshSystem;
  bool Active() const { return registered_; }
  void Place(bool keepDestination);
  void Advance(float dt);
  void WritePose(bool withRotation);

  float speed_ = 3.5f, acceleration_ = 8.0f, angularSpeed_ = 120.0f, stoppingDistance_ = 0.0f;
  float baseOffset_ = 0.0f;
  bool autoBraking_ = true, isStopped_ = false;
  Vector3 destination_{0};
  std::unique_ptr<NavAgentMotion> motion_;
  bool registered_ = false;
  uint64_t version_ = 0;        // the transform's version after the agent last wrote it
  Vector3 written_{0};          // the position it wrote
  uint64_t triedMeshes_ = 0;    // the mesh list it last tried to stand on
};

}  // namespace engine
