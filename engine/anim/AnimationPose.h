#pragma once
// The pose that a player (Animator, Animation) builds each frame: clips' tracks bound to the
// properties of the objects below a root, the weighted contributions of the playing clips
// gathered layer by layer, and the result written back to the scene.
//
// Blending goes component by component (x, y, z; r, g, b, a; a rotation as a whole). Within a
// layer, the contributions of the clips with a curve for the component are averaged by weight;
// the layer then moves the component from the value below it (the layers before, else its held
// value) toward that average by layerWeight x min(1, sum of weights). The held value is the
// scene's value when the component stops being fully driven, kept while it stays so: a clip
// fading in over a component no other clip drives blends linearly from where it stood, and a
// component no playing clip drives keeps whatever value the scene gives it. Values are written
// only where they changed.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Object.h"

namespace engine {

class AnimatableProperties;
class Component;
class Transform;

class AnimationPose {
 public:
  AnimationPose() = default;
  // A copy belongs to another object: it binds afresh on its first frame.
  AnimationPose(const AnimationPose&) {}
  AnimationPose& operator=(const AnimationPose&) {
    Reset();
    return *this;
  }

  // Forgets every binding; paths are looked up again when next sampled.
  void Reset();

  void Begin(Transform* root);
  void BeginLayer();
  void Add(const std::shared_ptr<AnimationClip>& clip, float time, float weight);
  void EndLayer(float layerWeight);
  void Apply();

 private:
  struct Channel {
    AnimationClip::Property property = AnimationClip::Property::Position;
    Ref<Transform> target;
    Ref<Component> host;  // Float and Color: the component that owns the property
    AnimatableProperties* props = nullptr;
    std::string name;
    // Per component (a rotation is one quaternion, handled as a whole through component 0):
    Vector4 scene{0};   // the scene's value when first touched this frame
    Vector4 held{0};    // the scene's value when the component stopped being fully driven
    Vector4 value{0};   // the result so far
    Vector4 sum{0};     // this layer's weighted contributions
    Vector4 weight{0};  // this layer's sums of weights
    Vector3 heldEuler{0};  // rotation: the held rotation's Euler angles, for axes without curves
    uint8_t touched = 0, full = 0;  // components driven this frame, and driven at full weight
    uint8_t partMask = 0;           // components driven only in part at frame partFrame
    uint64_t frame = 0, layer = 0, partFrame = 0;
  };
  struct Binding {
    std::shared_ptr<const AnimationClip> clip;
    uint64_t version = 0;
    std::vector<int> channels;  // per track; -1 where the target is missing
  };

  const Binding& Bind(const std::shared_ptr<AnimationClip>& clip);
  int Resolve(const AnimationClip& clip, const AnimationClip::Track& track);
  bool ReadBase(Channel& c);
  void Write(Channel& c, Transform& t);

  Transform* root_ = nullptr;
  std::vector<Channel> channels_;
  std::vector<Binding> bindings_;
  std::vector<int> frameTouched_, layerTouched_;
  uint64_t frame_ = 0, layer_ = 0;
};

}  // namespace engine
