#pragma once
// Maths for the game: vectors and quaternions are GLM's, with the conventions the game relies on.
//
// World space is left-handed: y up, x right, +z forward (into the screen for an unrotated camera).
// Euler angles are degrees, applied z first, then x, then y:
//   (0, 90, 0) turns +z into +x;  (90, 0, 0) turns +z into -y (a positive x pitches a view down);
//   (0, 0, 90) turns +x into +y;  (0, 180, 0) faces an object toward a camera looking along +z.
// A signed angle about up is positive for a right turn (from +z toward +x).
// Screen space is pixels from the bottom-left corner, y up.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <limits>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  // 0xRRGGBB with an alpha of 1, as the palette writes colours.
  static constexpr Color Hex(uint32_t rgb, float a = 1) {
    return Color(((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, a);
  }
  static Color Lerp(const Color& a, const Color& b, float t);
  bool operator==(const Color&) const = default;
  static const Color white, black, clear, red, green, blue, yellow, gray;
};

namespace Vec3 {
inline constexpr Vector3 zero{0, 0, 0};
inline constexpr Vector3 one{1, 1, 1};
inline constexpr Vector3 up{0, 1, 0};
inline constexpr Vector3 down{0, -1, 0};
inline constexpr Vector3 right{1, 0, 0};
inline constexpr Vector3 left{-1, 0, 0};
inline constexpr Vector3 forward{0, 0, 1};
inline constexpr Vector3 back{0, 0, -1};
}  // namespace Vec3

namespace Mathf {
inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float Epsilon = 1.17549435e-38f;

float Clamp(float v, float lo, float hi);
int Clamp(int v, int lo, int hi);
float Clamp01(float v);
float Lerp(float a, float b, float t);           // t clamped to [0, 1]
float LerpUnclamped(float a, float b, float t);
float InverseLerp(float a, float b, float v);
float MoveTowards(float current, float target, float maxDelta);
float Repeat(float t, float length);
float PingPong(float t, float length);
// Shortest difference between two angles in degrees, in [-180, 180].
float DeltaAngle(float current, float target);
float LerpAngle(float a, float b, float t);
float SmoothStep(float from, float to, float t);
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = Infinity);
bool Approximately(float a, float b);
// Rounds halves to the even neighbour: 0.5 -> 0, 1.5 -> 2, 2.5 -> 2.
float Round(float v);
int RoundToInt(float v);
int FloorToInt(float v);
int CeilToInt(float v);
float Sign(float v);  // 1 for zero and positive values
}  // namespace Mathf

// Rotations in the game's convention (see the top of this file).
Quaternion Euler(float x, float y, float z);
Quaternion Euler(const Vector3& degrees);
// Euler angles in degrees, each in [0, 360).
Vector3 EulerAngles(const Quaternion& q);
Quaternion AngleAxis(float degrees, const Vector3& axis);
// Rotation whose +z looks along forward, with +y as close to up as it can be.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vec3::up);
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
float Angle(const Quaternion& a, const Quaternion& b);  // degrees
inline const Quaternion kIdentity{1, 0, 0, 0};

float Angle(const Vector3& from, const Vector3& to);  // degrees, unsigned
// Angle in degrees from `from` to `to` seen about `axis`, positive for a clockwise turn
// when looking down the axis (about up: a right turn).
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& normal);
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance);
Vector3 Lerp(const Vector3& a, const Vector3& b, float t);  // t clamped
Vector3 ClampMagnitude(const Vector3& v, float maxLength);
Vector3 Normalized(const Vector3& v);  // zero stays zero
float Magnitude(const Vector3& v);
float Distance(const Vector3& a, const Vector3& b);
Vector2 Normalized(const Vector2& v);
float Distance(const Vector2& a, const Vector2& b);
// Vector equality with the engine's tolerance: squared distance below 1e-10.
bool Approximately(const Vector3& a, const Vector3& b);
bool Approximately(const Vector2& a, const Vector2& b);

struct Ray {
  Vector3 origin{0};
  Vector3 direction{0, 0, 1};  // normalised by the constructor
  Ray() = default;
  Ray(const Vector3& o, const Vector3& d);
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct Plane {
  Vector3 normal{0, 1, 0};
  float distance = 0;  // the plane holds points p with dot(normal, p) + distance == 0
  Plane() = default;
  Plane(const Vector3& inNormal, const Vector3& inPoint);
  // Distance along the ray to the plane; false when parallel or behind the origin.
  bool Raycast(const Ray& ray, float& enter) const;
  float GetDistanceToPoint(const Vector3& p) const;
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  bool Contains(const Vector2& p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  Vector2 center() const { return {x + width / 2, y + height / 2}; }
  Vector2 position() const { return {x, y}; }
  Vector2 size() const { return {width, height}; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  bool operator==(const Rect&) const = default;
};

// Translation, rotation and scale in one matrix (column vectors: M * p).
Matrix4 TRS(const Vector3& t, const Quaternion& r, const Vector3& s);

}  // namespace engine
