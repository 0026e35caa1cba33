/*
 * Stores keyed curves and timed events, and answers which values hold at a moment and which events
 * a stretch of playback passed. The key setters split whole values into single-component curves
 * for SetCurve, which finds or makes the track and keeps the curve's index in it. Accepted edits
 * raise version_, which both the cached length and the bindings in AnimationPose compare to notice
 * a change. Playback positions are counted in clip lengths: LocalTime turns one into the seconds
 * that SampleTrack takes, while CollectEvents works on the range of positions itself.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

bool Loops(WrapMode mode) { return mode == WrapMode::Loop || mode == WrapMode::PingPong; }

// Passes examined at most in one call, so a huge manual step cannot stall a frame.
constexpr double kMaxPasses = 1000;

}  // namespace

AnimationClip::AnimationClip(std::string name_) : name(std::move(name_)) {}

// A set length wins only when above zero. Otherwise the latest key or event decides, so curves
// ending at 0.4 and an event at 0.6 give 0.6. The result is cached under version_; lengthVersion_
// starts at 0 and version_ at 1, so the first call computes it.
float AnimationClip::length() const {
  if (length_ > 0) return length_;
  if (lengthVersion_ != version_) {
    float end = 0;
    for (auto& c : curves_) end = std::max(end, c.endTime());
    for (auto& e : events_) end = std::max(end, e.time);
    cachedLength_ = end;
    lengthVersion_ = version_;
  }
  return cachedLength_;
}

// Zero or less goes back to the length derived from keys and events.
void AnimationClip::SetLength(float seconds) {
  length_ = seconds;
  ++version_;
}

// Finds the track by property, path and name, or appends an empty one. Returned indices hold until
// ClearCurves, since tracks are only ever appended.
int AnimationClip::TrackFor(std::string_view path, Property property, std::string_view propertyName) {
  for (size_t i = 0; i < tracks_.size(); ++i) {
    const Track& t = tracks_[i];
    if (t.property == property && t.path == path && t.name == propertyName) return static_cast<int>(i);
  }
  Track t;
  t.path = std::string(path);
  t.property = property;
  t.name = std::string(propertyName);
  tracks_.push_back(std::move(t));
  return static_cast<int>(tracks_.size()) - 1;
}

void AnimationClip::SetCurve(std::string_view path, Property property, int component, AnimationCurve curve,
                             std::string_view propertyName) {
  int components = property == Property::Color ? 4
                   : (property == Property::Active || property == Property::Float) ? 1
                                                                                    : 3;
  // Both checks come before TrackFor, so a rejected call leaves no empty track behind and version_
  // unchanged.
  if (component < 0 || component >= components) {
    Log::Warning(Cat("AnimationClip '", name, "': component ", component, " is out of range for that property"));
    return;
  }
  if ((property == Property::Float || property == Property::Color) && propertyName.empty()) {
    Log::Warning(Cat("AnimationClip '", name, "': a material curve needs a property name"));
    return;
  }
  // A stray name on a transform or Active curve would otherwise split one target property over two
  // tracks.
  if (property != Property::Float && property != Property::Color) propertyName = {};
  Track& track = tracks_[static_cast<size_t>(TrackFor(path, property, propertyName))];
  // The reference points into tracks_, so growing curves_ below does not invalidate it.
  int& slot = track.curves[component];
  if (slot >= 0) {
    curves_[static_cast<size_t>(slot)] = std::move(curve);
  } else {
    curves_.push_back(std::move(curve));
    slot = static_cast<int>(curves_.size()) - 1;
  }
  ++version_;
}

namespace {
template <class T, class Get>
std::vector<std::pair<float, float>> Values(const std::vector<std::pair<float, T>>& keys, Get get) {
  std::vector<std::pair<float, float>> out;
  out.reserve(keys.size());
  for (auto& [t, v] : keys) out.emplace_back(t, get(v));
  return out;
}
}  // namespace

// An empty key list still creates three curves, and these evaluate to 0 rather than leaving the
// position alone.
void AnimationClip::SetPositionKeys(std::string_view path, const std::vector<std::pair<float, Vector3>>& keys,
                                    Interpolation how) {
  for (int c = 0; c < 3; ++c)
    SetCurve(path, Property::Position, c,
             AnimationCurve::FromPoints(Values(keys, [c](const Vector3& v) { return v[c]; }), how));
}

// Each angle is interpolated as a plain number, so linear keys of 0 and 360 degrees pass through
// 180 instead of standing still.
void AnimationClip::SetRotationKeys(std::string_view path, const std::vector<std::pair<float, Vector3>>& keys,
                                    Interpolation how) {
  for (int c = 0; c < 3; ++c)
    SetCurve(path, Property::Rotation, c,
             AnimationCurve::FromPoints(Values(keys, [c](const Vector3& v) { return v[c]; }), how));
}

void AnimationClip::SetScaleKeys(std::string_view path, const std::vector<std::pair<float, Vector3>>& keys,
                                 Interpolation how) {
  for (int c = 0; c < 3; ++c)
    SetCurve(path, Property::Scale, c,
             AnimationCurve::FromPoints(Values(keys, [c](const Vector3& v) { return v[c]; }), how));
}

// SetCurve checks the name for each channel, so an empty one logs four warnings and stores
// nothing.
void AnimationClip::SetColorKeys(std::string_view path, std::string_view propertyName,
                                 const std::vector<std::pair<float, Color>>& keys, Interpolation how) {
  auto channel = [](const Color& col, int c) { return c == 0 ? col.r : c == 1 ? col.g : c == 2 ? col.b : col.a; };
  for (int c = 0; c < 4; ++c)
    SetCurve(path, Property::Color, c,
             AnimationCurve::FromPoints(Values(keys, [&](const Color& v) { return channel(v, c); }), how),
             propertyName);
}

void AnimationClip::SetFloatKeys(std::string_view path, std::string_view propertyName,
                                 const std::vector<std::pair<float, float>>& keys, Interpolation how) {
  SetCurve(path, Property::Float, 0, AnimationCurve::FromPoints(keys, how), propertyName);
}

void AnimationClip::SetActiveKeys(std::string_view path, const std::vector<std::pair<float, bool>>& keys) {
  SetCurve(path, Property::Active, 0,
           AnimationCurve::FromPoints(Values(keys, [](bool b) { return b ? 1.0f : 0.0f; }), Interpolation::Step));
}

// Tracks hold indices into curves_, so the two are emptied together. Events and a set length stay.
void AnimationClip::ClearCurves() {
  curves_.clear();
  tracks_.clear();
  ++version_;
}

void AnimationClip::AddEvent(float time, std::string functionName, MessageArg parameter) {
  AddEvent(AnimationEvent{time, std::move(functionName), std::move(parameter)});
}

void AnimationClip::AddEvent(const AnimationEvent& event) {
  if (event.functionName.empty()) {
    Log::Warning(Cat("AnimationClip '", name, "': an event needs a method name"));
    return;
  }
  // The upper bound places a new event after those with the same time, so equal times keep the
  // order in which they were added.
  auto it = std::upper_bound(events_.begin(), events_.end(), event.time,
                             [](float t, const AnimationEvent& e) { return t < e.time; });
  events_.insert(it, event);
  ++version_;
}

// Loop keeps the fraction of a cycle, so 1.25 and -0.75 both read a quarter of the way in, and
// exactly 1 reads the start. PingPong folds over two cycles: 1.25 reads 0.75 on the way back.
// Other modes hold at the ends.
float AnimationClip::LocalTime(double cycles, WrapMode mode) const {
  const double len = length();
  if (len <= 0) return 0;
  if (mode == WrapMode::Loop) return static_cast<float>((cycles - std::floor(cycles)) * len);
  if (mode == WrapMode::PingPong) {
    double m = cycles - 2 * std::floor(cycles / 2);
    return static_cast<float>((m <= 1 ? m : 2 - m) * len);
  }
  return static_cast<float>(std::clamp(cycles, 0.0, 1.0) * len);
}

// Components without a curve are left as passed in; AnimationPose relies on this to fill uncurved
// rotation axes with held angles.
void AnimationClip::SampleTrack(int track, float time, Vector4& inOut) const {
  const Track& t = tracks_[static_cast<size_t>(track)];
  for (int c = 0; c < 4; ++c)
    if (t.curves[c] >= 0) inOut[c] = curves_[static_cast<size_t>(t.curves[c])].Evaluate(time);
}

// The pointers appended to `out` refer to elements of events_, so they must be used before another
// event is added.
void AnimationClip::CollectEvents(double from, double to, bool includeFrom, WrapMode mode,
                                  std::vector<const AnimationEvent*>& out) const {
  if (events_.empty() || (from == to && !includeFrom)) return;
  const double len = length();
  const bool forward = to >= from;
  const double lo = forward ? from : to, hi = forward ? to : from;
  // An event at x is passed when x lies in (from, to] going forward, [to, from) going back,
  // with `from` itself included when playback starts there.
  auto passed = [&](double x) {
    if (forward) return (x > lo || (includeFrom && x == lo)) && x <= hi;
    return x >= lo && (x < hi || (includeFrom && x == hi));
  };
  // An event's place as a fraction of the clip. One timed beyond a set length counts as being at
  // the end, and in a clip without length each sits at 0.
  auto at = [&](const AnimationEvent& e) { return len > 0 ? std::clamp(e.time / len, 0.0, 1.0) : 0.0; };
  std::vector<std::pair<double, const AnimationEvent*>> hits;  // allocates only when one is passed
  if (!Loops(mode)) {
    for (auto& e : events_)
      if (passed(at(e))) hits.emplace_back(at(e), &e);
  } else {
    // Starts a pass early because an event at the very end of pass k lies at k + 1, which may
    // equal `lo`. Going from 0.8 to 2.6, passes -1 to 2 are tried, and an event at 0.5 is met at
    // 1.5 and 2.5.
    double k0 = std::floor(lo) - 1, k1 = std::floor(hi);
    if (k1 - k0 > kMaxPasses) k0 = k1 - kMaxPasses;
    for (double k = k0; k <= k1; ++k) {
      // The remainder of a negative odd pass is -1, hence the test against 0 rather than for 1.
      bool backwards = mode == WrapMode::PingPong && static_cast<long long>(k) % 2 != 0;
      for (auto& e : events_) {
        double x = k + (backwards ? 1 - at(e) : at(e));
        if (passed(x)) hits.emplace_back(x, &e);
      }
    }
  }
  // In the order playback met them.
  std::stable_sort(hits.begin(), hits.end(), [forward](auto& a, auto& b) {
    // Needed because hits are gathered pass by pass in event order, which is not the playback
    // order when time or the pass runs backwards.
    return forward ? a.first < b.first : a.first > b.first;
  });
  for (auto& h : hits) out.push_back(h.second);
}

}  // namespace engine
