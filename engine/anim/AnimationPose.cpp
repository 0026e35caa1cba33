/*
 * Blends the sampled values of weighted clips into channels, one for each distinct target
 * property, and writes the results to the scene. A frame runs Begin, then BeginLayer, any number
 * of Add calls and EndLayer for each layer, then Apply. Add binds a clip's tracks to channel
 * indices, reads the scene the first time a channel is met in the frame, and accumulates weighted
 * sums; EndLayer folds these into the running value. Stamps from the frame_ and layer_ counters
 * tell whether a channel's data is current, which avoids clearing every channel each time.
 */
#include "engine/anim/AnimationPose.h"

#include <algorithm>

#include "engine/anim/AnimatableProperties.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

using Property = AnimationClip::Property;

Vector4 FromQuat(const Quaternion& q) { return Vector4(q.x, q.y, q.z, q.w); }
// Vector4 holds x, y, z, w, but the constructor takes w first. Normalising also turns a weighted
// sum of quaternions back into a rotation.
Quaternion ToQuat(const Vector4& v) { return glm::normalize(Quaternion(v.w, v.x, v.y, v.z)); }
Vector4 FromColor(const Color& c) { return Vector4(c.r, c.g, c.b, c.a); }

}  // namespace

void AnimationPose::Reset() {
  channels_.clear();
  bindings_.clear();
  frameTouched_.clear();
  layerTouched_.clear();
}

// A new root drops the channels and bindings, as they point at objects under the old one. The
// counter is raised before any Add, so a fresh channel's stamp of 0 never matches the current
// frame.
void AnimationPose::Begin(Transform* root) {
  if (root != root_) {
    Reset();
    root_ = root;
  }
  ++frame_;
  frameTouched_.clear();
}

void AnimationPose::BeginLayer() {
  ++layer_;
  layerTouched_.clear();
}

// Clips are matched by address, which cannot be reused meanwhile because the binding shares
// ownership. A changed version resolves the tracks again. The returned reference lasts only until
// the next Bind or Reset, since bindings_ may grow and move.
const AnimationPose::Binding& AnimationPose::Bind(const std::shared_ptr<AnimationClip>& clip) {
  for (auto& b : bindings_) {
    if (b.clip.get() != clip.get()) continue;
    if (b.version != clip->version()) {
      b.version = clip->version();
      b.channels.clear();
      for (auto& t : clip->tracks()) b.channels.push_back(Resolve(*clip, t));
    }
    return b;
  }
  Binding b;
  b.clip = clip;
  b.version = clip->version();
  for (auto& t : clip->tracks()) b.channels.push_back(Resolve(*clip, t));
  bindings_.push_back(std::move(b));
  return bindings_.back();
}

// Returns a channel index, or -1 when the object or property is not found; that -1 stays in the
// binding until the clip's version changes or the pose is reset. Tracks of different clips on the
// same property share a channel, which is what lets them blend.
int AnimationPose::Resolve(const AnimationClip& clip, const AnimationClip::Track& track) {
  if (!root_) return -1;
  Transform* target = track.path.empty() ? root_ : root_->Find(track.path);
  if (!target) return -1;
  for (size_t i = 0; i < channels_.size(); ++i) {
    const Channel& c = channels_[i];
    if (c.target.get() == target && c.property == track.property && c.name == track.name) return static_cast<int>(i);
  }
  Channel c;
  c.property = track.property;
  c.target = target;
  c.name = track.name;
  if (track.property == Property::Float || track.property == Property::Color) {
    // The first component that recognises the name becomes the host. Only the returned bool
    // matters here; the value is read later by ReadBase.
    for (auto& comp : target->gameObject()->components()) {
      auto* props = dynamic_cast<AnimatableProperties*>(comp.get());
      if (!props) continue;
      float f;
      Color col;
      bool knows = track.property == Property::Float ? props->GetAnimatableFloat(track.name, f)
                                                      : props->GetAnimatableColor(track.name, col);
      if (knows) {
        c.host = comp.get();
        c.props = props;
        break;
      }
    }
    if (!c.props) {
      Log::Warning(Cat("AnimationClip '", clip.name, "': nothing on '", target->gameObject()->name,
                       "' has the property '", track.name, "'"));
      return -1;
    }
  }
  channels_.push_back(std::move(c));
  return static_cast<int>(channels_.size()) - 1;
}

