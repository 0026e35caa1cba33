/*
 * Scalar, colour, rotation and vector helpers built on GLM, with angles taken and returned in
 * degrees and converted to radians inside. The wrapping functions rest on Repeat, and the
 * interpolating ones mostly on Clamp01. Euler composes a rotation in a fixed axis order and
 * EulerAngles takes it apart in the same order, so the two must change together. Nothing here
 * keeps state between calls; SmoothDamp leaves its velocity with the caller.
 */
#include "engine/core/Math.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

const Color Color::white{1, 1, 1, 1};
const Color Color::black{0, 0, 0, 1};
const Color Color::clear{0, 0, 0, 0};
const Color Color::red{1, 0, 0, 1};
const Color Color::green{0, 1, 0, 1};
const Color Color::blue{0, 0, 1, 1};
const Color Color::yellow{1, 0.92f, 0.016f, 1};
const Color Color::gray{0.5f, 0.5f, 0.5f, 1};

Color Color::Lerp(const Color& a, const Color& b, float t) {
  t = Mathf::Clamp01(t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

namespace Mathf {

float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Equal ends give 0 instead of a division by zero. A reversed range works too: InverseLerp(10, 0,
// 2.5) is -7.5 / -10 = 0.75.
float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }

// The distance test comes first so that a step cannot overshoot. A negative maxDelta moves away
// from the target.
float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

// Using floor makes negative values wrap upward: Repeat(-30, 360) is -30 + 360 = 330. The clamp
// catches rounding that would leave the range.
float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }

// Folds a wrap of twice the length into a triangle wave: PingPong(5, 3) wraps to 5 in [0, 6], then
// gives 3 - |5 - 3| = 1.
float PingPong(float t, float length) {
  t = Repeat(t, length * 2);
  return length - std::fabs(t - length);
}

// From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it wraps to 340 and becomes -20.
// An exact half turn comes out as +180 either way.
float DeltaAngle(float current, float target) {
  float d = Repeat(target - current, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  return d;
}

// The result is not wrapped: LerpAngle(350, 10, 1) is 370.
float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}

// A critically damped spring toward the target. The caller must pass the same velocity variable on
// each step, since it carries the motion from one call to the next.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  // A polynomial approximation of e^-x, which stays between 0 and 1 for any x from 0 up.
  float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float originalTo = target;
  float maxChange = maxSpeed * smoothTime;
  change = Clamp(change, -maxChange, maxChange);
  // Limiting the change caps the speed: the spring pulls toward a point at most maxChange away,
  // while originalTo keeps the real target for the overshoot test.
  target = current - change;
  float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * exp;
  float output = target + (change + temp) * exp;
  // The two sides agree when the step has reached or passed the target, so the output snaps to it
  // and the velocity becomes 0.
  if ((originalTo - current > 0.0f) == (output > originalTo)) {
    output = originalTo;
    velocity = deltaTime > 0 ? (output - originalTo) / deltaTime : 0;
  }
  return output;
}

bool Approximately(float a, float b) {
  // The tolerance is a millionth of the larger magnitude. The tiny floor is what lets 0 equal 0,
  // as the comparison is strict.
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8);
}

float Round(float v) { return std::nearbyint(v); }  // the default rounding mode is half to even
int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
// Taking the floor before the cast matters below zero: -0.5 gives -1, where the cast alone would
// give 0.
int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
float Sign(float v) { return v >= 0 ? 1.0f : -1.0f; }

}  // namespace Mathf

Quaternion Euler(float x, float y, float z) {
  Quaternion qx = glm::angleAxis(x * Mathf::Deg2Rad, Vector3(1, 0, 0));
  Quaternion qy = glm::angleAxis(y * Mathf::Deg2Rad, Vector3(0, 1, 0));
  Quaternion qz = glm::angleAxis(z * Mathf::Deg2Rad, Vector3(0, 0, 1));
  return qy * qx * qz;  // z first, then x, then y
}

Quaternion Euler(const Vector3& d) { return Euler(d.x, d.y, d.z); }

namespace {
float Wrap360(float deg) {
  float r = std::fmod(deg, 360.0f);
  if (r < 0) r += 360.0f;
  // A tiny negative angle left by rounding would otherwise read as almost 360 instead of 0.
  if (r >= 360.0f - 1e-4f) r = 0;
  return r;
}
}  // namespace

