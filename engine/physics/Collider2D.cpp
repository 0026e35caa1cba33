/*
 * Registers 2D colliders with their system while enabled and reduces a 3D transform to the
 * position, turn and scale that the shapes test against. WorldFrame gives the frame; ToLocal and
 * DirectionToWorld then convert points in and directions out.
 */
#include "engine/physics/Collider2D.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics2DSystem.h"

namespace engine {

Collider2D::~Collider2D() {
  if (Physics2DSystem* s = Physics2DSystem::Find()) s->Remove(this);
}

void Collider2D::OnEnable() { Physics2DSystem::Get().Add(this); }

void Collider2D::OnDisable() {
  if (Physics2DSystem* s = Physics2DSystem::Find()) s->Remove(this);
}

Collider2D::Frame2D Collider2D::WorldFrame() const {
  const Transform* t = transform();
  Frame2D f;
  const Vector3 p = t->position();
  f.position = Vector2(p.x, p.y);
  const Vector3 x = t->rotation() * Vector3(1, 0, 0);
  // The turn is read from where the x axis lands: (0, 1) gives a quarter turn. An x axis pointing
  // along z has no direction in the plane, so the angle falls back to 0.
  f.angle = (std::fabs(x.x) + std::fabs(x.y) > 1e-6f) ? std::atan2(x.y, x.x) : 0.0f;
  const Vector3 s = t->lossyScale();
  f.scale = Vector2(s.x, s.y);
  return f;
}

Vector2 Collider2D::Frame2D::ToLocal(const Vector2& p) const {
  const Vector2 d = p - position;
  const float c = std::cos(angle), s = std::sin(angle);
  // This is the inverse turn; scale stays in the result, so callers scale their own sizes.
  return Vector2(c * d.x + s * d.y, -s * d.x + c * d.y);
}

Vector2 Collider2D::Frame2D::DirectionToWorld(const Vector2& d) const {
  const float c = std::cos(angle), s = std::sin(angle);
  return Vector2(c * d.x - s * d.y, s * d.x + c * d.y);
}

}  // namespace engine