// Reads the scene and picks the base to blend from. Say x stands at 0 and a clip pulls it to 10 at
// weight 0.5: the first frame writes 5, and the next still starts from the held 0 and gives 5,
// where starting from the scene would give 7.5. The hold ends after a frame in which the component
// was not partly driven. Returns false when the target or host is gone, and Add then skips the
// track.
bool AnimationPose::ReadBase(Channel& c) {
  Transform* t = c.target.get();
  if (!t) return false;
  switch (c.property) {
    case Property::Position: c.scene = Vector4(t->localPosition(), 0); break;
    case Property::Rotation: c.scene = FromQuat(t->localRotation()); break;
    case Property::Scale: c.scene = Vector4(t->localScale(), 0); break;
    case Property::Active: c.scene = Vector4(t->gameObject()->activeSelf() ? 1.0f : 0.0f, 0, 0, 0); break;
    case Property::Float: {
      if (!c.host) return false;
      float f = 0;
      c.props->GetAnimatableFloat(c.name, f);
      c.scene = Vector4(f, 0, 0, 0);
      break;
    }
    case Property::Color: {
      if (!c.host) return false;
      Color col;
      c.props->GetAnimatableColor(c.name, col);
      c.scene = FromColor(col);
      break;
    }
  }
  // Blending from our own last result would ease toward the target frame by frame; while a
  // component stays partly driven it blends from where it stood when that began.
  const uint8_t keep = c.partFrame != 0 && c.partFrame + 1 == frame_ ? c.partMask : 0;
  if (c.property == Property::Rotation) {
    if (!(keep & 1)) c.held = c.scene;
    c.heldEuler = EulerAngles(ToQuat(c.held));
  } else {
    for (int i = 0; i < 4; ++i)
      if (!(keep & (1 << i))) c.held[i] = c.scene[i];
  }
  c.value = c.held;
  c.touched = c.full = 0;
  return true;
}

// Needs Begin and BeginLayer first, as it trusts their counters. A clip with zero or negative
// weight is not even bound.
void AnimationPose::Add(const std::shared_ptr<AnimationClip>& clip, float time, float weight) {
  if (!clip || weight <= 0) return;
  const Binding& b = Bind(clip);
  const auto& tracks = clip->tracks();
  const size_t n = b.channels.size();
  for (size_t i = 0; i < n; ++i) {
    const int index = b.channels[i];
    if (index < 0) continue;
    Channel& c = channels_[static_cast<size_t>(index)];
    if (c.frame != frame_) {
      if (!ReadBase(c)) continue;
      c.frame = frame_;
      frameTouched_.push_back(index);
    }
    if (c.layer != layer_) {
      c.layer = layer_;
      c.sum = c.weight = Vector4(0);
      layerTouched_.push_back(index);
    }
    const AnimationClip::Track& track = tracks[i];
    if (c.property == Property::Rotation) {
      // Starting from the held angles lets a clip that curves only y keep x and z where they
      // stood.
      Vector4 e(c.heldEuler, 0);
      clip->SampleTrack(static_cast<int>(i), time, e);
      Vector4 q = FromQuat(Euler(Vector3(e)));
      // q and -q are the same rotation, but adding opposite signs would cancel the sum. A rotation
      // keeps its weight in x alone.
      if (c.weight.x > 0 && glm::dot(q, c.sum) < 0) q = -q;  // blend the short way round
      c.sum += q * weight;
      c.weight.x += weight;
      continue;
    }
    Vector4 s(0);
    clip->SampleTrack(static_cast<int>(i), time, s);
    for (int k = 0; k < 4; ++k) {
      // A component without a curve adds no weight, so it does not pull the average toward 0.
      if (track.curves[k] < 0) continue;
      c.sum[k] += s[k] * weight;
      c.weight[k] += weight;
    }
  }
}

