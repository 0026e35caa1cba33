#pragma once
// Plain values shared by the physics world and its components: force modes, frozen axes,
// material combination, collider shapes, ray hits and contact events.
//
// Semantics (see DESIGN.md):
// - Fixed steps are 0.02 s; gravity is (0, -9.81, 0).
// - AddForce acts over the next physics step only (dv = F * 0.02 / m for ForceMode::Force) and
//   waits when a frame runs no step. Turning a body kinematic zeroes its velocity.
// - Rays hit trigger colliders and never a collider that contains their origin; the default
//   mask is every layer but "Ignore Raycast".
// - Collision calls need at least one non-kinematic body; trigger calls need at least one body
//   of either kind.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class ForceMode {
  Force,           // dv = F * dt / m
  Acceleration,    // dv = F * dt
  Impulse,         // dv = F / m
  VelocityChange,  // dv = F
};

// Frozen axes of a body, as bit flags (world axes).
enum RigidbodyConstraints : uint32_t {
  RigidbodyConstraintsNone = 0,
  FreezePositionX = 1u << 1,
  FreezePositionY = 1u << 2,
  FreezePositionZ = 1u << 3,
  FreezeRotationX = 1u << 4,
  FreezeRotationY = 1u << 5,
  FreezeRotationZ = 1u << 6,
  FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
  FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
  FreezeAll = FreezePosition | FreezeRotation,
};

// How two materials' friction or bounciness combine. When the two differ, the later one in
// this list wins.
enum class PhysicMaterialCombine { Average, Minimum, Multiply, Maximum };

// Friction and bounciness of a surface. The defaults are those of a collider without a material.
struct PhysicMaterialValues {
  float dynamicFriction = 0.6f;
  float staticFriction = 0.6f;
  float bounciness = 0.0f;
  PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
  PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;

  static float Combine(float a, PhysicMaterialCombine ma, float b, PhysicMaterialCombine mb);
};

// Triangles for mesh colliders and for the navigation bake: three indices per triangle.
struct TriangleMesh {
  std::vector<Vector3> vertices;
  std::vector<uint32_t> indices;
};

// A collider's shape in its object's space, before the object's scale.
struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule, Mesh };
  Kind kind = Kind::Box;
  Vector3 center{0, 0, 0};  // box, sphere, capsule
  Vector3 size{1, 1, 1};    // box
  float radius = 0.5f;      // sphere, capsule
  float height = 2.0f;      // capsule: the whole length, caps included
  int direction = 1;        // capsule axis: 0 x, 1 y, 2 z
  std::shared_ptr<const TriangleMesh> mesh;  // mesh

  static ColliderShape Box(const Vector3& size, const Vector3& center = Vector3(0));
  static ColliderShape Sphere(float radius, const Vector3& center = Vector3(0));
  static ColliderShape Capsule(float radius, float height, int direction = 1, const Vector3& center = Vector3(0));
  static ColliderShape Mesh(std::shared_ptr<const TriangleMesh> mesh);
};

// One hit of a ray in the physics world. `collider` is the world's collider id.
struct PhysicsRayHit {
  int collider = -1;
  Vector3 point{0};
  Vector3 normal{0};
  float distance = 0;
};

// A point where two colliders touch; the normal points from B toward A.
struct PhysicsContactPoint {
  Vector3 point{0};
  Vector3 normal{0};
  float separation = 0;
};

// A change in a touching pair, found by a step.
struct PhysicsContactEvent {
  enum class Phase { Enter, Stay, Exit };
  Phase phase = Phase::Enter;
  bool trigger = false;  // a trigger pair (no contacts reported)
  int colliderA = -1, colliderB = -1;
  // The velocity of B's body minus A's, at the start of the step that found the change.
  Vector3 relativeVelocity{0};
  std::vector<PhysicsContactPoint> contacts;
};

struct BodySettings {
  float mass = 1;
  float drag = 0;
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool isKinematic = false;
  uint32_t constraints = RigidbodyConstraintsNone;
};

struct ColliderSettings {
  ColliderShape shape;
  bool isTrigger = false;
  int layer = 0;
  PhysicMaterialValues material;
};

}  // namespace engine
