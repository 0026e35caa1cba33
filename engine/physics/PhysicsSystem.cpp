/*
 * Mirrors the enabled colliders and bodies into the physics world and carries its results back.
 * Records are indexed by the world's ids, and each component keeps its id in physicsId_, where -1
 * means unregistered. A fixed step runs Sync, the world's step, WriteBack and Dispatch in that
 * order, so behaviours hear of contacts only after transforms are up to date. Stored transform
 * versions tell poses written by code from those written by the step. Queries call Sync first, so
 * they see the same state a step would.
 */
#include "engine/physics/PhysicsSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// Comparison is exact on purpose: it detects edits, so even a tiny change must count.
bool SameShape(const ColliderShape& a, const ColliderShape& b) {
  return a.kind == b.kind && a.center == b.center && a.size == b.size && a.radius == b.radius &&
         a.height == b.height && a.direction == b.direction && a.mesh == b.mesh;
}

bool SameMaterial(const PhysicMaterialValues& a, const PhysicMaterialValues& b) {
  return a.dynamicFriction == b.dynamicFriction && a.staticFriction == b.staticFriction &&
         a.bounciness == b.bounciness && a.frictionCombine == b.frictionCombine && a.bounceCombine == b.bounceCombine;
}

ColliderSettings SettingsOf(const Collider& c) {
  ColliderSettings s;
  s.shape = c.Shape();
  s.isTrigger = c.isTrigger;
  s.layer = c.gameObject()->layer;
  // Without a material the defaults of ColliderSettings stand.
  if (c.sharedMaterial) s.material = c.sharedMaterial->Values();
  return s;
}

template <class T>
void Grow(std::vector<T>& v, int id) {
  // An id is used directly as an index: id 5 in a vector of 3 grows it to 6. The gaps hold default
  // records, which the loops skip by their null pointer.
  if (id >= static_cast<int>(v.size())) v.resize(id + 1);
}

}  // namespace

PhysicsSystem::PhysicsSystem() = default;

PhysicsSystem::~PhysicsSystem() {
  // Components that outlive the system (none should) must not reach back into it.
  for (auto& r : colliders_)
    if (r.collider) r.collider->physicsId_ = -1;
  for (auto& b : bodies_)
    if (b.body) b.body->physicsId_ = -1;
}

PhysicsSystem& PhysicsSystem::Get() { return World::Get().GetSystem<PhysicsSystem>(); }

PhysicsSystem* PhysicsSystem::Find() {
  World* w = World::Current();
  return w ? w->FindSystem<PhysicsSystem>() : nullptr;
}

// ---- registration ----

void PhysicsSystem::AddCollider(Collider* c) {
  // A second enable must not put a second shape into the world.
  if (c->physicsId_ >= 0) return;
  Transform* t = c->transform();
  // Only registered bodies are found here; one that registers later picks this collider up through
  // bodiesChanged_ at the next Sync.
  Rigidbody* body = FindBodyFor(*c);
  ColliderSettings s = SettingsOf(*c);
  int id = world_.AddCollider(s, t->position(), t->rotation(), t->lossyScale(), body ? body->physicsId_ : -1);
  Grow(colliders_, id);
  colliders_[id] = ColliderRecord{c, t->version(), true, s, body};
  c->physicsId_ = id;
}

void PhysicsSystem::RemoveCollider(Collider* c) {
  const int id = c->physicsId_;
  if (id < 0) return;
  world_.RemoveCollider(id);
  // The slot is emptied, not erased, because erasing would shift the ids of the later colliders.
  if (id < static_cast<int>(colliders_.size())) colliders_[id] = ColliderRecord{};
  c->physicsId_ = -1;
}

void PhysicsSystem::AddBody(Rigidbody* b) {
  if (b->physicsId_ >= 0) return;
  Transform* t = b->transform();
  int id = world_.AddBody(b->settings_, t->position(), t->rotation());
  // The component keeps its velocities while unregistered, and they are handed to the new body
  // here.
  world_.SetVelocity(id, b->velocity_);
  world_.SetAngularVelocity(id, b->angularVelocity_);
  Grow(bodies_, id);
  bodies_[id] = BodyRecord{b, t->version()};
  b->physicsId_ = id;
  bodiesChanged_ = true;
}

