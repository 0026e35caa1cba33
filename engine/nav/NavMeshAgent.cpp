/*
 * Keeps a walking simulation, motion_, and the object's transform in step. Settings are stored
 * here and copied into motion_ before it plans or moves; NavMeshSystem calls Advance, and
 * WritePose carries the result back to the transform. version_ and written_ hold the last
 * transform state the agent has accounted for, so a mismatch means other code touched the object
 * and it may have to be placed on a mesh again. OnEnable must have registered the agent before it
 * accepts a destination.
 */
#include "engine/nav/NavMeshAgent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/nav/NavAgentMotion.h"
#include "engine/nav/NavMeshSystem.h"

namespace engine {

NavMeshAgent::NavMeshAgent() : motion_(std::make_unique<NavAgentMotion>()) {}

// registered_ starts false even when the source is registered, so the copy joins NavMeshSystem
// only through its own OnEnable.
NavMeshAgent::NavMeshAgent(const NavMeshAgent& other)
    : Behaviour(other),
      speed_(other.speed_),
      acceleration_(other.acceleration_),
      angularSpeed_(other.angularSpeed_),
      stoppingDistance_(other.stoppingDistance_),
      baseOffset_(other.baseOffset_),
      autoBraking_(other.autoBraking_),
      isStopped_(other.isStopped_),
      motion_(std::make_unique<NavAgentMotion>()) {}

NavMeshAgent::~NavMeshAgent() {
  if (registered_)
    if (NavMeshSystem* s = NavMeshSystem::Find()) s->RemoveAgent(this);
}

void NavMeshAgent::SetSpeed(float speed) { speed_ = speed; }
void NavMeshAgent::SetAcceleration(float acceleration) { acceleration_ = acceleration; }
void NavMeshAgent::SetAngularSpeed(float degreesPerSecond) { angularSpeed_ = degreesPerSecond; }
void NavMeshAgent::SetStoppingDistance(float distance) { stoppingDistance_ = distance; }
void NavMeshAgent::SetAutoBraking(bool on) { autoBraking_ = on; }

void NavMeshAgent::SetIsStopped(bool stopped) {
  if (!Active()) return;
  isStopped_ = stopped;
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
  if (!Active()) {
    Log::Warning(Cat("SetDestination: the navigation agent of '", name(), "' is not enabled"));
    return false;
  }
  // A changed version or a missing mesh means the simulated position may be stale. Placing first
  // makes the path start where the object is now.
  if (transform()->version() != version_ || !motion_->isOnNavMesh()) Place(true);
  if (!motion_->isOnNavMesh()) {
    Log::Warning(Cat("SetDestination: the navigation agent of '", name(), "' is not on a navigation mesh"));
    return false;
  }
  // Advance copies this too, but only later; a distance set just before this call has to count
  // now.
  motion_->stoppingDistance = stoppingDistance_;
  if (!motion_->SetDestination(target)) {
    Log::Warning(Cat("SetDestination: no navigation mesh near (", target.x, ", ", target.y, ", ", target.z, ")"));
    return false;
  }
  destination_ = motion_->destination();
  return true;
}

float NavMeshAgent::remainingDistance() const { return Active() ? motion_->remainingDistance() : 0.0f; }

Vector3 NavMeshAgent::velocity() const { return Active() && !isStopped_ ? motion_->velocity() : Vector3(0); }

bool NavMeshAgent::hasPath() const { return Active() && motion_->hasPath(); }

bool NavMeshAgent::isOnNavMesh() const { return Active() && motion_->isOnNavMesh(); }

bool NavMeshAgent::Warp(const Vector3& position) {
  if (!Active()) {
    transform()->SetPosition(position);
    return false;
  }
  transform()->SetPosition(position);
  Place(false);
  return motion_->isOnNavMesh();
}

void NavMeshAgent::ResetPath() { motion_->ResetPath(); }

void NavMeshAgent::OnEnable() {
  NavMeshSystem::Get().AddAgent(this);
  registered_ = true;
  Place(false);
}

void NavMeshAgent::OnDisable() {
  if (NavMeshSystem* s = NavMeshSystem::Find()) s->RemoveAgent(this);
  registered_ = false;
  motion_->SetMesh(nullptr);
}

void NavMeshAgent::OnDestroy() {
  if (!registered_) return;
  if (NavMeshSystem* s = NavMeshSystem::Find()) s->RemoveAgent(this);
  registered_ = false;
}

// Takes baseOffset_ off before looking for a mesh, and WritePose adds it back: with an offset of
// 0.5, an object at y 1.5 is looked up at y 1.0.
void NavMeshAgent::Place(bool keepDestination) {
  Transform* t = transform();
  const Vector3 p = t->position() - Vector3(0, baseOffset_, 0);
  // Read before the mesh change and the warp below, which can end the walk.
  const bool hadPath = motion_->hasPath() && !motion_->arrived();
  NavMeshSystem& system = NavMeshSystem::Get();
  // Noted even if placing fails, so that Advance tries again only once the mesh list has changed,
  // not each frame.
  triedMeshes_ = system.meshesVersion();
  std::shared_ptr<NavMeshData> mesh = system.MeshAt(p);
  if (mesh != motion_->mesh()) motion_->SetMesh(mesh);
  if (!mesh || !motion_->Warp(p)) {
    // Off the mesh the object stays where it is. Recording its state keeps Advance from taking the
    // same position for a new move.
    version_ = t->version();
    written_ = t->position();
    return;
  }
  if (keepDestination && hadPath) {
    motion_->stoppingDistance = stoppingDistance_;
    motion_->SetDestination(destination_);
  }
  WritePose(false);
}

void NavMeshAgent::WritePose(bool withRotation) {
  Transform* t = transform();
  t->SetPosition(motion_->position() + Vector3(0, baseOffset_, 0));
  if (withRotation) t->SetRotation(motion_->rotation());
  // Read after both writes; otherwise the agent's own write would look like a move by other code.
  version_ = t->version();
  written_ = t->position();
}

void NavMeshAgent::Advance(float dt) {
  Transform* t = transform();
  // A turn can change the version too, so the distance decides: a shift of 0.00005 only updates
  // version_, one of 0.01 places the agent again.
  if (t->version() != version_) {
    // Moved by code: warp there. A turn alone changes nothing for the agent.
    if (Distance(t->position(), written_) > 1e-4f) Place(true);
    else version_ = t->version();
  } else if (!motion_->isOnNavMesh() && triedMeshes_ != NavMeshSystem::Get().meshesVersion()) {
    Place(true);
  }
  motion_->speed = speed_;
  motion_->acceleration = acceleration_;
  motion_->angularSpeed = angularSpeed_;
  motion_->stoppingDistance = stoppingDistance_;
  motion_->autoBraking = autoBraking_;
  motion_->isStopped = isStopped_;
  if (!motion_->isOnNavMesh() || !motion_->hasPath() || motion_->arrived()) return;
  if (isStopped_) {
    motion_->Update(dt);  // halts: the walk resumes from rest
    return;
  }
  // Starts from the object's present rotation, so a turn made by other code is continued rather
  // than undone.
  motion_->SetRotation(t->rotation());
  const Quaternion before = motion_->rotation();
  motion_->Update(dt);
  WritePose(motion_->rotation() != before);
}

}  // namespace engine
