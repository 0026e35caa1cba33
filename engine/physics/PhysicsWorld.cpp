/*
 * Runs rigid-body simulation and ray queries on top of Bullet, with colliders and bodies addressed
 * by integer ids into two slot tables. A collider lives in Bullet either as its own collision
 * object or as a child of its body's compound shape, and changes of shape, trigger flag or owner
 * move it between these forms. Such a change takes the body out of the world, drops the old
 * object, builds the shape, calls Insert and then RebuildBody, in that order. Velocities and
 * forces queue up on the body until Step, which feeds them to Bullet, moves the attached objects
 * along and compares the new touching pairs with the last ones to produce events. Rays use
 * Bullet's broadphase to find candidates and then mostly closed-form tests.
 */
#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/physics/RayBox.h"

namespace engine {

namespace {

// Pairs closer than this count as touching (Bullet keeps points a little apart as well).
constexpr float kContactOffset = 0.01f;
// Upper limit for a box's collision margin; BuildShape goes below it for thin boxes, so that the
// margin never takes up the whole half-thickness.
constexpr float kBoxMargin = 0.04f;

// What a Bullet object stands for: userIndex is the kind, userIndex2 the id.
enum ObjectKind { kColliderObject = 1, kBodyObject = 2 };

btVector3 ToBt(const Vector3& v) { return btVector3(v.x, v.y, v.z); }
Vector3 FromBt(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
// The component order differs: Bullet's constructor takes x, y, z, w, while the engine's
// Quaternion takes w first. Swapping them compiles without complaint and gives wrong rotations.
btQuaternion ToBt(const Quaternion& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
Quaternion FromBt(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }
btTransform MakeTransform(const Vector3& p, const Quaternion& q) { return btTransform(ToBt(q), ToBt(p)); }

// Relies on the declaration order of the enum, so reordering PhysicMaterialCombine changes which
// mode wins.
float Priority(PhysicMaterialCombine m) { return static_cast<float>(static_cast<int>(m)); }

// ---- analytic ray tests in a shape's own space (origin outside the shape) ----

bool RaySphere(const Vector3& o, const Vector3& d, const Vector3& c, float r, float& t) {
  // Solves |o + d*t - c| = r for the nearer root; d must have unit length, because the quadratic's
  // leading term is taken as 1. From (0,0,-5) along +z to a unit sphere at the origin: b = -5, cc
  // = 24, disc = 1, so t = 5 - 1 = 4.
  Vector3 oc = o - c;
  float b = glm::dot(oc, d);
  float cc = glm::dot(oc, oc) - r * r;
  float disc = b * b - cc;
  if (disc < 0) return false;
  float s = -b - std::sqrt(disc);
  // A negative root means the sphere lies behind the origin, given that the origin is outside it.
  if (s < 0) return false;
  t = s;
  return true;
}

// Capsule along `axis` (unit) from -h to +h with radius r: the union of a cylinder and two
// spheres, so its first hit is the nearest first hit of the three.
bool RayCapsule(const Vector3& o, const Vector3& d, const Vector3& axis, float h, float r, float& t, Vector3& n) {
  // Infinity stands for "no hit yet", and each of the three parts may lower it.
  float best = Mathf::Infinity;
  const Vector3 p0 = -axis * h, p1 = axis * h;
  float s;
  if (RaySphere(o, d, p0, r, s)) best = std::min(best, s);
  if (RaySphere(o, d, p1, r, s)) best = std::min(best, s);
  // With h at 0 both end spheres coincide and there is no cylinder to test.
  if (h > 0) {
    Vector3 oa = o - p0;
    // These are products with the full axis vector from p0 to p1, of length 2h, so the quadratic
    // below is scaled by baba and needs no division until the end. For h = 1, r = 0.5, a y axis
    // and a ray from (3,0,0) along -x: a = 4, b = -12, c = 35, disc = 4, so tc = (12 - 2) / 4 =
    // 2.5.
    float baba = 4 * h * h, bard = glm::dot(axis * (2 * h), d), baoa = glm::dot(axis * (2 * h), oa);
    float rdoa = glm::dot(d, oa), oaoa = glm::dot(oa, oa);
    float a = baba - bard * bard;
    // When a is close to zero the ray runs parallel to the axis. From outside it can then only
    // enter through an end sphere, and dividing by a would blow up.
    if (a > 1e-9f) {
      float b = baba * rdoa - baoa * bard;
      float c = baba * oaoa - baoa * baoa - r * r * baba;
      float disc = b * b - a * c;
      if (disc >= 0) {
        float tc = (-b - std::sqrt(disc)) / a;
        float y = baoa + tc * bard;
        // y is the hit's place along the axis, scaled by its length: 0 at p0 and baba at p1. Hits
        // beyond either end belong to the infinite cylinder and not to the capsule.
        if (tc >= 0 && y > 0 && y < baba) best = std::min(best, tc);
      }
    }
  }
  if (best == Mathf::Infinity) return false;
  t = best;
  Vector3 p = o + d * t;
  // The normal points away from the nearest point of the inner segment, which is right for the
  // side and for both caps alike.
  float along = Mathf::Clamp(glm::dot(p, axis), -h, h);
  n = Normalized(p - axis * along);
  return true;
}

}  // namespace

float PhysicMaterialValues::Combine(float a, PhysicMaterialCombine ma, float b, PhysicMaterialCombine mb) {
  // The two sides may name different modes, and the higher-ranked one applies to both values.
  // Average with 0.6 against Multiply with 0.5 picks Multiply and gives 0.3.
  PhysicMaterialCombine m = Priority(ma) >= Priority(mb) ? ma : mb;
  switch (m) {
    case PhysicMaterialCombine::Average: return (a + b) * 0.5f;
    case PhysicMaterialCombine::Minimum: return std::min(a, b);
    case PhysicMaterialCombine::Multiply: return a * b;
    case PhysicMaterialCombine::Maximum: return std::max(a, b);
  }
  return (a + b) * 0.5f;
}

ColliderShape ColliderShape::Box(const Vector3& size, const Vector3& center) {
  ColliderShape s;
  s.kind = Kind::Box;
  s.size = size;
  s.center = center;
  return s;
}
ColliderShape ColliderShape::Sphere(float radius, const Vector3& center) {
  ColliderShape s;
  s.kind = Kind::Sphere;
  s.radius = radius;
  s.center = center;
  return s;
}
ColliderShape ColliderShape::Capsule(float radius, float height, int direction, const Vector3& center) {
  ColliderShape s;
  s.kind = Kind::Capsule;
  s.radius = radius;
  s.height = height;
  // An out-of-range direction is pulled to the nearest axis, so 5 becomes z.
  s.direction = std::clamp(direction, 0, 2);
  s.center = center;
  return s;
}
ColliderShape ColliderShape::Mesh(std::shared_ptr<const TriangleMesh> mesh) {
  ColliderShape s;
  s.kind = Kind::Mesh;
  s.mesh = std::move(mesh);
  return s;
}

// ---------------------------------------------------------------------------------------------

struct PhysicsWorld::Impl {
  // One slot of the collider table. The slot index is the public id, and a slot with `used` false
  // may still hold old values until AddCollider resets it.
  struct ColliderEntry {
    bool used = false;
    ColliderSettings settings;
    // Either -1 or the id of a body in use: RemoveBody resets it on the colliders it releases, and
    // ObjectTransform dereferences the body without a check.
    int body = -1;
    // The collider object's world pose as last given, and its place relative to its body.
    Vector3 position{0};
    Quaternion rotation{1, 0, 0, 0};
    Vector3 scale{1};
    // While attached, the collider's pose is the body's pose times `local`, and the position and
    // rotation above may lag behind it.
    btTransform local = btTransform::getIdentity();
    // The built shape, scaled, and where it sits in the object's space.
    std::unique_ptr<btCollisionShape> shape;
    // Bullet's triangle mesh shape keeps a pointer to this data, so it must stay alive while the
    // shape is in use.
    std::unique_ptr<btTriangleMesh> meshData;
    btTransform offset = btTransform::getIdentity();
    // Sizes after scaling, kept without the minimum that Bullet's shapes get, for the ray and
    // containment tests.
    Vector3 half{0};
    float radius = 0, halfHeight = 0;
    int axis = 1;
    // Its own Bullet object when it is static, a trigger or a mesh; otherwise a child of its
    // body's compound shape.
    std::unique_ptr<btCollisionObject> object;
    // Index in the body's compound, or -1 when the collider is not part of one. Insert clears it
    // and RebuildBody assigns it.
    int child = -1;
  };

  // One slot of the body table. `compound` holds plain pointers to shapes owned by the collider
  // entries, so a child shape must not be destroyed while the body is in the world.
  struct BodyEntry {
    bool used = false;
    BodySettings settings;
    std::unique_ptr<btRigidBody> rb;
    std::unique_ptr<btCompoundShape> compound;
    std::vector<int> colliders;  // attached, in attach order
    std::vector<int> children;   // compound child index -> collider
    // force and torque go to Bullet to be integrated over the step; dv and dw are velocity changes
    // added directly before it.
    Vector3 force{0}, torque{0}, dv{0}, dw{0};  // pending for the next step
    // A kinematic body moved since the last step, and where it was then.
    bool hasTarget = false;
    btTransform from = btTransform::getIdentity();
    // Velocity going into the last step, read when events compute their relative velocity, since
    // Bullet's own value has been changed by the solver by then.
    Vector3 startVelocity{0};
  };

  // A pair found touching, with a < b, so the same two colliders give the same entry whichever
  // order Bullet reports them in.
  struct Touch {
    int a, b;
    bool trigger;
    std::vector<PhysicsContactPoint> contacts;
  };

  // The world holds pointers to the four members before it, so they must be declared first to be
  // built before it and destroyed after it.
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  btEmptyShape emptyShape;

  struct PairFilter : btOverlapFilterCallback {
    Impl* impl = nullptr;
    // Bullet asks this when two bounding boxes start to overlap, not again while the pair exists.
    // A change in the answer therefore needs the object to be removed and added again.
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
      return impl->ObjectsMayPair(static_cast<const btCollisionObject*>(p0->m_clientObject),
                                  static_cast<const btCollisionObject*>(p1->m_clientObject));
    }
  } filter;

  std::vector<ColliderEntry> colliders;
  std::vector<BodyEntry> bodies;
  std::vector<int> freeColliders, freeBodies;
  std::unordered_map<uint64_t, Touch> touching;  // by pair key, from the last step
  // Keys of `touching` in the order they were found, so that exit events do not depend on the hash
  // map's order. Both containers must hold the same keys.
  std::vector<uint64_t> touchOrder;
  std::vector<PhysicsContactEvent> events;
  // Defaults returned by reference when a getter is given an unknown id.
  ColliderSettings noCollider;
  BodySettings noBody;

  Impl() {
    world.setGravity(btVector3(0, kGravity, 0));
    // Bullet then refreshes bounding boxes of active objects only. The pose setters call
    // updateSingleAabb themselves, so that a ray cast between steps already finds an object at its
    // new place.
    world.setForceUpdateAllAabbs(false);
    // Contacts closing more slowly than 2 units per second do not bounce, which lets bouncy
    // objects come to rest.
    world.getSolverInfo().m_restitutionVelocityThreshold = 2.0f;
    filter.impl = this;
    world.getPairCache()->setOverlapFilterCallback(&filter);
    // This hook is global to the Bullet library and not per world, so ContactAdded finds its Impl
    // through the objects' user pointer.
    gContactAddedCallback = &Impl::ContactAdded;
  }

  // Objects must leave the world by hand here: the tables are declared after `world` and are
  // destroyed before it, and the world's destructor still walks over the objects it holds.
  ~Impl() {
    for (auto& c : colliders)
      if (c.object) world.removeCollisionObject(c.object.get());
    for (auto& b : bodies)
      if (b.rb && b.rb->isInWorld()) world.removeRigidBody(b.rb.get());
  }

  // ---- lookup ----
  ColliderEntry* Collider(int id) {
    // Rejects -1, out-of-range and freed ids, so callers can pass an id straight in and test for
    // null. The returned pointer does not survive growth of the table.
    if (id < 0 || id >= static_cast<int>(colliders.size()) || !colliders[id].used) return nullptr;
    return &colliders[id];
  }
  const ColliderEntry* Collider(int id) const { return const_cast<Impl*>(this)->Collider(id); }
  BodyEntry* Body(int id) {
    if (id < 0 || id >= static_cast<int>(bodies.size()) || !bodies[id].used) return nullptr;
    return &bodies[id];
  }
  const BodyEntry* Body(int id) const { return const_cast<Impl*>(this)->Body(id); }

  // The collider a Bullet object's contact point or child stands for.
  int Resolve(const btCollisionObject* obj, int index) const {
    // A standalone object is one collider whatever the index says; for a mesh the index is a
    // triangle.
    if (obj->getUserIndex() == kColliderObject) return obj->getUserIndex2();
    if (obj->getUserIndex() == kBodyObject) {
      const BodyEntry* b = Body(obj->getUserIndex2());
      // For a body the index is the compound child. An index without a child gives -1, which the
      // lookups then turn into null.
      if (!b || index < 0 || index >= static_cast<int>(b->children.size())) return -1;
      return b->children[index];
    }
    return -1;
  }

  bool IsDynamicBody(int body) const {
    const BodyEntry* b = Body(body);
    return b && !b->settings.isKinematic;
  }

  // DESIGN.md's matrix: collisions need a non-kinematic body, triggers a body of either kind.
  bool CollidersMayPair(int a, int b) const {
    // Applied per contact in CollectPairs, after ObjectsMayPair has judged whole Bullet objects;
    // this one works on single colliders and also refuses unresolved ids.
    const ColliderEntry* ca = Collider(a);
    const ColliderEntry* cb = Collider(b);
    if (!ca || !cb || a == b) return false;
    // Colliders of one body never touch each other; the check for body >= 0 keeps two static
    // colliders, both -1, from counting as one body.
    if (ca->body >= 0 && ca->body == cb->body) return false;
    bool trigger = ca->settings.isTrigger || cb->settings.isTrigger;
    if (trigger) return ca->body >= 0 || cb->body >= 0;
    return DrivesContacts(*ca) || DrivesContacts(*cb);
  }

  // A collider moved by the simulation: on a dynamic body and part of its compound.
  bool DrivesContacts(const ColliderEntry& c) const { return c.child >= 0 && IsDynamicBody(c.body); }

  bool ObjectsMayPair(const btCollisionObject* o0, const btCollisionObject* o1) const {
    // Describes one Bullet object by its body, trigger flag and whether the solver moves it; it
    // returns false when the object can take no part in a pair.
    auto side = [this](const btCollisionObject* o, int& body, bool& trigger, bool& dynamic) {
      if (o->getUserIndex() == kBodyObject) {
        const BodyEntry* b = Body(o->getUserIndex2());
        // A body without compound children carries the empty shape, and its triggers and meshes
        // pair through their own objects.
        if (!b || b->children.empty()) return false;
        body = o->getUserIndex2();
        trigger = false;
        dynamic = !b->settings.isKinematic;
        return true;
      }
      const ColliderEntry* c = Collider(o->getUserIndex2());
      if (!c) return false;
      body = c->body;
      trigger = c->settings.isTrigger;
      dynamic = false;  // a standalone collider is never moved by the solver
      return true;
    };
    int b0 = -1, b1 = -1;
    bool t0, t1, d0, d1;
    if (!side(o0, b0, t0, d0) || !side(o1, b1, t1, d1)) return false;
    // A body's compound and its own standalone triggers overlap all the time and must not report
    // each other.
    if (b0 >= 0 && b0 == b1) return false;
    if (t0 || t1) return b0 >= 0 || b1 >= 0;
    return d0 || d1;
  }

  // Sets a new contact's friction and bounce from both colliders' materials, in place of the
  // object-wide values Bullet would combine. It runs for objects with CF_CUSTOM_MATERIAL_CALLBACK,
  // which Insert and ApplyBodySettings set.
  static bool ContactAdded(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                           const btCollisionObjectWrapper* w1, int, int i1) {
    auto* impl = static_cast<Impl*>(w0->getCollisionObject()->getUserPointer());
    if (!impl || impl != w1->getCollisionObject()->getUserPointer()) return false;
    const ColliderEntry* a = impl->Collider(impl->Resolve(w0->getCollisionObject(), i0));
    const ColliderEntry* b = impl->Collider(impl->Resolve(w1->getCollisionObject(), i1));
    if (!a || !b) return false;
    const PhysicMaterialValues& ma = a->settings.material;
    const PhysicMaterialValues& mb = b->settings.material;
    // Bullet keeps one sliding friction value per contact, and it is filled from the dynamic
    // coefficients.
    cp.m_combinedFriction =
        PhysicMaterialValues::Combine(ma.dynamicFriction, ma.frictionCombine, mb.dynamicFriction, mb.frictionCombine);
    cp.m_combinedRestitution =
        PhysicMaterialValues::Combine(ma.bounciness, ma.bounceCombine, mb.bounciness, mb.bounceCombine);
    return false;
  }

  // ---- shapes ----
  void BuildShape(ColliderEntry& c) {
    // The shape goes before the mesh data it points to. Callers must already have taken the body
    // and the collider's own object out of the world, since both refer to the old shape. A mesh
    // without valid triangles leaves `shape` null, and such a collider neither collides nor is hit
    // by rays.
    c.shape.reset();
    c.meshData.reset();
    const ColliderShape& s = c.settings.shape;
    const Vector3 as = glm::abs(c.scale);
    // The centre uses the signed scale, so a mirrored object has its shape on the mirrored side,
    // while sizes use the absolute scale.
    Vector3 center = s.center * c.scale;
    c.offset = btTransform(btQuaternion::getIdentity(), ToBt(center));
    switch (s.kind) {
      case ColliderShape::Kind::Box: {
        c.half = glm::abs(s.size) * as * 0.5f;
        // Bullet gets at least 0.001 per half extent, so a flat box stays usable. Size (2, 1, 0)
        // gives half (1, 0.5, 0) but a Bullet box of (1, 0.5, 0.001) with margin 0.0005.
        Vector3 h = glm::max(c.half, Vector3(1e-3f));
        auto box = std::make_unique<btBoxShape>(ToBt(h));
        float smallest = std::min({h.x, h.y, h.z});
        box->setMargin(std::min(kBoxMargin, smallest * 0.5f));
        c.shape = std::move(box);
        break;
      }
      case ColliderShape::Kind::Sphere: {
        // A sphere cannot be stretched, so it takes the largest of the three scales.
        c.radius = std::fabs(s.radius) * std::max({as.x, as.y, as.z});
        c.shape = std::make_unique<btSphereShape>(std::max(c.radius, 1e-4f));
        break;
      }
      case ColliderShape::Kind::Capsule: {
        c.axis = std::clamp(s.direction, 0, 2);
        // The radius follows the larger scale across the axis and the length follows the scale
        // along it. Radius 0.5 and height 2 on y with scale (1, 2, 1) give radius 0.5, length 4
        // and halfHeight 1.5.
        float across = 0;
        for (int i = 0; i < 3; ++i)
          if (i != c.axis) across = std::max(across, as[i]);
        c.radius = std::fabs(s.radius) * across;
        float length = std::fabs(s.height) * as[c.axis];
        // halfHeight measures the straight part without the caps. When the caps alone are longer
        // than the height it becomes 0 and the capsule is a sphere.
        c.halfHeight = std::max(0.0f, length * 0.5f - c.radius);
        float r = std::max(c.radius, 1e-4f), cyl = c.halfHeight * 2;
        if (c.axis == 0) c.shape = std::make_unique<btCapsuleShapeX>(r, cyl);
        else if (c.axis == 2) c.shape = std::make_unique<btCapsuleShapeZ>(r, cyl);
        else c.shape = std::make_unique<btCapsuleShape>(r, cyl);
        break;
      }
      case ColliderShape::Kind::Mesh: {
        // The scale is baked into the vertices below and the shape's centre is not used for
        // meshes.
        c.offset = btTransform::getIdentity();
        if (!s.mesh || s.mesh->indices.size() < 3) break;
        auto data = std::make_unique<btTriangleMesh>(true, false);
        const auto& v = s.mesh->vertices;
        const auto& idx = s.mesh->indices;
        int added = 0;
        // Leftover indices that do not fill a triangle are ignored, and a triangle naming a
        // missing vertex is skipped instead of read out of bounds.
        for (size_t i = 0; i + 2 < idx.size(); i += 3) {
          if (idx[i] >= v.size() || idx[i + 1] >= v.size() || idx[i + 2] >= v.size()) continue;
          data->addTriangle(ToBt(v[idx[i]] * c.scale), ToBt(v[idx[i + 1]] * c.scale), ToBt(v[idx[i + 2]] * c.scale));
          ++added;
        }
        if (added == 0) {
          Log::Warning("MeshCollider: the mesh has no valid triangle");
          break;
        }
        c.shape = std::make_unique<btBvhTriangleMeshShape>(data.get(), true);
        c.meshData = std::move(data);
        break;
      }
    }
  }

  bool NeedsOwnObject(const ColliderEntry& c) const {
    // Triggers stay out of the compound because the no-response flag belongs to a whole Bullet
    // object, and triangle mesh shapes are not made for moving dynamic bodies.
    return c.body < 0 || c.settings.isTrigger || c.settings.shape.kind == ColliderShape::Kind::Mesh;
  }

  btTransform ObjectTransform(const ColliderEntry& c) const {
    if (c.body >= 0) return Body(c.body)->rb->getWorldTransform() * c.local;
    return MakeTransform(c.position, c.rotation);
  }

  // The world transform of the collider's shape.
  btTransform ShapeTransform(const ColliderEntry& c) const { return ObjectTransform(c) * c.offset; }

  void RemoveOwnObject(ColliderEntry& c) {
    if (c.object) {
      world.removeCollisionObject(c.object.get());
      c.object.reset();
    }
  }

  // Puts a collider back into Bullet after a change of shape, flags or body.
  void Insert(int id) {
    // Creates the standalone object when one is needed. Otherwise it just clears the old state,
    // and RebuildBody must follow to make the collider a compound child.
    ColliderEntry& c = colliders[id];
    RemoveOwnObject(c);
    c.child = -1;
    if (!c.shape || !NeedsOwnObject(c)) return;
    if (c.body >= 0 && c.settings.shape.kind == ColliderShape::Kind::Mesh && !c.settings.isTrigger &&
        IsDynamicBody(c.body))
      Log::Warning("MeshCollider: a mesh on a non-kinematic body does not collide; make the body kinematic");
    auto obj = std::make_unique<btCollisionObject>();
    obj->setCollisionShape(c.shape.get());
    obj->setWorldTransform(ShapeTransform(c));
    int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    // On a body the object counts as kinematic, as our code moves it along; without one it is
    // static.
    flags |= c.body >= 0 ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    // Contacts are still found for CollectPairs to read, but the solver does not push anything
    // apart.
    if (c.settings.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    obj->setCollisionFlags(flags);
    obj->setUserPointer(this);
    obj->setUserIndex(kColliderObject);
    obj->setUserIndex2(id);
    obj->forceActivationState(DISABLE_DEACTIVATION);
    world.addCollisionObject(obj.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    c.object = std::move(obj);
  }

  void UpdateOwnObject(ColliderEntry& c) {
    // Compound children have no object of their own and follow the body inside Bullet.
    if (!c.object) return;
    c.object->setWorldTransform(ShapeTransform(c));
    c.object->setInterpolationWorldTransform(c.object->getWorldTransform());
    world.updateSingleAabb(c.object.get());
  }

  // ---- bodies ----
  void ApplyBodySettings(BodyEntry& b) {
    // Copies the settings into Bullet. It reads `children`, so after a change of colliders
    // RebuildBody must have filled that list first.
    btRigidBody& rb = *b.rb;
    const BodySettings& s = b.settings;
    int flags = rb.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (s.isKinematic) {
      rb.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
      // Mass 0 means infinite mass to Bullet: contacts and forces do not move the body.
      rb.setMassProps(0, btVector3(0, 0, 0));
      rb.setLinearVelocity(btVector3(0, 0, 0));
      rb.setAngularVelocity(btVector3(0, 0, 0));
    } else {
      rb.setCollisionFlags(flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
      float mass = std::max(s.mass, 1e-7f);
      // Starting value for a body without compound children, equal to a solid sphere of radius 1:
      // mass 5 gives 2 on each axis. A single child supplies its own shape's inertia, several use
      // the compound's.
      btVector3 inertia(mass * 0.4f, mass * 0.4f, mass * 0.4f);
      if (b.children.size() == 1)
        colliders[b.children[0]].shape->calculateLocalInertia(mass, inertia);
      else if (!b.children.empty())
        b.compound->calculateLocalInertia(mass, inertia);
      rb.setMassProps(mass, inertia);
    }
    // Without this flag addRigidBody would give the body the world's gravity again and undo
    // useGravity = false.
    rb.setFlags(s.useGravity ? (rb.getFlags() & ~BT_DISABLE_WORLD_GRAVITY) : (rb.getFlags() | BT_DISABLE_WORLD_GRAVITY));
    // Comes after setMassProps because Bullet stores gravity as a force computed from the current
    // mass.
    rb.setGravity(s.useGravity && !s.isKinematic ? btVector3(0, kGravity, 0) : btVector3(0, 0, 0));
    rb.setDamping(0, 0);  // drag is applied per step, as the game expects it
    // A factor of 0 on an axis makes Bullet drop any velocity change there, which is how frozen
    // axes work.
    auto axisOn = [&](uint32_t flag) { return (s.constraints & flag) ? 0.0f : 1.0f; };
    rb.setLinearFactor(btVector3(axisOn(FreezePositionX), axisOn(FreezePositionY), axisOn(FreezePositionZ)));
    rb.setAngularFactor(btVector3(axisOn(FreezeRotationX), axisOn(FreezeRotationY), axisOn(FreezeRotationZ)));
    // Fast small bodies (a ball in a brick game) must not pass through thin walls.
    float smallest = Mathf::Infinity;
    for (int id : b.children) {
      btVector3 mn, mx;
      colliders[id].shape->getAabb(btTransform::getIdentity(), mn, mx);
      btVector3 e = (mx - mn) * 0.5f;
      smallest = std::min({smallest, static_cast<float>(e.x()), static_cast<float>(e.y()), static_cast<float>(e.z())});
    }
    if (!s.isKinematic && smallest < Mathf::Infinity) {
      // Movement in one step beyond the threshold makes Bullet sweep a sphere along the path. A
      // ball of radius 0.2 gets threshold 0.1 and sweep radius 0.08, so at 0.02 s per step the
      // sweep starts above 5 units per second.
      rb.setCcdMotionThreshold(smallest * 0.5f);
      rb.setCcdSweptSphereRadius(smallest * 0.4f);
    } else {
      rb.setCcdMotionThreshold(0);
    }
    rb.updateInertiaTensor();
  }

  // Rebuilds the body's compound from its colliders and puts it back into the world.
  void RebuildBody(int id) {
    BodyEntry& b = bodies[id];
    // The body must be out of the world while its shape changes, as cached pairs and contacts
    // refer to the old children. Adding it again also runs the pair filter afresh.
    if (b.rb->isInWorld()) world.removeRigidBody(b.rb.get());
    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.colliders.size()));
    b.children.clear();
    for (int cid : b.colliders) {
      ColliderEntry& c = colliders[cid];
      // Colliders skipped here keep the child index -1 that Insert gave them, so Insert must have
      // run on any collider whose shape or kind changed.
      if (!c.shape || NeedsOwnObject(c)) continue;
      c.child = compound->getNumChildShapes();
      compound->addChildShape(c.local * c.offset, c.shape.get());
      // Pushed in step with addChildShape, so the list index equals Bullet's child index, which
      // Resolve depends on.
      b.children.push_back(cid);
    }
    b.rb->setCollisionShape(b.children.empty() ? static_cast<btCollisionShape*>(&emptyShape) : compound.get());
    // The old compound is destroyed here, after the body has been pointed at the new shape.
    b.compound = std::move(compound);
    ApplyBodySettings(b);
    world.addRigidBody(b.rb.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    // Bodies never go to sleep, so a resting body keeps its contacts refreshed and its Stay events
    // coming.
    b.rb->forceActivationState(DISABLE_DEACTIVATION);
  }

  void TakeBodyOut(int id) {
    BodyEntry* b = Body(id);
    if (b && b->rb->isInWorld()) world.removeRigidBody(b->rb.get());
  }

  void MoveAttached(BodyEntry& b) {
    for (int cid : b.colliders) UpdateOwnObject(colliders[cid]);
  }

  void DropPairsOf(int collider) {
    // Forgets a collider's touching pairs without an Exit event. Without this a reused id could
    // inherit the old collider's pairs and report Stay where Enter is due.
    for (auto it = touching.begin(); it != touching.end();) {
      if (it->second.a == collider || it->second.b == collider) it = touching.erase(it);
      else ++it;
    }
    touchOrder.erase(std::remove_if(touchOrder.begin(), touchOrder.end(),
                                    [&](uint64_t k) { return touching.find(k) == touching.end(); }),
                     touchOrder.end());
  }

  // ---- the step ----
  void Step(float dt) {
    // First hands queued input to Bullet, then steps, then reads contacts. dt must be above zero,
    // since a kinematic body's velocity is a distance divided by it.
    for (auto& b : bodies) {
      if (!b.used) continue;
      btRigidBody& rb = *b.rb;
      if (b.settings.isKinematic) {
        b.startVelocity = Vector3(0);
        // Bullet gives the body the velocity that carries it from `from` to its pose in this step.
        if (b.hasTarget) {
          // Moving 0.1 along x in a 0.02 s step gives 5 units per second, which the events report
          // and contacts see as the body's speed.
          b.startVelocity = FromBt(rb.getWorldTransform().getOrigin() - b.from.getOrigin()) / dt;
          rb.setInterpolationWorldTransform(b.from);
          b.hasTarget = false;
        } else {
          // With both poses equal Bullet derives zero velocity, so a body that stopped does not
          // keep pushing.
          rb.setInterpolationWorldTransform(rb.getWorldTransform());
        }
        // Anything queued for a kinematic body is discarded, not saved for when it turns dynamic.
        b.force = b.torque = b.dv = b.dw = Vector3(0);
        continue;
      }
      btVector3 lf = rb.getLinearFactor(), af = rb.getAngularFactor();
      btVector3 v = rb.getLinearVelocity() + ToBt(b.dv) * lf;
      btVector3 w = rb.getAngularVelocity() + ToBt(b.dw) * af;
      // Dividing by 1 + drag * dt cannot reverse the velocity, however large the drag. Drag 5 at
      // 0.02 s keeps 1 / 1.1, about 91 percent. Queued velocity changes are damped at once; forces
      // and gravity act after this and are damped from the next step on.
      v *= 1.0f / (1.0f + b.settings.drag * dt);
      w *= 1.0f / (1.0f + b.settings.angularDrag * dt);
      rb.setLinearVelocity(v);
      rb.setAngularVelocity(w);
      if (b.force != Vector3(0)) rb.applyCentralForce(ToBt(b.force));
      if (b.torque != Vector3(0)) rb.applyTorque(ToBt(b.torque));
      b.force = b.torque = b.dv = b.dw = Vector3(0);
      b.startVelocity = FromBt(v);
    }
    // Zero substeps makes Bullet advance by exactly dt in one go, without collecting or
    // interpolating leftover time.
    world.stepSimulation(dt, 0, dt);
    // Standalone triggers on dynamic bodies catch up after the step; kinematic bodies took theirs
    // along when MoveBody or SetBodyPose ran.
    for (auto& b : bodies)
      if (b.used && !b.settings.isKinematic) MoveAttached(b);
    CollectPairs();
  }

  Vector3 StartVelocity(int collider) const {
    const ColliderEntry* c = Collider(collider);
    if (!c || c->body < 0) return Vector3(0);
    return Body(c->body)->startVelocity;
  }

  void CollectPairs() {
    // Builds this step's pairs from Bullet's contact manifolds, then compares them with
    // `touching`: in both is Stay, new is Enter, gone is Exit.
    std::unordered_map<uint64_t, Touch> now;
    std::vector<uint64_t> order;
    const int n = dispatcher.getNumManifolds();
    for (int i = 0; i < n; ++i) {
      const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
      const btCollisionObject* o0 = m->getBody0();
      const btCollisionObject* o1 = m->getBody1();
      for (int j = 0; j < m->getNumContacts(); ++j) {
        const btManifoldPoint& p = m->getContactPoint(j);
        // Bullet keeps points of shapes that are merely near each other; a negative distance means
        // overlap.
        if (p.getDistance() > kContactOffset) continue;
        int a = Resolve(o0, p.m_index0), b = Resolve(o1, p.m_index1);
        if (!CollidersMayPair(a, b)) continue;
        bool swapped = a > b;
        int lo = swapped ? b : a, hi = swapped ? a : b;
        // Smaller id in the upper half, larger in the lower, so the pair (7, 3) and the pair (3,
        // 7) share one key.
        uint64_t key = (static_cast<uint64_t>(lo) << 32) | static_cast<uint32_t>(hi);
        // Two colliders may have several manifolds or points; the later ones add contacts to the
        // same entry.
        auto [it, inserted] = now.try_emplace(key);
        Touch& t = it->second;
        if (inserted) {
          t.a = lo;
          t.b = hi;
          t.trigger = colliders[lo].settings.isTrigger || colliders[hi].settings.isTrigger;
          order.push_back(key);
        }
        if (t.trigger) continue;
        PhysicsContactPoint cp;
        cp.point = FromBt((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f);
        // Bullet's normal points from body 1 toward body 0; ours from B (hi) toward A (lo).
        Vector3 normal = FromBt(p.m_normalWorldOnB);
        cp.normal = swapped ? -normal : normal;
        cp.separation = p.getDistance();
        t.contacts.push_back(cp);
      }
    }
    // The previous step's events end here, including for callers still holding the reference from
    // Events().
    events.clear();
    for (uint64_t key : order) {
      Touch& t = now[key];
      PhysicsContactEvent e;
      e.phase = touching.count(key) ? PhysicsContactEvent::Phase::Stay : PhysicsContactEvent::Phase::Enter;
      e.trigger = t.trigger;
      e.colliderA = t.a;
      e.colliderB = t.b;
      e.relativeVelocity = StartVelocity(t.b) - StartVelocity(t.a);
      e.contacts = t.contacts;
      events.push_back(std::move(e));
    }
    for (uint64_t key : touchOrder) {
      if (now.count(key)) continue;
      const Touch& t = touching[key];
      // An Exit names two colliders that still exist, so a receiver can look both up.
      if (!Collider(t.a) || !Collider(t.b)) continue;
      PhysicsContactEvent e;
      e.phase = PhysicsContactEvent::Phase::Exit;
      e.trigger = t.trigger;
      e.colliderA = t.a;
      e.colliderB = t.b;
      e.relativeVelocity = StartVelocity(t.b) - StartVelocity(t.a);
      events.push_back(std::move(e));
    }
    touching = std::move(now);
    touchOrder = std::move(order);
  }

  // ---- rays ----
  bool TestCollider(const ColliderEntry& c, const Vector3& origin, const Vector3& dir, float maxDistance,
                    PhysicsRayHit& hit) const {
    // The ray is taken into the shape's space and tested there. dir must have unit length, and
    // `hit` is meaningful only on true.
    if (!c.shape) return false;
    // The scale is already in the shape's sizes, so this transform only turns and shifts, and a
    // distance measured in local space holds in the world too.
    const btTransform T = ShapeTransform(c);
    const btTransform inv = T.inverse();
    const Vector3 o = FromBt(inv * ToBt(origin));
    const Vector3 d = FromBt(inv.getBasis() * ToBt(dir));
    float t = 0;
    Vector3 n(0);
    bool ok = false;
    switch (c.settings.shape.kind) {
      case ColliderShape::Kind::Box: ok = RayEntersBox(o, d, c.half, t, n); break;
      case ColliderShape::Kind::Sphere:
        // An origin inside the sphere gives no hit, and RaySphere itself expects an origin
        // outside.
        if (glm::dot(o, o) < c.radius * c.radius) return false;
        ok = RaySphere(o, d, Vector3(0), c.radius, t);
        if (ok) n = Normalized(o + d * t);
        break;
      case ColliderShape::Kind::Capsule: {
        Vector3 axis(0);
        axis[c.axis] = 1;
        float along = Mathf::Clamp(glm::dot(o, axis), -c.halfHeight, c.halfHeight);
        if (Distance(o, axis * along) < c.radius) return false;
        ok = RayCapsule(o, d, axis, c.halfHeight, c.radius, t, n);
        break;
      }
      case ColliderShape::Kind::Mesh: {
        // An infinite length would give an end point Bullet cannot use, so it is cut to where the
        // world ends.
        float length = std::isfinite(maxDistance) ? maxDistance : RayLimit(origin);
        if (length <= 0) return false;
        btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
        btCollisionWorld::ClosestRayResultCallback cb(from, to);
        btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                        btTransform(btQuaternion::getIdentity(), to), c.object.get(),
                                        c.shape.get(), T, cb);
        if (!cb.hasHit()) return false;
        hit.distance = cb.m_closestHitFraction * length;
        hit.point = origin + dir * hit.distance;
        hit.normal = Normalized(FromBt(cb.m_hitNormalWorld));
        return hit.distance <= maxDistance;
      }
    }
    if (!ok || t > maxDistance) return false;
    hit.distance = t;
    hit.point = origin + dir * t;
    hit.normal = Normalized(FromBt(T.getBasis() * ToBt(n)));
    return true;
  }

  // How far a ray without a length must go to leave everything in the world.
  float RayLimit(const Vector3& origin) const {
    btVector3 mn, mx;
    // Measures to the farthest corner of the box around all broadphase entries. From the centre of
    // a cube reaching 10 each way that is about 17.3, and the extra 1 makes 18.3, so the end lies
    // clearly outside.
    const_cast<btDbvtBroadphase&>(broadphase).getBroadphaseAabb(mn, mx);
    float far = 0;
    for (int i = 0; i < 8; ++i) {
      btVector3 corner((i & 1) ? mx.x() : mn.x(), (i & 2) ? mx.y() : mn.y(), (i & 4) ? mx.z() : mn.z());
      far = std::max(far, Distance(origin, FromBt(corner)));
    }
    return far + 1;
  }

  // Uses Bullet's ray walk only to list objects whose bounding box the ray crosses. The tests
  // happen inside needsCollision, which is const, hence the mutable results.
  struct RayGather : btCollisionWorld::RayResultCallback {
    const Impl* impl;
    Vector3 origin, dir;
    float maxDistance;
    uint32_t mask;
    bool all;
    mutable std::vector<PhysicsRayHit> hits;
    mutable PhysicsRayHit best;
    mutable bool found = false;

    void Test(int id) const {
      const ColliderEntry* c = impl->Collider(id);
      // Only the low five bits of the layer count, so layer 33 is tested as layer 1 and the shift
      // stays within the mask's 32 bits.
      if (!c || !((mask >> (c->settings.layer & 31)) & 1u)) return;
      PhysicsRayHit h;
      if (!impl->TestCollider(*c, origin, dir, maxDistance, h)) return;
      h.collider = id;
      if (all) hits.push_back(h);
      if (!found || h.distance < best.distance) best = h;
      found = true;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
      if (obj->getUserIndex() == kBodyObject) {
        // One body can stand for several colliders, and each is tested with its own layer and
        // shape.
        if (const BodyEntry* b = impl->Body(obj->getUserIndex2()))
          for (int id : b->children) Test(id);
      } else if (obj->getUserIndex() == kColliderObject) {
        Test(obj->getUserIndex2());
      }
      return false;  // every test is done here, collider by collider
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult&, bool) override { return 1; }
  };

  // Sets up a ray for Gather; false when it can hit nothing (no length or no direction).
  bool Aim(RayGather& g, const Ray& ray, float maxDistance, uint32_t mask, bool all) const {
    // Written as a negation so that NaN is refused along with zero and negative lengths.
    if (!(maxDistance > 0)) return false;
    g.impl = this;
    g.origin = ray.origin;
    g.dir = Normalized(ray.direction);
    g.maxDistance = maxDistance;
    g.mask = mask;
    g.all = all;
    return g.dir != Vector3(0);
  }

  void Gather(RayGather& g) const {
    // Shortens the broadphase walk to the reach of the world; the single tests still compare
    // against the full maxDistance.
    float length = std::min(g.maxDistance, RayLimit(g.origin));
    btVector3 from = ToBt(g.origin), to = ToBt(g.origin + g.dir * length);
    const_cast<btDiscreteDynamicsWorld&>(world).rayTest(from, to, g);
  }
};

// ---------------------------------------------------------------------------------------------

namespace {
// A free slot of a table whose removed entries are reused, or a new one at its end.
template <class Entry>
int TakeSlot(std::vector<Entry>& table, std::vector<int>& freeSlots) {
  // Reuses the most recently freed slot first. A reused slot still has its old contents, which the
  // caller must reset, and a new one may reallocate the table and invalidate references into it.
  if (!freeSlots.empty()) {
    const int id = freeSlots.back();
    freeSlots.pop_back();
    return id;
  }
  table.emplace_back();
  return static_cast<int>(table.size()) - 1;
}
}  // namespace

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
// Defined here because destroying the unique_ptr needs the complete Impl type.
PhysicsWorld::~PhysicsWorld() = default;

int PhysicsWorld::AddBody(const BodySettings& settings, const Vector3& position, const Quaternion& rotation) {
  const int id = TakeSlot(impl_->bodies, impl_->freeBodies);
  Impl::BodyEntry& b = impl_->bodies[id];
  b = Impl::BodyEntry();
  b.used = true;
  b.settings = settings;
  btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &impl_->emptyShape);
  b.rb = std::make_unique<btRigidBody>(info);
  b.rb->setWorldTransform(MakeTransform(position, rotation));
  // Current and previous pose start equal, so the body does not appear to have moved there in its
  // first step.
  b.rb->setInterpolationWorldTransform(b.rb->getWorldTransform());
  b.rb->setUserPointer(impl_.get());
  b.rb->setUserIndex(kBodyObject);
  b.rb->setUserIndex2(id);
  b.rb->setFriction(0.6f);
  impl_->RebuildBody(id);
  return id;
}

void PhysicsWorld::RemoveBody(int body) {
  Impl::BodyEntry* b = impl_->Body(body);
  if (!b) return;
  // Leaves the world first, since Insert below hands the child shapes to other objects while the
  // compound still points to them.
  impl_->TakeBodyOut(body);
  btTransform bodyPose = b->rb->getWorldTransform();
  // Colliders outlive their body: each one keeps its world pose and becomes a static collider
  // there.
  std::vector<int> attached = b->colliders;
  for (int cid : attached) {
    Impl::ColliderEntry& c = impl_->colliders[cid];
    btTransform pose = bodyPose * c.local;
    c.position = FromBt(pose.getOrigin());
    c.rotation = FromBt(pose.getRotation());
    c.body = -1;
    c.local = btTransform::getIdentity();
    impl_->DropPairsOf(cid);
    impl_->Insert(cid);
  }
  b->colliders.clear();
  b->children.clear();
  b->rb.reset();
  b->compound.reset();
  b->used = false;
  impl_->freeBodies.push_back(body);
}

void PhysicsWorld::SetBodySettings(int body, const BodySettings& settings) {
  Impl::BodyEntry* b = impl_->Body(body);
  if (!b) return;
  bool becameKinematic = settings.isKinematic && !b->settings.isKinematic;
  bool kindChanged = settings.isKinematic != b->settings.isKinematic;
  b->settings = settings;
  if (becameKinematic) {
    // Forces queued while dynamic are dropped and an old move target is forgotten, so neither
    // shows up later.
    b->dv = b->dw = b->force = b->torque = Vector3(0);
    b->hasTarget = false;
  }
  if (kindChanged) {
    // Pairs allowed before may be refused now (and the other way round): let Bullet find them anew.
    impl_->RebuildBody(body);
  } else {
    impl_->ApplyBodySettings(*b);
  }
}

const BodySettings& PhysicsWorld::GetBodySettings(int body) const {
  const Impl::BodyEntry* b = impl_->Body(body);
  return b ? b->settings : impl_->noBody;
}

void PhysicsWorld::SetBodyPose(int body, const Vector3& position, const Quaternion& rotation) {
  Impl::BodyEntry* b = impl_->Body(body);
  if (!b) return;
  btTransform t = MakeTransform(position, rotation);
  // A teleport: both poses are set and any pending move is cancelled, so Bullet derives no
  // velocity from the jump. A dynamic body keeps the velocity it had.
  b->rb->setCenterOfMassTransform(t);
  b->rb->setInterpolationWorldTransform(t);
  b->hasTarget = false;
  if (b->rb->isInWorld()) impl_->world.updateSingleAabb(b->rb.get());
  impl_->MoveAttached(*b);
}

void PhysicsWorld::MoveBody(int body, const Vector3& position, const Quaternion& rotation) {
  Impl::BodyEntry* b = impl_->Body(body);
  if (!b) return;
  // Only kinematic bodies sweep to a target; others are placed there directly.
  if (!b->settings.isKinematic) {
    SetBodyPose(body, position, rotation);
    return;
  }
  // Only the first move since the last step records the start, so several moves in one step add up
  // to one velocity over the whole way.
  if (!b->hasTarget) b->from = b->rb->getWorldTransform();
  b->hasTarget = true;
  b->rb->setWorldTransform(MakeTransform(position, rotation));
  if (b->rb->isInWorld()) impl_->world.updateSingleAabb(b->rb.get());
  impl_->MoveAttached(*b);
}

Vector3 PhysicsWorld::BodyPosition(int body) const {
  const Impl::BodyEntry* b = impl_->Body(body);
  if (!b) return Vector3(0);
  return FromBt(b->rb->getWorldTransform().getOrigin());
}

Quaternion PhysicsWorld::BodyRotation(int body) const {
  const Impl::BodyEntry* b = impl_->Body(body);
  if (!b) return Quaternion(1, 0, 0, 0);
  return FromBt(b->rb->getWorldTransform().getRotation());
}

Vector3 PhysicsWorld::Velocity(int body) const {
  const Impl::BodyEntry* b = impl_->Body(body);
  // Kinematic bodies report zero even while MoveBody drives them. Changes queued by AddForce show
  // up only after the next Step.
  if (!b || b->settings.isKinematic) return Vector3(0);
  return FromBt(b->rb->getLinearVelocity());
}

Vector3 PhysicsWorld::AngularVelocity(int body) const {
  const Impl::BodyEntry* b = impl_->Body(body);
  if (!b || b->settings.isKinematic) return Vector3(0);
  return FromBt(b->rb->getAngularVelocity());
}

void PhysicsWorld::SetVelocity(int body, const Vector3& v) {
  Impl::BodyEntry* b = impl_->Body(body);
  if (!b || b->settings.isKinematic) return;
  // Frozen axes are set to zero. Velocity changes already queued by AddForce are kept and still
  // added on top at the next step.
  b->rb->setLinearVelocity(ToBt(v) * b->rb->getLinearFactor());
}

void PhysicsWorld::SetAngularVelocity(int body, const Vector3& w) {
  Impl::BodyEntry* b = impl_->Body(body);
  if (!b || b->settings.isKinematic) return;
  b->rb->setAngularVelocity(ToBt(w) * b->rb->getAngularFactor());
}

void PhysicsWorld::AddForce(int body, const Vector3& force, ForceMode mode) {
  Impl::BodyEntry* b = impl_->Body(body);
  if (!b || b->settings.isKinematic) return;
  // The same lower limit as in ApplyBodySettings, so a zero mass does not divide by zero and both
  // places agree on the mass.
  float mass = std::max(b->settings.mass, 1e-7f);
  switch (mode) {
    case ForceMode::Force: b->force += force; break;
    // Multiplied by the mass because Bullet divides by it again. An acceleration of 10 on mass 2
    // queues 20 and adds 20 / 2 * 0.02 = 0.2 to the velocity; as an Impulse the same 10 adds 5.
    case ForceMode::Acceleration: b->force += force * mass; break;
    case ForceMode::Impulse: b->dv += force / mass; break;
    case ForceMode::VelocityChange: b->dv += force; break;
  }
}

void PhysicsWorld::AddTorque(int body, const Vector3& torque, ForceMode mode) {
  Impl::BodyEntry* b = impl_->Body(body);
  if (!b || b->settings.isKinematic) return;
  btVector3 invI = b->rb->getInvInertiaDiagLocal();
  switch (mode) {
    // As with forces, the first two modes are integrated by Bullet during the step, while the last
    // two enter dw and get this step's angular drag.
    case ForceMode::Force: b->torque += torque; break;
    case ForceMode::Acceleration: b->torque += torque * std::max(b->settings.mass, 1e-7f); break;
    case ForceMode::Impulse: b->dw += torque * FromBt(invI); break;
    case ForceMode::VelocityChange: b->dw += torque; break;
  }
}

bool PhysicsWorld::IsBody(int body) const { return impl_->Body(body) != nullptr; }

int PhysicsWorld::AddCollider(const ColliderSettings& settings, const Vector3& position, const Quaternion& rotation,
                              const Vector3& scale, int body) {
  const int id = TakeSlot(impl_->colliders, impl_->freeColliders);
  Impl::ColliderEntry& c = impl_->colliders[id];
  c = Impl::ColliderEntry();
  c.used = true;
  c.settings = settings;
  c.position = position;
  c.rotation = rotation;
  c.scale = scale;
  impl_->BuildShape(c);
  // An unknown body id, such as -1, makes a static collider instead of failing.
  if (impl_->Body(body)) {
    AttachCollider(id, body);
  } else {
    impl_->Insert(id);
  }
  return id;
}

void PhysicsWorld::RemoveCollider(int collider) {
  Impl::ColliderEntry* c = impl_->Collider(collider);
  if (!c) return;
  int body = c->body;
  impl_->DropPairsOf(collider);
  impl_->RemoveOwnObject(*c);
  // Marked unused before the rebuild, but the shape is freed only after it, when no compound
  // refers to it any more.
  c->used = false;
  if (Impl::BodyEntry* b = impl_->Body(body)) {
    impl_->TakeBodyOut(body);
    b->colliders.erase(std::remove(b->colliders.begin(), b->colliders.end(), collider), b->colliders.end());
    impl_->RebuildBody(body);
  }
  c->shape.reset();
  c->meshData.reset();
  impl_->freeColliders.push_back(collider);
}

void PhysicsWorld::SetColliderSettings(int collider, const ColliderSettings& settings) {
  Impl::ColliderEntry* c = impl_->Collider(collider);
  if (!c) return;
  // A copy and not a reference, since the next line overwrites the settings it is compared with.
  const ColliderSettings old = c->settings;
  c->settings = settings;
  bool shapeSame = old.shape.kind == settings.shape.kind && old.shape.center == settings.shape.center &&
                   old.shape.size == settings.shape.size && old.shape.radius == settings.shape.radius &&
                   old.shape.height == settings.shape.height && old.shape.direction == settings.shape.direction &&
                   old.shape.mesh == settings.shape.mesh;
  if (shapeSame && old.isTrigger == settings.isTrigger) return;  // layer and material are read live
  // The pair changes kind between collision and trigger, so if it still touches it is reported as
  // a fresh Enter.
  if (old.isTrigger != settings.isTrigger) impl_->DropPairsOf(collider);
  impl_->TakeBodyOut(c->body);
  impl_->RemoveOwnObject(*c);
  if (!shapeSame) impl_->BuildShape(*c);
  impl_->Insert(collider);
  if (impl_->Body(c->body)) impl_->RebuildBody(c->body);
}

const ColliderSettings& PhysicsWorld::GetColliderSettings(int collider) const {
  const Impl::ColliderEntry* c = impl_->Collider(collider);
  return c ? c->settings : impl_->noCollider;
}

void PhysicsWorld::SetColliderLayer(int collider, int layer) {
  if (Impl::ColliderEntry* c = impl_->Collider(collider)) c->settings.layer = layer;
}

void PhysicsWorld::SetColliderPose(int collider, const Vector3& position, const Quaternion& rotation,
                                   const Vector3& scale) {
  Impl::ColliderEntry* c = impl_->Collider(collider);
  if (!c) return;
  bool rescaled = c->scale != scale;
  c->position = position;
  c->rotation = rotation;
  c->scale = scale;
  Impl::BodyEntry* b = impl_->Body(c->body);
  // The given pose is in world space and is stored relative to the body. With the body at (10, 0,
  // 0) unrotated, a collider at (11, 0, 0) gets local (1, 0, 0).
  if (b) c->local = b->rb->getWorldTransform().inverse() * MakeTransform(position, rotation);
  // The scale is part of the built shape, so it needs a full rebuild; a plain move takes the
  // cheaper ways below.
  if (rescaled) {
    impl_->TakeBodyOut(c->body);
    impl_->RemoveOwnObject(*c);
    impl_->BuildShape(*c);
    impl_->Insert(collider);
    if (b) impl_->RebuildBody(c->body);
    return;
  }
  if (c->object) {
    impl_->UpdateOwnObject(*c);
  } else if (b && c->child >= 0) {
    // The last argument refreshes the compound's own bounds, which the body's broadphase box is
    // then computed from.
    b->compound->updateChildTransform(c->child, c->local * c->offset, true);
    if (b->rb->isInWorld()) impl_->world.updateSingleAabb(b->rb.get());
  }
}

void PhysicsWorld::AttachCollider(int collider, int body) {
  Impl::ColliderEntry* c = impl_->Collider(collider);
  if (!c) return;
  if (!impl_->Body(body)) body = -1;
  // Nothing to do when the owner is the same and the collider is already in Bullet, or has no
  // shape to put there.
  if (c->body == body && (c->object || c->child >= 0 || !c->shape)) return;
  const int old = c->body;
  // Taken before the old link is cut, because an attached collider's pose depends on its old body.
  // It keeps its place in the world across the change.
  btTransform pose = impl_->ObjectTransform(*c);
  impl_->DropPairsOf(collider);
  impl_->RemoveOwnObject(*c);
  if (Impl::BodyEntry* ob = impl_->Body(old)) {
    impl_->TakeBodyOut(old);
    ob->colliders.erase(std::remove(ob->colliders.begin(), ob->colliders.end(), collider), ob->colliders.end());
    c->body = -1;
    impl_->RebuildBody(old);
  }
  c->position = FromBt(pose.getOrigin());
  c->rotation = FromBt(pose.getRotation());
  c->body = body;
  c->child = -1;
  if (Impl::BodyEntry* nb = impl_->Body(body)) {
    c->local = nb->rb->getWorldTransform().inverse() * pose;
    nb->colliders.push_back(collider);
    // Insert resets the child index or creates the own object, and the rebuild then fills in the
    // compound, so the two must run in this order.
    impl_->Insert(collider);
    impl_->RebuildBody(body);
  } else {
    c->local = btTransform::getIdentity();
    impl_->Insert(collider);
  }
}

int PhysicsWorld::ColliderBody(int collider) const {
  const Impl::ColliderEntry* c = impl_->Collider(collider);
  return c ? c->body : -1;
}

bool PhysicsWorld::IsCollider(int collider) const { return impl_->Collider(collider) != nullptr; }

Vector3 PhysicsWorld::ColliderPosition(int collider) const {
  const Impl::ColliderEntry* c = impl_->Collider(collider);
  return c ? FromBt(impl_->ObjectTransform(*c).getOrigin()) : Vector3(0);
}

Quaternion PhysicsWorld::ColliderRotation(int collider) const {
  const Impl::ColliderEntry* c = impl_->Collider(collider);
  return c ? FromBt(impl_->ObjectTransform(*c).getRotation()) : Quaternion(1, 0, 0, 0);
}

void PhysicsWorld::Step(float dt) { impl_->Step(dt); }

// The list stays valid until the next Step. Removing a collider does not edit it, so events may
// name ids that are gone by the time they are read.
const std::vector<PhysicsContactEvent>& PhysicsWorld::Events() const { return impl_->events; }

bool PhysicsWorld::Raycast(const Ray& ray, float maxDistance, uint32_t layerMask, PhysicsRayHit& hit) const {
  Impl::RayGather g;
  if (!impl_->Aim(g, ray, maxDistance, layerMask, false)) return false;
  impl_->Gather(g);
  // The caller's `hit` is left untouched on a miss.
  if (g.found) hit = g.best;
  return g.found;
}

std::vector<PhysicsRayHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask) const {
  Impl::RayGather g;
  if (!impl_->Aim(g, ray, maxDistance, layerMask, true)) return {};
  impl_->Gather(g);
  // Candidates arrive in broadphase order, not by distance. Hits at equal distance keep that
  // order.
  std::stable_sort(g.hits.begin(), g.hits.end(),
                   [](const PhysicsRayHit& a, const PhysicsRayHit& b) { return a.distance < b.distance; });
  return std::move(g.hits);
}

bool PhysicsWorld::RaycastCollider(int collider, const Ray& ray, float maxDistance, PhysicsRayHit& hit) const {
  const Impl::ColliderEntry* c = impl_->Collider(collider);
  Vector3 dir = Normalized(ray.direction);
  // No layer mask is applied here: the named collider is tested whatever its layer.
  if (!c || !(maxDistance > 0) || dir == Vector3(0)) return false;
  if (!impl_->TestCollider(*c, ray.origin, dir, maxDistance, hit)) return false;
  hit.collider = collider;
  return true;
}

bool PhysicsWorld::ColliderContains(int collider, const Vector3& point) const {
  const Impl::ColliderEntry* c = impl_->Collider(collider);
  if (!c || !c->shape) return false;
  // Tests the point in the shape's own space with strict comparisons, so a point exactly on the
  // surface is outside and a box of zero thickness contains nothing.
  Vector3 p = FromBt(impl_->ShapeTransform(*c).inverse() * ToBt(point));
  switch (c->settings.shape.kind) {
    case ColliderShape::Kind::Box:
      return std::fabs(p.x) < c->half.x && std::fabs(p.y) < c->half.y && std::fabs(p.z) < c->half.z;
    case ColliderShape::Kind::Sphere: return glm::dot(p, p) < c->radius * c->radius;
    case ColliderShape::Kind::Capsule: {
      Vector3 axis(0);
      axis[c->axis] = 1;
      float along = Mathf::Clamp(glm::dot(p, axis), -c->halfHeight, c->halfHeight);
      return Distance(p, axis * along) < c->radius;
    }
    // A triangle mesh is treated as a surface without an inside.
    case ColliderShape::Kind::Mesh: return false;
  }
  return false;
}

}  // namespace engine