void PhysicsSystem::RemoveBody(Rigidbody* b) {
  const int id = b->physicsId_;
  if (id < 0) return;
  // Velocities are saved while the id is still valid, so that AddBody can restore them when the
  // body is enabled again.
  b->velocity_ = b->velocity();
  b->angularVelocity_ = b->angularVelocity();
  world_.RemoveBody(id);
  for (auto& r : colliders_)
    if (r.body == b) r.body = nullptr;  // the world made them static; the next sync re-homes them
  if (id < static_cast<int>(bodies_.size())) bodies_[id] = BodyRecord{};
  b->physicsId_ = -1;
  bodiesChanged_ = true;
}

// Walks from the collider's own object up through its parents, so the nearest registered body
// wins. Bodies without an id are passed over, which lets a disabled one give way to a body further
// up.
Rigidbody* PhysicsSystem::FindBodyFor(const Collider& c) const {
  for (const Transform* t = c.transform(); t; t = t->parent()) {
    for (Rigidbody* rb : t->gameObject()->GetComponents<Rigidbody>())
      if (rb->physicsId_ >= 0) return rb;
  }
  return nullptr;
}

Rigidbody* PhysicsSystem::BodyOf(const Collider& c) const {
  if (c.physicsId_ >= 0 && c.physicsId_ < static_cast<int>(colliders_.size())) {
    const ColliderRecord& r = colliders_[c.physicsId_];
    // The recorded body is current only while no body has come or gone since the last Sync;
    // otherwise the hierarchy is searched again.
    if (r.collider == &c && !bodiesChanged_) return r.body;
  }
  return FindBodyFor(c);
}

void PhysicsSystem::MoveBody(Rigidbody& b, const Vector3* position, const Quaternion* rotation) {
  const int id = b.physicsId_;
  if (id < 0 || id >= static_cast<int>(bodies_.size())) return;
  // Earlier transform writes must be taken in first. Left pending, they would make the next Sync
  // see a new version and cancel this move.
  Sync();
  BodyRecord& r = bodies_[id];
  // A null position or rotation keeps the world's present value, so either can be moved alone.
  Vector3 p = position ? *position : world_.BodyPosition(id);
  Quaternion q = rotation ? *rotation : world_.BodyRotation(id);
  world_.MoveBody(id, p, q);
  // WriteBack skips kinematic bodies unless this flag is set, so without it the transform would
  // not follow the move.
  r.hasMove = true;
  r.movePosition = p;
  r.moveRotation = q;
}

// ---- the step ----

void PhysicsSystem::Sync() {
  for (size_t id = 0; id < bodies_.size(); ++id) {
    BodyRecord& b = bodies_[id];
    if (!b.body) continue;
    Transform* t = b.body->transform();
    uint64_t v = t->version();
    // An equal version means nothing has written the transform since the last Sync or WriteBack.
    if (v == b.version) continue;
    b.version = v;
    b.hasMove = false;  // the transform written by code wins over a pending move
    // A kinematic body takes the same route as an explicit move, but hasMove stays false because
    // its transform already holds the target.
    if (b.body->isKinematic()) {
      world_.MoveBody(static_cast<int>(id), t->position(), t->rotation());
    } else {
      world_.SetBodyPose(static_cast<int>(id), t->position(), t->rotation());
    }
  }
  // The flag is taken once for the whole pass: when any body came or went, every collider looks
  // for its body again, even if its transform is unchanged.
  const bool rehome = bodiesChanged_;
  bodiesChanged_ = false;
  for (size_t id = 0; id < colliders_.size(); ++id) {
    ColliderRecord& r = colliders_[id];
    if (!r.collider) continue;
    Collider* c = r.collider;
    Transform* t = c->transform();
    uint64_t v = t->version();
    bool moved = v != r.version;
    if (moved || rehome) {
      Rigidbody* body = FindBodyFor(*c);
      if (body != r.body) {
        world_.AttachCollider(static_cast<int>(id), body ? body->physicsId_ : -1);
        r.body = body;
        // A new owner forces the pose to be sent again below, after the attachment, although the
        // version may be the same.
        moved = true;
      }
    }
    // Shape, trigger, layer and material are plain fields that announce no change, so they are
    // gathered on every Sync and sent only when they differ from what was last pushed.
    ColliderSettings s = SettingsOf(*c);
    if (!SameShape(s.shape, r.pushed.shape) || s.isTrigger != r.pushed.isTrigger || s.layer != r.pushed.layer ||
        !SameMaterial(s.material, r.pushed.material)) {
      world_.SetColliderSettings(static_cast<int>(id), s);
      world_.SetColliderLayer(static_cast<int>(id), s.layer);
      r.pushed = s;
    }
    if (moved) {
      world_.SetColliderPose(static_cast<int>(id), t->position(), t->rotation(), t->lossyScale());
      r.version = v;
    }
  }
}

