/*
 * Collects the colliders of the marked objects, has them baked and offers the result to agents
 * through NavMeshSystem. The surface keeps the baked mesh in data_ while disabled, so enabling it
 * again only registers the mesh and needs no new bake.
 */
#include "engine/nav/NavMeshSurface.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMeshSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

namespace {

void AddColliders(NavMeshSource& source, GameObject* root, bool walkable) {
  for (Collider* c : root->GetComponentsInChildren<Collider>()) {
    // A trigger only senses what passes through it: it is neither ground nor in the way.
    if (!c->enabled() || c->isTrigger) continue;
    const Matrix4 toWorld = c->transform()->localToWorldMatrix();
    if (auto* box = dynamic_cast<BoxCollider*>(c)) {
      source.AddBox(box->center, box->size, toWorld, walkable);
    } else if (auto* sphere = dynamic_cast<SphereCollider*>(c)) {
      // Baked as the cube around the sphere: a radius of 0.5 gives sides of 1.
      source.AddBox(sphere->center, Vector3(sphere->radius * 2), toWorld, walkable);
    } else if (auto* capsule = dynamic_cast<CapsuleCollider*>(c)) {
      Vector3 size(capsule->radius * 2);
      // The direction is the index of the long axis, clamped so it cannot index outside the
      // vector. The length is at least the diameter: height 1 with radius 0.75 gives 1.5.
      size[std::clamp(capsule->direction, 0, 2)] = std::max(capsule->height, capsule->radius * 2);
      source.AddBox(capsule->center, size, toWorld, walkable);
    } else if (auto* mesh = dynamic_cast<MeshCollider*>(c)) {
      if (mesh->sharedMesh) source.AddMesh(*mesh->sharedMesh, toWorld, walkable);
    }
  }
}

}  // namespace

NavMeshSurface::NavMeshSurface(const NavMeshSurface& other)
    : Behaviour(other),
      walkableObjects(other.walkableObjects),
      obstacleObjects(other.obstacleObjects),
      settings(other.settings) {}

NavMeshSurface::~NavMeshSurface() {
  if (data_)
    if (NavMeshSystem* s = NavMeshSystem::Find()) s->RemoveMesh(data_);
}

bool NavMeshSurface::BuildNavMesh() {
  NavMeshSource source;
  // Empty references and inactive objects are passed over, so an object activated later counts
  // only after another bake.
  for (const Ref<GameObject>& go : walkableObjects)
    if (go && go->activeInHierarchy()) AddColliders(source, go.get(), true);
  for (const Ref<GameObject>& go : obstacleObjects)
    if (go && go->activeInHierarchy()) AddColliders(source, go.get(), false);
  std::shared_ptr<NavMeshData> baked = NavMeshBuilder::Build(source, settings);
  if (!baked) {
    Log::Warning(Cat("NavMeshSurface '", name(), "': nothing to walk on"));
    return false;
  }
  // Reached only after a successful bake; a failed one leaves the previous mesh in use.
  RemoveData();
  data_ = std::move(baked);
  // On a disabled surface or inactive object the mesh just waits in data_ until OnEnable registers
  // it.
  if (enabled() && gameObject()->activeInHierarchy()) NavMeshSystem::Get().AddMesh(data_);
  return true;
}

void NavMeshSurface::RemoveData() {
  if (!data_) return;
  // Comes before the reset, because the system finds the mesh by this pointer.
  if (NavMeshSystem* s = NavMeshSystem::Find()) s->RemoveMesh(data_);
  data_.reset();
}

void NavMeshSurface::OnEnable() {
  if (data_) NavMeshSystem::Get().AddMesh(data_);
}

void NavMeshSurface::OnDisable() {
  if (data_)
    if (NavMeshSystem* s = NavMeshSystem::Find()) s->RemoveMesh(data_);
}

}  // namespace engine
