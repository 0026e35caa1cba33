#pragma once
// A seeded random player for the long-running drivers (the soak, the crash test): taps on the
// buttons that are shown, taps anywhere, drags and keys, as fingers and a keyboard would.

#include <algorithm>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/testing/Harness.h"
#include "engine/testing/HarnessUi.h"
#include "engine/ui/elements/Button.h"
#include "engine/ui/widgets/UIButton.h"
#include "engine/ui/widgets/UIEventListener.h"

namespace soak {

using engine::KeyCode;
using engine::Vector2;

inline std::string PathOf(engine::GameObject* object) {
  std::string path = object->name;
  for (engine::Transform* t = object->transform()->parent(); t; t = t->parent())
    path = t->gameObject()->name + "/" + path;
  return path;
}

// Every shown object the player could press: the toolkit's buttons and listeners, and the
// interface elements' buttons.
inline std::vector<std::string> Pressables() {
  std::vector<std::string> paths;
  auto add = [&](auto* component) {
    engine::GameObject* object = component->gameObject();
    if (object->activeInHierarchy()) paths.push_back(PathOf(object));
  };
  for (auto* b : engine::Object::FindObjectsOfType<engine::UIButton>()) add(b);
  for (auto* l : engine::Object::FindObjectsOfType<engine::UIEventListener>()) add(l);
  for (auto* b : engine::Object::FindObjectsOfType<engine::Button>()) add(b);
  std::sort(paths.begin(), paths.end());
  paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
  return paths;
}

inline const KeyCode kKeys[] = {KeyCode::Escape,     KeyCode::Return,    KeyCode::Space,  KeyCode::Backspace,
                         KeyCode::LeftArrow,  KeyCode::RightArrow, KeyCode::UpArrow, KeyCode::DownArrow,
                         KeyCode::A,          KeyCode::D,         KeyCode::S,      KeyCode::W,
                         KeyCode::Alpha1,     KeyCode::Alpha5};

class RandomPlayer {
 public:
  explicit RandomPlayer(unsigned seed) : random_(seed) {}

  void Act(engine::testing::Harness& h) {
    const engine::ScreenSize screen = h.platform().Screen();
    auto anywhere = [&] {
      return Vector2{float(Uniform(0, screen.width)), float(Uniform(0, screen.height))};
    };
    const int roll = int(random_() % 100);
    if (roll < 50) {
      const std::vector<std::string> paths = Pressables();
      if (!paths.empty()) {
        const std::string& path = paths[random_() % paths.size()];
        if (engine::testing::IsWidgetTappable(h, path)) engine::testing::TapWidget(h, path);
        return;
      }
    }
    if (roll < 75) {
      h.Tap(anywhere());
    } else if (roll < 90) {
      h.Drag(anywhere(), anywhere(), 2 + int(random_() % 20));
    } else {
      // Escape is rarer than the other keys: it leaves the game or its current screen.
      const size_t pick = random_() % (std::size(kKeys) * 4);
      const KeyCode key = pick == 0 ? kKeys[0] : kKeys[1 + pick % (std::size(kKeys) - 1)];
      h.PressKey(key);
    }
  }

 private:
  double Uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random_); }
  std::mt19937 random_;
};

}  // namespace soak
