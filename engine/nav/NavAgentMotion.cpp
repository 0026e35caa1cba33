/*
 * Plans a path with Detour and walks it a frame at a time. A mesh must be set first, then Warp
 * puts the agent on it, and after that SetDestination can plan. The corridor holds the polygons
 * still to cross and has to move in step with position_. Update picks a speed, spends the frame's
 * distance corner by corner, then measures the remaining distance, which sets the braking speed of
 * the next call.
 */
#include "engine/nav/NavAgentMotion.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Limits both the polygons of a path and the points of its straight line.
constexpr int kMaxPath = 256;
constexpr int kMaxCorners = 4;
}  // namespace

NavAgentMotion::NavAgentMotion() : corridor_(std::make_unique<dtPathCorridor>()) { corridor_->init(kMaxPath); }

NavAgentMotion::~NavAgentMotion() = default;

void NavAgentMotion::SetMesh(std::shared_ptr<const NavMeshData> mesh) {
  mesh_ = std::move(mesh);
  // The corridor still refers to polygons of the former mesh, so the agent counts as off the mesh
  // until the next Warp.
  onMesh_ = false;
  hasPath_ = false;
  arrived_ = false;
  velocity_ = Vector3(0);
}

bool NavAgentMotion::Warp(const Vector3& p) {
  hasPath_ = false;
  arrived_ = false;
  velocity_ = Vector3(0);
  onMesh_ = false;
  if (!mesh_) return false;
  const float half[3] = {NavMeshData::kProjectHalfExtent, NavMeshData::kProjectHalfExtent,
                         NavMeshData::kProjectHalfExtent};
  dtPolyRef ref = 0;
  float nearest[3];
  // The search can succeed yet find nothing, leaving ref at 0, so both are checked.
  if (dtStatusFailed(mesh_->query()->findNearestPoly(&p.x, half, mesh_->filter(), &ref, nearest)) || !ref) return false;
  corridor_->reset(ref, nearest);
  position_ = Vector3(nearest[0], nearest[1], nearest[2]);
  onMesh_ = true;
  return true;
}

bool NavAgentMotion::SetDestination(const Vector3& target) {
  if (!mesh_ || !onMesh_) return false;
  dtNavMeshQuery* q = mesh_->query();
  const float half[3] = {NavMeshData::kDestinationHalfWidth, NavMeshData::kDestinationHalfHeight,
                         NavMeshData::kDestinationHalfWidth};
  dtPolyRef endRef = 0;
  float end[3];
  if (dtStatusFailed(q->findNearestPoly(&target.x, half, mesh_->filter(), &endRef, end)) || !endRef) return false;
  dtPolyRef path[kMaxPath];
  int npath = 0;
  dtStatus status =
      q->findPath(corridor_->getFirstPoly(), endRef, &position_.x, end, mesh_->filter(), path, &npath, kMaxPath);
  if (dtStatusFailed(status) || npath == 0) return false;
  // Unreachable: go to the reachable point nearest to the target.
  if (path[npath - 1] != endRef) q->closestPointOnPoly(path[npath - 1], end, end, nullptr);
  // A failure before this point leaves the former path in force. The corridor and destination_
  // must be set before PathLength, which reads both. velocity_ is kept, so an agent under way does
  // not restart from rest.
  corridor_->setCorridor(end, path, npath);
  destination_ = Vector3(end[0], end[1], end[2]);
  hasPath_ = true;
  arrived_ = false;
  remaining_ = PathLength();
  // Already close enough: the agent arrives without moving and keeps the real distance, such as
  // 1.5 with a stopping distance of 2.
  if (remaining_ <= std::max(stoppingDistance, 0.0f) + 1e-5f) {
    arrived_ = true;
    remaining_ = remaining_ <= 1e-5f ? 0.0f : remaining_;
  }
  return true;
}

