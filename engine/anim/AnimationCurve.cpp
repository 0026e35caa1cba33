/*
 * Evaluates a single value over time from keys kept sorted by time. The factories choose tangents
 * and pass the keys to the vector constructor, which sorts them; AddKey and RemoveKey preserve
 * that order. Evaluate brings the time into the key range through Wrap, finds the two keys around
 * it by binary search and interpolates between them. Editing keys does not recompute the tangents
 * of their neighbours.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : AnimationCurve(std::vector<Keyframe>(keys)) {}

// The stable sort keeps keys of equal time in their given order, unlike AddKey, which refuses a
// duplicate time.
AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  return FromPoints({{t0, v0}, {t1, v1}}, Interpolation::Linear);
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve({Keyframe{t0, v0, 0, 0}, Keyframe{t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
  return AnimationCurve({Keyframe{t0, value, 0, 0}, Keyframe{t1, value, 0, 0}});
}

// Points are sorted before the slopes are taken, since tangents depend on neighbours and the
// constructor's later sort would not correct them.
AnimationCurve AnimationCurve::FromPoints(std::vector<std::pair<float, float>> points, Interpolation how) {
  std::stable_sort(points.begin(), points.end(), [](auto& a, auto& b) { return a.first < b.first; });
  std::vector<Keyframe> keys;
  keys.reserve(points.size());
  for (auto& [t, v] : points) keys.push_back(Keyframe{t, v, 0, 0});
  const size_t n = keys.size();
  // Two points at the same time give slope 0 instead of a division by zero.
  auto slope = [&](size_t a, size_t b) {
    float dt = keys[b].time - keys[a].time;
    return dt > 0 ? (keys[b].value - keys[a].value) / dt : 0.0f;
  };
  for (size_t i = 0; i < n; ++i) {
    Keyframe& k = keys[i];
    switch (how) {
      // For points (0, 0), (1, 2), (3, 2) the middle key gets in-tangent 2 and out-tangent 0. An
      // end key reuses the slope of its only segment.
      case Interpolation::Linear:
        k.inTangent = i > 0 ? slope(i - 1, i) : (n > 1 ? slope(0, 1) : 0);
        k.outTangent = i + 1 < n ? slope(i, i + 1) : k.inTangent;
        break;
      case Interpolation::Smooth:
        k.inTangent = k.outTangent = (i > 0 && i + 1 < n) ? slope(i - 1, i + 1) : 0;
        break;
      case Interpolation::Step:
        k.inTangent = k.outTangent = INFINITY;
        break;
    }
  }
  return AnimationCurve(std::move(keys));
}

int AnimationCurve::AddKey(const Keyframe& key) {
  auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                             [](const Keyframe& k, float t) { return k.time < t; });
  if (it != keys_.end() && it->time == key.time) return -1;
  it = keys_.insert(it, key);
  return static_cast<int>(it - keys_.begin());
}

void AnimationCurve::RemoveKey(int index) {
  if (index >= 0 && index < length()) keys_.erase(keys_.begin() + index);
}

float AnimationCurve::Wrap(float time) const {
  const float start = startTime(), end = endTime(), span = end - start;
  // A time exactly at the last key is not wrapped, so a looping curve still reads its end value
  // there.
  WrapMode mode = time < start ? preWrapMode : time > end ? postWrapMode : WrapMode::ClampForever;
  if (span <= 0 || (mode != WrapMode::Loop && mode != WrapMode::PingPong)) return std::clamp(time, start, end);
  float u = (time - start) / span;
  // With keys from 1 to 3, time 3.5 gives u = 1.25, which Loop maps to 1.5 and PingPong to 2.5.
  if (mode == WrapMode::Loop) return start + (u - std::floor(u)) * span;
  float m = u - 2 * std::floor(u / 2);  // 0..2
  return start + (m <= 1 ? m : 2 - m) * span;
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (keys_.size() == 1) return keys_.front().value;
  time = Wrap(time);
  // Picks the first key strictly later than `time`, so where keys share a time the last of them
  // takes over at that instant.
  auto hi = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  if (hi == keys_.begin()) return keys_.front().value;
  if (hi == keys_.end()) return keys_.back().value;
  const Keyframe& a = *(hi - 1);
  const Keyframe& b = *hi;
  const float dt = b.time - a.time;
  if (dt <= 0) return b.value;
  // Must precede the Hermite sum, where an infinite tangent times a zero weight would give NaN.
  if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
  const float u = (time - a.time) / dt, u2 = u * u, u3 = u2 * u;
  // Tangents are slopes per unit of time while u runs from 0 to 1, so they are scaled by dt below.
  const float h00 = 2 * u3 - 3 * u2 + 1, h10 = u3 - 2 * u2 + u, h01 = -2 * u3 + 3 * u2, h11 = u3 - u2;
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace engine
