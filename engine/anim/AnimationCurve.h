#pragma once
// A curve of keys with tangents, evaluated by code or by clips.
//
// Between two keys the value follows a cubic Hermite segment through their values, leaving the
// first key with its out-tangent and reaching the second with its in-tangent (slopes in value
// per unit of time). An infinite tangent on either side makes the segment a step: it holds the
// first key's value until the second key's time. Before the first key and after the last the
// curve holds its end values, unless preWrapMode / postWrapMode say Loop or PingPong.
//
// The two-key ease-in-out curve has flat tangents, so between its keys it reads
// a + (b - a)(3u^2 - 2u^3) for u = (t - t0) / (t1 - t0), and a or b outside.

#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/anim/WrapMode.h"

namespace engine {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
};

class AnimationCurve {
 public:
  // How FromPoints makes the tangents.
  enum class Interpolation {
    Linear,  // straight lines between the keys
    Smooth,  // each inner key takes the slope between its neighbours; the end keys are flat
    Step,    // each key's value holds until the next key
  };

  AnimationCurve() = default;
  AnimationCurve(std::initializer_list<Keyframe> keys);
  explicit AnimationCurve(std::vector<Keyframe> keys);

  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);
  // Keys at (time, value) points, in any order, with tangents made for the interpolation.
  static AnimationCurve FromPoints(std::vector<std::pair<float, float>> points, Interpolation how);

  float Evaluate(float time) const;

  // Inserts a key in time order; returns its index, or -1 when a key already has that time.
  int AddKey(const Keyframe& key);
  int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0, 0}); }
  void RemoveKey(int index);
  const std::vector<Keyframe>& keys() const { return keys_; }
  int length() const { return static_cast<int>(keys_.size()); }
  float startTime() const { return keys_.empty() ? 0 : keys_.front().time; }
  float endTime() const { return keys_.empty() ? 0 : keys_.back().time; }

  WrapMode preWrapMode = WrapMode::ClampForever;
  WrapMode postWrapMode = WrapMode::ClampForever;

 private:
  float Wrap(float time) const;
  std::vector<Keyframe> keys_;  // sorted by time
};

}  // namespace engine
