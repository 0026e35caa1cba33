#pragma once
// Position, rotation and scale relative to a parent, and the ordered children.
// Conventions (left-handed, z-x-y Euler degrees) are those of engine/core/Math.h.

#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Transform final : public Component {
 public:
  Transform() = default;
  Transform(const Transform& other);  // copies the local pose only; the clone sets parents

  Transform* parent() const { return parent_; }
  // Keeps the world pose by default, as a moved object does.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* root() const;
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const Transform* ancestor) const;  // true for itself too
  // A descendant by name or slash path ("Object/Heard"), inactive ones included.
  Transform* Find(std::string_view path) const;
  // A descendant at any depth with this name, depth first, inactive ones included.
  Transform* FindDeep(std::string_view name) const;

  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(const Vector3& p);
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(const Quaternion& q);
  Vector3 localEulerAngles() const { return EulerAngles(localRotation_); }
  void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Euler(e)); }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(const Vector3& s);

  Vector3 position() const;
  void SetPosition(const Vector3& p);
  Quaternion rotation() const;
  void SetRotation(const Quaternion& q);
  Vector3 eulerAngles() const { return EulerAngles(rotation()); }
  void SetEulerAngles(const Vector3& e) { SetRotation(Euler(e)); }
  Vector3 lossyScale() const;
  void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

  Vector3 forward() const { return rotation() * Vec3::forward; }
  Vector3 right() const { return rotation() * Vec3::right; }
  Vector3 up() const { return rotation() * Vec3::up; }
  void SetForward(const Vector3& f) { SetRotation(LookRotation(f)); }

  Matrix4 localToWorldMatrix() const;
  Matrix4 worldToLocalMatrix() const;
  Vector3 TransformPoint(const Vector3& p) const;
  Vector3 InverseTransformPoint(const Vector3& p) const;
  Vector3 TransformDirection(const Vector3& d) const;  // rotation only
  Vector3 InverseTransformDirection(const Vector3& d) const;
  Vector3 TransformVector(const Vector3& v) const;  // rotation and scale

  enum class Space { Self, World };
  void Translate(const Vector3& delta, Space relativeTo = Space::Self);
  void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
  void Rotate(const Vector3& axis, float degrees, Space relativeTo = Space::Self);
  void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
  void LookAt(const Vector3& target, const Vector3& up = Vec3::up);
  void LookAt(const Transform* target, const Vector3& up = Vec3::up) { LookAt(target->position(), up); }

  // Counts every change of this transform's local pose or of an ancestor's, for systems
  // (physics, rendering) that mirror poses.
  uint64_t version() const;

 private:
  friend class GameObject;
  friend class World;
  void Touch();

  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 localPosition_{0, 0, 0};
  Quaternion localRotation_{1, 0, 0, 0};
  Vector3 localScale_{1, 1, 1};
  uint64_t localVersion_ = 0;  // a stamp from one process-wide counter
};

}  // namespace engine