void NavAgentMotion::ResetPath() {
  hasPath_ = false;
  arrived_ = false;
  velocity_ = Vector3(0);
}

float NavAgentMotion::PathLength() const {
  float straight[kMaxPath * 3];
  int n = 0;
  mesh_->query()->findStraightPath(&position_.x, &destination_.x, corridor_->getPath(), corridor_->getPathCount(),
                                   straight, nullptr, nullptr, &n, kMaxPath);
  float length = 0;
  Vector3 from = position_;
  for (int i = 0; i < n; ++i) {
    Vector3 p(straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]);
    length += Distance(from, p);
    from = p;
  }
  return length;
}

void NavAgentMotion::Update(float dt) {
  if (!mesh_ || !onMesh_ || !hasPath_ || arrived_ || isStopped || dt <= 0) {
    // The speed is carried in velocity_, so clearing it makes the agent start again from rest.
    velocity_ = Vector3(0);
    return;
  }
  dtNavMeshQuery* q = mesh_->query();
  const float stop = std::max(stoppingDistance, 0.0f);
  float target = std::max(speed, 0.0f);
  // Caps the speed at what the agent can still brake from in the distance left: with acceleration
  // 8 and 0.25 units to go, sqrt(2 * 8 * 0.25) = 2.
  if (autoBraking && acceleration > 0)
    target = std::min(target, std::sqrt(2 * acceleration * std::max(0.0f, remaining_ - stop)));
  float current = Magnitude(velocity_);
  const float change = std::max(acceleration, 0.0f) * dt;
  current = current < target ? std::min(target, current + change) : std::max(target, current - change);

  float step = current * dt;
  Vector3 direction(0);
  // One frame may pass several corners, the distance to each being taken off step. The guard ends
  // this after 8 turns and drops what is left of the step.
  for (int guard = 0; guard < 8 && step > 0 && !arrived_; ++guard) {
    float corners[kMaxCorners * 3];
    unsigned char flags[kMaxCorners];
    dtPolyRef polys[kMaxCorners];
    int n = corridor_->findCorners(corners, flags, polys, kMaxCorners, q, mesh_->filter());
    if (n == 0) {  // within Detour's corner tolerance of the end
      corridor_->movePosition(&destination_.x, q, mesh_->filter());
      position_ = destination_;
      arrived_ = true;
      break;
    }
    Vector3 next(corners[0], corners[1], corners[2]);
    const bool isEnd = (flags[0] & DT_STRAIGHTPATH_END) != 0;
    float d = Distance(position_, next);
    // On top of the corner the last direction is kept, which avoids dividing by zero.
    if (d > 1e-6f) direction = (next - position_) / d;
    Vector3 goal = d <= step ? next : position_ + direction * step;
    corridor_->movePosition(&goal.x, q, mesh_->filter());
    // The corridor keeps the move on the mesh, so the point reached is read back instead of
    // trusting goal.
    const float* p = corridor_->getPos();
    position_ = Vector3(p[0], p[1], p[2]);
    if (d <= step) {
      step -= d;
      if (isEnd) {
        position_ = destination_;
        arrived_ = true;
      }
    } else {
      step = 0;
    }
  }
  remaining_ = arrived_ ? 0.0f : PathLength();
  // remaining_ keeps its measured value here, while reaching the exact end sets it to 0.
  if (!arrived_ && stop > 0 && remaining_ <= stop) arrived_ = true;
  velocity_ = arrived_ ? Vector3(0) : direction * current;

  Vector3 flat(velocity_.x, 0, velocity_.z);
  // Height is left out so that slopes do not tilt the agent, and a near-zero velocity is skipped
  // as it gives no direction to face. At 120 degrees a second and dt 0.1 the turn is at most 12
  // degrees.
  if (glm::dot(flat, flat) > 1e-8f)
    rotation_ = RotateTowards(rotation_, LookRotation(flat), std::max(angularSpeed, 0.0f) * dt);
}

}  // namespace engine
