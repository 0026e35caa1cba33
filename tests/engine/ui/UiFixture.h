#pragma once
// Small interface scenes for the toolkit's tests: a root with its camera, panels, sprites,
// buttons, built in a registered scene and loaded on the headless harness (450 × 750 pixels,
// so the layout is 480 × 800 units and one unit is 0.9375 pixels).

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/testing/Harness.h"
#include "engine/testing/HarnessUi.h"
#include "engine/ui/widgets/UIAtlasBuilder.h"
#include "engine/ui/widgets/UIButton.h"
#include "engine/ui/widgets/UICamera.h"
#include "engine/ui/widgets/UIFactory.h"
#include "engine/ui/widgets/UIPanel.h"
#include "engine/ui/widgets/UIRoot.h"
#include "engine/ui/widgets/UISprite.h"
#include "engine/ui/UiSystem.h"

namespace uitest {

using namespace engine;

inline GameObject* MakeRoot() { return UIFactory::Root(); }

inline UIPanel* MakePanel(const std::string& name, GameObject* parent, int depth) {
  GameObject* go = GameObject::Create(name, parent->transform());
  auto* p = go->AddComponent<UIPanel>();
  p->SetDepth(depth);
  return p;
}

inline UISprite* MakeSprite(const std::string& name, GameObject* parent, const std::string& sprite, Vector2 pos,
                            Vector2 size, int depth = 0) {
  GameObject* go = GameObject::Create(name, parent->transform());
  go->transform()->SetLocalPosition({pos.x, pos.y, 0});
  auto* s = go->AddComponent<UISprite>();
  s->SetAtlas(UIAtlas::kInterface);
  s->SetSpriteName(sprite);
  s->SetType(UISprite::Type::Sliced);
  s->SetDimensions(size.x, size.y);
  s->SetDepth(depth);
  return s;
}

inline UIButton* MakeButton(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size, int depth = 0) {
  UISprite* s = MakeSprite(name, parent, "button_orange", pos, size, depth);
  return s->gameObject()->AddComponent<UIButton>();
}

// Layout units (from the screen's centre, y up) to screen pixels on the 450 × 750 harness.
inline Vector2 ToScreen(Vector2 layout) { return {225 + layout.x * 450.0f / 480.0f, 375 + layout.y * 450.0f / 480.0f}; }

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override { SceneRegistry::Clear(); }
  void TearDown() override { SceneRegistry::Clear(); }
  // Registers a scene built by `build` and loads it; Start runs with the next step.
  void Build(std::function<void()> build) {
    SceneRegistry::Register("UiTest", std::move(build));
    h.Load("UiTest");
    h.Step();
  }
  engine::testing::Harness h;
};

}  // namespace uitest