Vector3 EulerAngles(const Quaternion& q) {
  // R = Ry * Rx * Rz: R[1][2] = -sin x, R[1][0] = cos x sin z, R[1][1] = cos x cos z,
  // R[0][2] = sin y cos x, R[2][2] = cos y cos x (row, column).
  glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // GLM indexes the column first, so this swaps the indices to match the formulas above.
  auto R = [&](int row, int col) { return m[col][row]; };
  float sx = Mathf::Clamp(-R(1, 2), -1.0f, 1.0f);
  float x = std::asin(sx), y, z;
  // Within about a quarter of a degree of x = 90 or -90, cos x is too small to separate y from z.
  // The other branch then gives the whole turn to y and sets z to 0.
  if (std::fabs(sx) < 0.99999f) {
    y = std::atan2(R(0, 2), R(2, 2));
    z = std::atan2(R(1, 0), R(1, 1));
  } else {
    y = std::atan2(-R(2, 0), R(0, 0));
    z = 0;
  }
  return {Wrap360(x * Mathf::Rad2Deg), Wrap360(y * Mathf::Rad2Deg), Wrap360(z * Mathf::Rad2Deg)};
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
  return glm::angleAxis(degrees * Mathf::Deg2Rad, Normalized(axis));
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
  Vector3 f = Normalized(forward);
  if (glm::dot(f, f) < 1e-12f) return kIdentity;
  Vector3 r = glm::cross(up, f);
  // When up is parallel to forward the cross product vanishes, so another axis stands in. Looking
  // straight up with the default up, world forward is used, giving right (-1, 0, 0) and up (0, 0,
  // 1).
  if (glm::dot(r, r) < 1e-12f) r = glm::cross(std::fabs(f.y) < 0.99f ? Vec3::up : Vec3::forward, f);
  r = glm::normalize(r);
  Vector3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);  // columns: right, up, forward
  return glm::normalize(glm::quat_cast(m));
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) { return glm::slerp(a, b, Mathf::Clamp01(t)); }

float Angle(const Quaternion& a, const Quaternion& b) {
  // A quaternion and its negation are the same rotation, hence the absolute value. The cap keeps
  // acos in its domain.
  float d = std::min(std::fabs(glm::dot(a, b)), 1.0f);
  return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
  float angle = Angle(from, to);
  // Angle returns exactly 0 for rotations closer than about 0.16 degrees, so this both avoids
  // dividing by zero and snaps to the goal.
  if (angle == 0.0f) return to;
  return glm::slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

float Angle(const Vector3& from, const Vector3& to) {
  float denom = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
  if (denom < 1e-15f) return 0;
  return std::acos(Mathf::Clamp(glm::dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
  float a = Angle(from, to);
  return glm::dot(axis, glm::cross(from, to)) < 0 ? -a : a;
}

Vector3 ProjectOnPlane(const Vector3& v, const Vector3& normal) {
  float n2 = glm::dot(normal, normal);
  if (n2 < 1e-15f) return v;
  // Dividing by the squared length means the normal need not be of unit length.
  return v - normal * (glm::dot(v, normal) / n2);
}

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance) {
  Vector3 d = target - current;
  float len = glm::length(d);
  if (len <= maxDistance || len == 0.0f) return target;
  return current + d / len * maxDistance;
}

Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * Mathf::Clamp01(t); }

Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
  float len = glm::length(v);
  return len > maxLength && len > 0 ? v / len * maxLength : v;
}

Vector3 Normalized(const Vector3& v) {
  float len = glm::length(v);
  return len > 1e-5f ? v / len : Vector3(0);
}

float Magnitude(const Vector3& v) { return glm::length(v); }
float Distance(const Vector3& a, const Vector3& b) { return glm::length(a - b); }

Vector2 Normalized(const Vector2& v) {
  float len = glm::length(v);
  return len > 1e-5f ? v / len : Vector2(0);
}

float Distance(const Vector2& a, const Vector2& b) { return glm::length(a - b); }

bool Approximately(const Vector3& a, const Vector3& b) {
  Vector3 d = a - b;
  return glm::dot(d, d) < 1e-10f;
}

bool Approximately(const Vector2& a, const Vector2& b) {
  Vector2 d = a - b;
  return glm::dot(d, d) < 1e-10f;
}

Ray::Ray(const Vector3& o, const Vector3& d) : origin(o), direction(Normalized(d)) {}

Plane::Plane(const Vector3& inNormal, const Vector3& inPoint)
    : normal(Normalized(inNormal)), distance(-glm::dot(Normalized(inNormal), inPoint)) {}

// Solves dot(normal, origin + direction * enter) + distance = 0. From height 5 looking straight
// down at the plane y = 0, enter is -5 / -1 = 5. For a plane behind the origin enter is still set,
// to a negative value; a ray starting on the plane also returns false.
bool Plane::Raycast(const Ray& ray, float& enter) const {
  float vdot = glm::dot(ray.direction, normal);
  float ndot = -glm::dot(ray.origin, normal) - distance;
  if (std::fabs(vdot) < 1e-6f) {
    enter = 0;
    return false;
  }
  enter = ndot / vdot;
  return enter > 0;
}

float Plane::GetDistanceToPoint(const Vector3& p) const { return glm::dot(normal, p) + distance; }

Matrix4 TRS(const Vector3& t, const Quaternion& r, const Vector3& s) {
  Matrix4 m = glm::mat4_cast(r);
  // Scaling the rotation's columns equals multiplying by a scale matrix on the right, so scale
  // acts along the object's own axes, before rotation.
  m[0] *= s.x;
  m[1] *= s.y;
  m[2] *= s.z;
  m[3] = Vector4(t, 1);
  return m;
}

}  // namespace engine