void PhysicsSystem::FixedStep() {
  // Code's changes must go in before the step, or WriteBack would overwrite a dynamic body's
  // transform with a pose that ignores them.
  Sync();
  world_.Step(Time::fixedDeltaTime());
  WriteBack();
  Dispatch();
}

void PhysicsSystem::WriteBack() {
  bool wrote = false;
  for (size_t id = 0; id < bodies_.size(); ++id) {
    BodyRecord& b = bodies_[id];
    if (!b.body) continue;
    // Dynamic bodies are always copied out; a kinematic one only after MoveBody, since otherwise
    // its transform is the source.
    if (!b.body->isKinematic() || b.hasMove) {
      Transform* t = b.body->transform();
      t->SetPositionAndRotation(world_.BodyPosition(static_cast<int>(id)), world_.BodyRotation(static_cast<int>(id)));
      // The version is read after the write. If the write raises it from 7 to 8, storing 8 keeps
      // the next Sync from taking the result for a change made by code.
      b.version = t->version();
      b.hasMove = false;
      wrote = true;
    }
  }
  if (!wrote) return;
  // Colliders riding on a body moved with it; the world already has them there.
  for (auto& r : colliders_)
    if (r.collider && r.body) r.version = r.collider->transform()->version();
}

RaycastHit PhysicsSystem::MakeHit(const PhysicsRayHit& h) const {
  RaycastHit hit;
  hit.point = h.point;
  hit.normal = h.normal;
  hit.distance = h.distance;
  // An id outside the records leaves collider and rigidbody unset while the point, normal and
  // distance still hold.
  if (h.collider >= 0 && h.collider < static_cast<int>(colliders_.size())) {
    const ColliderRecord& r = colliders_[h.collider];
    hit.collider = r.collider;
    hit.rigidbody = r.body;
  }
  return hit;
}

