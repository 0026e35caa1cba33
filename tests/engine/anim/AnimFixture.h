#pragma once
// Small scenes for the animation tests: a figure with children to animate, clips made here, and
// behaviours that record what reaches them.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatableProperties.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/Harness.h"

namespace animtest {

// Every message by name that reaches the object, as "Method" or "Method:argument".
class MessageLog : public engine::Behaviour {
 public:
  std::vector<std::string> calls;
  bool ReceiveMessage(std::string_view method, const engine::MessageArg& arg) override {
    std::string entry(method);
    double n;
    if (engine::MessageNumber(arg, n)) entry += ":" + std::to_string(static_cast<int>(n));
    if (auto* s = std::get_if<std::string>(&arg)) entry += ":" + *s;
    calls.push_back(entry);
    return true;
  }
  int Count(const std::string& entry) const {
    int c = 0;
    for (auto& s : calls) c += s == entry ? 1 : 0;
    return c;
  }
};

// A stand-in for a renderer: a colour and a float that clips may animate by name.
class Tint : public engine::Behaviour, public engine::AnimatableProperties {
 public:
  engine::Color color = engine::Color::white;
  float glow = 0;
  int colorWrites = 0;
  bool GetAnimatableColor(std::string_view name, engine::Color& out) const override {
    if (name != "_Color") return false;
    out = color;
    return true;
  }
  bool SetAnimatableColor(std::string_view name, const engine::Color& c) override {
    if (name != "_Color") return false;
    color = c;
    ++colorWrites;
    return true;
  }
  bool GetAnimatableFloat(std::string_view name, float& out) const override {
    if (name != "_Glow") return false;
    out = glow;
    return true;
  }
  bool SetAnimatableFloat(std::string_view name, float v) override {
    if (name != "_Glow") return false;
    glow = v;
    return true;
  }
};

// A clip that moves the child at `path` along x from 0 to `distance` over `seconds`.
inline std::shared_ptr<engine::AnimationClip> SlideClip(const std::string& name, const std::string& path,
                                                        float seconds, float distance,
                                                        engine::WrapMode mode = engine::WrapMode::Default) {
  auto clip = std::make_shared<engine::AnimationClip>(name);
  clip->SetCurve(path, engine::AnimationClip::Property::Position, 0,
                 engine::AnimationCurve::Linear(0, 0, seconds, distance));
  clip->wrapMode = mode;
  return clip;
}

// A clip of a given length that animates nothing (for state machines and events).
inline std::shared_ptr<engine::AnimationClip> EmptyClip(const std::string& name, float seconds,
                                                        engine::WrapMode mode = engine::WrapMode::Default) {
  auto clip = std::make_shared<engine::AnimationClip>(name);
  clip->SetLength(seconds);
  clip->wrapMode = mode;
  return clip;
}

class AnimTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::SceneRegistry::Clear(); }
  void TearDown() override { engine::SceneRegistry::Clear(); }

  // Loads a scene made by `build`; the next Step is its first frame.
  void Build(std::function<void()> build) {
    engine::SceneRegistry::Register("AnimScene", std::move(build));
    h.Load("AnimScene");
  }

  // A figure "Pet" with the children "Body" and "Body/Head", and an Animator on the figure
  // playing `controller`. Returns the animator.
  engine::Animator* BuildPet(std::shared_ptr<engine::AnimatorController> controller) {
    engine::Animator* animator = nullptr;
    Build([&] {
      auto* pet = engine::GameObject::Create("Pet");
      auto* body = engine::GameObject::Create("Body", pet->transform());
      engine::GameObject::Create("Head", body->transform());
      animator = pet->AddComponent<engine::Animator>(controller);
    });
    return animator;
  }

  engine::Transform* Part(const std::string& path) { return h.Find(path)->transform(); }

  engine::testing::Harness h;
};

}  // namespace animtest
