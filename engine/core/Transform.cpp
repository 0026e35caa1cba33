/*
 * Stores a local pose per transform and derives world values by walking up the parent chain on
 * each request, so no world pose is cached. World setters convert into the parent's space and then
 * write the local fields. A change of pose or parent takes a fresh stamp through Touch, which is
 * how version() lets other systems notice it. SetParent also keeps scene membership and activation
 * in step with the new parent through World.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <atomic>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {
// Shared by all transforms, so a later change has a higher stamp than an earlier one on a
// different transform.
std::atomic<uint64_t> g_stamp{1};
}

Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {
  Touch();
}

void Transform::Touch() { localVersion_ = g_stamp++; }

// The highest stamp on the chain: if this one has 7 and its parent is then moved at stamp 12, the
// result goes from 7 to 12.
uint64_t Transform::version() const {
  uint64_t v = 0;
  for (const Transform* t = this; t; t = t->parent_) v = std::max(v, t->localVersion_);
  return v;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // Walking up from the new parent finds a cycle before anything is changed; a cycle would make
  // the parent walks endless.
  for (Transform* p = parent; p; p = p->parent_) {
    if (p == this) {
      Log::Error(Cat("SetParent: '", name(), "' cannot become a child of its own descendant"));
      return;
    }
  }
  GameObject* go = gameObject();
  // Activity and world pose both depend on the parent, so they are read before the link changes.
  bool wasActive = go->activeInHierarchy();
  Vector3 wp = position();
  Quaternion wr = rotation();
  Vector3 ws = lossyScale();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) {
    parent_->children_.push_back(this);
    Scene* target = parent_->gameObject()->scene();
    // A child lives in its parent's scene, so the whole subtree moves along. Detaching leaves it
    // in the scene it is in.
    if (World* w = World::Current(); w && target && target != go->scene()) w->MoveToScene(go, target);
  }
  if (worldPositionStays) {
    SetPosition(wp);
    SetRotation(wr);
    Vector3 ps = parent_ ? parent_->lossyScale() : Vector3(1);
    auto safe = [](float a, float b) { return b == 0 ? a : a / b; };
    // World scale 6 under a parent of scale 2 becomes local 3. A parent scale of 0 on an axis
    // keeps the world value there.
    localScale_ = Vector3(safe(ws.x, ps.x), safe(ws.y, ps.y), safe(ws.z, ps.z));
  }
  // Needed even when the local pose is kept: the new ancestors may have older stamps, and
  // version() would then fall or stay the same.
  Touch();
  bool isActive = go->activeInHierarchy();
  if (World* w = World::Current(); w && wasActive != isActive) {
    if (isActive)
      w->ActivateTree(go, false);
    else
      w->DeactivateTree(go);
  }
}

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent_) t = t->parent_;
  return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) {
    Log::Error(Cat("GetChild: index ", index, " is out of range for '", name(), "'"));
    return nullptr;
  }
  return children_[index];
}

int Transform::GetSiblingIndex() const {
  if (!parent_) {
    // A root is counted among its scene's roots, which builds that list on each call; without a
    // scene the index is 0.
    auto roots = gameObject()->scene() ? gameObject()->scene()->GetRootGameObjects() : std::vector<GameObject*>{};
    for (size_t i = 0; i < roots.size(); ++i)
      if (roots[i] == gameObject()) return static_cast<int>(i);
    return 0;
  }
  auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
  return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& v = parent_->children_;
  std::erase(v, this);
  // The index counts places after removal: moving A to 2 in [A, B, C] leaves [B, C], and inserting
  // at 2 gives [B, C, A].
  index = std::clamp(index, 0, static_cast<int>(v.size()));
  v.insert(v.begin() + index, this);
}

void Transform::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* cur = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    Transform* next = nullptr;
    for (Transform* c : cur->children_) {
      // The first child of that name is taken with no going back, so a later sibling of the same
      // name is not searched when the rest of the path fails.
      if (c->gameObject()->name == part) {
        next = c;
        break;
      }
    }
    if (!next) return nullptr;
    cur = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  // An empty path gives nullptr, not this transform.
  return cur == this ? nullptr : const_cast<Transform*>(cur);
}

Transform* Transform::FindDeep(std::string_view name) const {
  for (Transform* c : children_) {
    if (c->gameObject()->name == name) return c;
    if (Transform* t = c->FindDeep(name)) return t;
  }
  return nullptr;
}

void Transform::SetLocalPosition(const Vector3& p) {
  localPosition_ = p;
  Touch();
}

void Transform::SetLocalRotation(const Quaternion& q) {
  localRotation_ = glm::normalize(q);
  Touch();
}

void Transform::SetLocalScale(const Vector3& s) {
  localScale_ = s;
  Touch();
}

Matrix4 Transform::localToWorldMatrix() const {
  Matrix4 m = TRS(localPosition_, localRotation_, localScale_);
  return parent_ ? parent_->localToWorldMatrix() * m : m;
}

Matrix4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vector3 Transform::position() const {
  return parent_ ? Vector3(parent_->localToWorldMatrix() * Vector4(localPosition_, 1)) : localPosition_;
}

void Transform::SetPosition(const Vector3& p) {
  // The parent's full inverse matrix is used, so its scale and rotation count as well as its
  // position.
  localPosition_ = parent_ ? Vector3(parent_->worldToLocalMatrix() * Vector4(p, 1)) : p;
  Touch();
}

Quaternion Transform::rotation() const {
  return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}

void Transform::SetRotation(const Quaternion& q) {
  // Undoes the parent's rotation first, so that rotation() multiplies it back to q.
  localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * q) : glm::normalize(q);
  Touch();
}

Vector3 Transform::lossyScale() const {
  Vector3 s = localScale_;
  // A plain product per axis that ignores rotation, so it is only approximate under a rotated
  // parent with uneven scale.
  for (const Transform* t = parent_; t; t = t->parent_) s *= t->localScale_;
  return s;
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
  SetPosition(p);
  SetRotation(q);
}

Vector3 Transform::TransformPoint(const Vector3& p) const { return Vector3(localToWorldMatrix() * Vector4(p, 1)); }
Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
  return Vector3(worldToLocalMatrix() * Vector4(p, 1));
}
Vector3 Transform::TransformDirection(const Vector3& d) const { return rotation() * d; }
Vector3 Transform::InverseTransformDirection(const Vector3& d) const { return glm::inverse(rotation()) * d; }
Vector3 Transform::TransformVector(const Vector3& v) const { return Vector3(localToWorldMatrix() * Vector4(v, 0)); }

void Transform::Translate(const Vector3& delta, Space relativeTo) {
  SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(delta) : delta));
}

// Multiplying on the right turns about the object's own axes; on the left, as in the World branch,
// about the world's.
void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
  Quaternion q = Euler(eulers);
  if (relativeTo == Space::Self)
    SetLocalRotation(localRotation_ * q);
  else
    SetRotation(q * rotation());
}

void Transform::Rotate(const Vector3& axis, float degrees, Space relativeTo) {
  Quaternion q = AngleAxis(degrees, axis);
  if (relativeTo == Space::Self)
    SetLocalRotation(localRotation_ * q);
  else
    SetRotation(q * rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
  Quaternion q = AngleAxis(degrees, axis);
  // The offset from the point is turned, then added back: (1, 0, 0) turned 180 degrees about y
  // around the origin lands on (-1, 0, 0).
  SetPosition(point + q * (position() - point));
  SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& up) {
  Vector3 d = target - position();
  // Closer than about 1e-6 units there is no usable direction, so the rotation stays as it is.
  if (glm::dot(d, d) < 1e-12f) return;
  SetRotation(LookRotation(d, up));
}

}  // namespace engine