void PhysicsSystem::Dispatch() {
  // The events are held by value, since callbacks may change the physics world while the loop
  // runs.
  const std::vector<PhysicsContactEvent> events = world_.Events();
  if (events.empty()) return;
  struct Pair {
    Ref<Collider> a, b;
    int idA, idB;
  };
  // All colliders are looked up before the first call, because a callback can remove a collider
  // and so empty its record.
  std::vector<Pair> pairs;
  pairs.reserve(events.size());
  for (const auto& e : events)
    pairs.push_back({colliders_[e.colliderA].collider, colliders_[e.colliderB].collider, e.colliderA, e.colliderB});

  // The behaviours of the collider's object and of its body's object, alive at the call.
  auto receivers = [this](Collider* c) {
    // Receivers are gathered as Refs before any is called, so one destroyed by an earlier call can
    // be noticed and skipped.
    std::vector<Ref<Behaviour>> out;
    GameObject* own = c->gameObject();
    Rigidbody* body = BodyOf(*c);
    // The body's object is added only when it differs, or its behaviours would be called twice.
    for (GameObject* go : {own, body && body->gameObject() != own ? body->gameObject() : nullptr}) {
      if (!go || !go->activeInHierarchy()) continue;
      for (Behaviour* b : go->GetComponents<Behaviour>()) out.emplace_back(b);
    }
    return out;
  };
  auto live = [](const Pair& p) {
    Collider* a = p.a.get();
    Collider* b = p.b.get();
    // The ids are compared as well: a collider disabled by an earlier callback has -1, and its
    // remaining events are dropped.
    return a && b && a->physicsId_ == p.idA && b->physicsId_ == p.idB;
  };
  auto collision = [this](const PhysicsContactEvent& e, Collider* self, Collider* other, bool selfIsA) {
    Collision c;
    c.collider = other;
    c.rigidbody = BodyOf(*other);
    // Events are told from side A. For side B velocity and normals change sign, so (3, 0, 0)
    // becomes (-3, 0, 0).
    c.relativeVelocity = selfIsA ? e.relativeVelocity : -e.relativeVelocity;
    c.contacts.reserve(e.contacts.size());
    for (const auto& p : e.contacts)
      c.contacts.push_back({p.point, selfIsA ? p.normal : -p.normal, p.separation, self, other});
    return c;
  };

  for (size_t i = 0; i < events.size(); ++i) {
    const PhysicsContactEvent& e = events[i];
    for (int side = 0; side < 2; ++side) {
      // Checked again before the second side, because the first side's callbacks may have removed
      // either collider.
      if (!live(pairs[i])) break;
      Collider* self = side == 0 ? pairs[i].a.get() : pairs[i].b.get();
      Ref<Collider> other = side == 0 ? pairs[i].b : pairs[i].a;
      if (e.trigger) {
        for (const Ref<Behaviour>& r : receivers(self)) {
          Behaviour* b = r.get();
          // An earlier receiver may have destroyed this behaviour or the other collider, so both
          // are checked before each call.
          if (!b || b->IsDestroying() || !other) continue;
          switch (e.phase) {
            case PhysicsContactEvent::Phase::Enter: b->OnTriggerEnter(other.get()); break;
            case PhysicsContactEvent::Phase::Stay: b->OnTriggerStay(other.get()); break;
            case PhysicsContactEvent::Phase::Exit: b->OnTriggerExit(other.get()); break;
          }
        }
      } else {
        // Built once per side and shared by its receivers, which get it as const.
        const Collision c = collision(e, self, other.get(), side == 0);
        for (const Ref<Behaviour>& r : receivers(self)) {
          Behaviour* b = r.get();
          if (!b || b->IsDestroying()) continue;
          switch (e.phase) {
            case PhysicsContactEvent::Phase::Enter: b->OnCollisionEnter(c); break;
            case PhysicsContactEvent::Phase::Stay: b->OnCollisionStay(c); break;
            case PhysicsContactEvent::Phase::Exit: b->OnCollisionExit(c); break;
          }
        }
      }
    }
  }
}

// ---- queries ----

bool PhysicsSystem::Raycast(const Ray& ray, float maxDistance, int layerMask, RaycastHit& hit) {
  Sync();
  PhysicsRayHit h;
  // On a miss hit stays untouched. The cast keeps the mask's bits, so -1 still selects all 32
  // layers.
  if (!world_.Raycast(ray, maxDistance, static_cast<uint32_t>(layerMask), h)) return false;
  hit = MakeHit(h);
  return true;
}

std::vector<RaycastHit> PhysicsSystem::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
  Sync();
  std::vector<RaycastHit> out;
  // The hits keep the order in which the world returns them.
  for (const PhysicsRayHit& h : world_.RaycastAll(ray, maxDistance, static_cast<uint32_t>(layerMask)))
    out.push_back(MakeHit(h));
  return out;
}

bool PhysicsSystem::RaycastCollider(const Collider& collider, const Ray& ray, float maxDistance, RaycastHit& hit) {
  // An unregistered collider has no shape in the world to test, so it is a miss and no Sync is
  // spent on it.
  if (collider.physicsId_ < 0) return false;
  Sync();
  PhysicsRayHit h;
  if (!world_.RaycastCollider(collider.physicsId_, ray, maxDistance, h)) return false;
  hit = MakeHit(h);
  return true;
}

}  // namespace engine