void AnimationPose::EndLayer(float layerWeight) {
  for (int index : layerTouched_) {
    Channel& c = channels_[static_cast<size_t>(index)];
    const int components = c.property == Property::Rotation ? 1 : 4;
    for (int k = 0; k < components; ++k) {
      if (c.weight[k] <= 0) continue;
      // Clips reading 2 and 4 at weight 0.25 each give sum 1.5 and weight 0.5, so the target is 3.
      // With layerWeight 1, w is 0.5 and a value of 1 below moves to 2.
      const float w = std::clamp(layerWeight * std::min(1.0f, c.weight[k]), 0.0f, 1.0f);
      const uint8_t bit = static_cast<uint8_t>(1 << k);
      c.touched |= bit;
      // One layer at full weight hides the base completely, so Apply will not mark the component
      // as partly driven.
      if (w >= 1) c.full |= bit;
      if (c.property == Property::Rotation) {
        Quaternion target = ToQuat(c.sum);
        c.value = FromQuat(w >= 1 ? target : Slerp(ToQuat(c.value), target, w));
      } else {
        const float target = c.sum[k] / c.weight[k];
        c.value[k] = w >= 1 ? target : c.value[k] + (target - c.value[k]) * w;
      }
    }
  }
  layerTouched_.clear();
}

void AnimationPose::Apply() {
  // Activation runs OnEnable and OnDisable, which may rebind this pose: poses first, flags last.
  std::vector<int> touched;
  // The list is moved out first, so a callback that resets this pose or begins a new frame does
  // not change what is being iterated.
  touched.swap(frameTouched_);
  for (int pass = 0; pass < 2; ++pass) {
    for (int index : touched) {
      // A callback may have emptied channels_ through Reset, so the index is checked again on each
      // step.
      if (static_cast<size_t>(index) >= channels_.size()) break;
      Channel& c = channels_[static_cast<size_t>(index)];
      if ((c.property == Property::Active) != (pass == 1)) continue;
      // Recorded for the next frame's ReadBase, and before Write, after which a callback may have
      // left `c` dangling.
      c.partMask = static_cast<uint8_t>(c.touched & ~c.full);
      c.partFrame = frame_;
      if (c.property != Property::Rotation)
        for (int k = 0; k < 4; ++k)
          if (!(c.touched & (1 << k))) c.value[k] = c.scene[k];
      Transform* t = c.target.get();
      if (t) Write(c, *t);
    }
  }
  touched.clear();
  if (frameTouched_.empty()) frameTouched_.swap(touched);  // keep the storage
}

// Transform values and the active flag are compared with the live object, named properties with
// the value ReadBase took this frame, so an unchanged result calls no setter.
void AnimationPose::Write(Channel& c, Transform& t) {
  switch (c.property) {
    case Property::Position: {
      Vector3 v(c.value);
      if (v != t.localPosition()) t.SetLocalPosition(v);
      break;
    }
    case Property::Rotation: {
      Quaternion q = ToQuat(c.value);
      if (q != t.localRotation()) t.SetLocalRotation(q);
      break;
    }
    case Property::Scale: {
      Vector3 v(c.value);
      if (v != t.localScale()) t.SetLocalScale(v);
      break;
    }
    case Property::Active: {
      bool active = c.value.x >= 0.5f;
      if (active != t.gameObject()->activeSelf()) t.gameObject()->SetActive(active);
      break;
    }
    case Property::Float:
      // `props` is a plain pointer into the host component, so it is used only after checking that
      // `host` still refers to one.
      if (c.host && c.value.x != c.scene.x) c.props->SetAnimatableFloat(c.name, c.value.x);
      break;
    case Property::Color:
      if (c.host && c.value != c.scene) c.props->SetAnimatableColor(c.name, Color(c.value.x, c.value.y, c.value.z, c.value.w));
      break;
  }
}

}  // namespace engine
