#pragma once
// The base of the 2D colliders, for point and ray tests in the x-y plane (the z of its object
// places it for rays through the scene). Only the object's position, its turn about z and its
// x-y scale count. It takes part while enabled on an active object.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class Collider2D : public Behaviour {
 public:
  Collider2D() = default;
  Collider2D(const Collider2D& other) = default;
  ~Collider2D() override;

  Vector2 offset{0, 0};
  bool isTrigger = false;

  // True when the world point lies inside (borders included).
  virtual bool OverlapPoint(const Vector2& point) const = 0;
  // The first crossing of a ray in the plane, within maxDistance; a ray starting inside hits at
  // distance 0.
  virtual bool Raycast(const Vector2& origin, const Vector2& direction, float maxDistance, float& distance,
                       Vector2& normal) const = 0;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // The object's place in the plane.
  struct Frame2D {
    Vector2 position;
    float angle;  // radians about z
    Vector2 scale;
    Vector2 ToLocal(const Vector2& p) const;
    Vector2 DirectionToWorld(const Vector2& d) const;
  };
  Frame2D WorldFrame() const;
};

}  // namespace engine
