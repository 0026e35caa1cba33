#pragma once
// A clip: keyed curves on the animated object and its descendants by path, and events that call
// a method by name. Clips are content, shared between players (std::shared_ptr), and built in
// code:
//
//   auto hop = std::make_shared<AnimationClip>("Hop");
//   hop->SetPositionKeys("Body", {{0, {0, 0, 0}}, {0.2f, {0, 0.8f, 0}}, {0.4f, {0, 0, 0}}},
//                        AnimationCurve::Interpolation::Smooth);
//   hop->AddEvent(0.4f, "OnAnimationEnd");
//
// Paths are slash paths below the animated object ("Body/Head"); the empty path is the object
// itself (curves on it move it as on any child: there is no root motion). A path that names no
// object is skipped. Rotations are keyed as Euler angles in degrees (the engine's z, x, y order),
// so a key may turn more than a half turn. Active flags read a value of 0.5 or more as active.
// Material colours and floats go through the AnimatableProperties hook of a component on the
// target (a renderer), by property name ("_Color").
//
// Events fire exactly once each time playback passes over their time, however long the frame:
// a looping clip passed over twice in one frame fires twice, in time order. An event at the
// start fires when the clip starts; one at the very end of a clip that does not loop fires once
// when the end is reached.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/WrapMode.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

struct AnimationEvent {
  float time = 0;  // seconds into the clip
  std::string functionName;
  MessageArg parameter;
};

class AnimationClip {
 public:
  // What a track drives on its target.
  enum class Property {
    Position,  // local position x, y, z
    Rotation,  // local Euler angles x, y, z in degrees
    Scale,     // local scale x, y, z
    Active,    // the object's own active flag
    Float,     // a named float of an AnimatableProperties component
    Color,     // a named colour (r, g, b, a) of an AnimatableProperties component
  };

  // One target property and the curves of its components (-1 where a component has none).
  struct Track {
    std::string path;
    Property property = Property::Position;
    std::string name;  // the property name for Float and Color
    int curves[4] = {-1, -1, -1, -1};
  };

  using Interpolation = AnimationCurve::Interpolation;

  explicit AnimationClip(std::string name = {});

  std::string name;
  // Loop and PingPong make the clip loop in an animator state; Default plays once there and
  // takes the legacy Animation's own mode there.
  WrapMode wrapMode = WrapMode::Default;
  bool isLooping() const { return wrapMode == WrapMode::Loop || wrapMode == WrapMode::PingPong; }

  // The length in seconds: the one set, else the time of the last key or event.
  float length() const;
  void SetLength(float seconds);

  // One component's curve: 0, 1, 2 for x, y, z; 0 to 3 for r, g, b, a; 0 for Active and Float.
  // Replaces that component's earlier curve.
  void SetCurve(std::string_view path, Property property, int component, AnimationCurve curve,
                std::string_view propertyName = {});
  // Whole values keyed at times, every component with the same interpolation.
  void SetPositionKeys(std::string_view path, const std::vector<std::pair<float, Vector3>>& keys,
                       Interpolation how = Interpolation::Linear);
  void SetRotationKeys(std::string_view path, const std::vector<std::pair<float, Vector3>>& eulerKeys,
                       Interpolation how = Interpolation::Linear);
  void SetScaleKeys(std::string_view path, const std::vector<std::pair<float, Vector3>>& keys,
                    Interpolation how = Interpolation::Linear);
  void SetColorKeys(std::string_view path, std::string_view propertyName,
                    const std::vector<std::pair<float, Color>>& keys, Interpolation how = Interpolation::Linear);
  void SetFloatKeys(std::string_view path, std::string_view propertyName,
                    const std::vector<std::pair<float, float>>& keys, Interpolation how = Interpolation::Linear);
  void SetActiveKeys(std::string_view path, const std::vector<std::pair<float, bool>>& keys);
  void ClearCurves();

  void AddEvent(float time, std::string functionName, MessageArg parameter = {});
  void AddEvent(const AnimationEvent& event);
  const std::vector<AnimationEvent>& events() const { return events_; }  // in time order

  const std::vector<Track>& tracks() const { return tracks_; }
  const AnimationCurve& curve(int index) const { return curves_[static_cast<size_t>(index)]; }
  // Changes with every change of the tracks, events or length, so that players bind again.
  uint64_t version() const { return version_; }

  // ---- used by the players ----
  // The time in seconds within the clip at `cycles` clip lengths of playback.
  float LocalTime(double cycles, WrapMode mode) const;
  // Writes the components a track has curves for at `time`; the others keep their values.
  void SampleTrack(int track, float time, Vector4& inOut) const;
  // Appends the events passed over while playback went from `from` to `to` (in clip lengths),
  // in the order they were passed; `includeFrom` when playback starts at `from`.
  void CollectEvents(double from, double to, bool includeFrom, WrapMode mode,
                     std::vector<const AnimationEvent*>& out) const;

 private:
  int TrackFor(std::string_view path, Property property, std::string_view propertyName);

  float length_ = 0;
  mutable float cachedLength_ = 0;
  mutable uint64_t lengthVersion_ = 0;
  std::vector<AnimationCurve> curves_;
  std::vector<Track> tracks_;
  std::vector<AnimationEvent> events_;
  uint64_t version_ = 1;
};

}  // namespace engine
