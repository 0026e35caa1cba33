#include "UI/UIPosition.h"

#include "Util/PlayerPrefsKey.h"
#include "engine/core/Log.h"
#include "engine/device/Screen.h"

void UIPosition::Awake() { PlayerPrefsKey::BannerHeightChanged.Add(this, &UIPosition::ForceUpdate); }

void UIPosition::Start() { ForceUpdate(); }

void UIPosition::ForceUpdate() {
  if (CurrentUIType == UIType::ToolkitUI)
    SetToolkitUI();
  else
    SetEngineUI();
}

bool UIPosition::Measure(float& hui, float& k) const {
  const float h = static_cast<float>(engine::Screen::height());
  const float w = static_cast<float>(engine::Screen::width());
  if (h <= 0 || w <= 0 || UIWidth <= 0) {
    engine::Log::Warning("UIPosition: the screen has no size; the container stays where it is");
    return false;
  }
  hui = h / (w / UIWidth);
  // A safe area stored for a smaller window than the present one would give a negative strip.
  k = engine::Mathf::Clamp01((h - PlayerPrefsKey::SafeArea.get().height) / h);
  return true;
}

void UIPosition::SetToolkitUI() {
  engine::Transform* container = ContainerToolkitUI.get();
  if (!container) return;
  float hui = 0, k = 0;
  if (!Measure(hui, k)) return;
  float y = (hui - 2 * hui * k) * 0.5f + Offset.y;
  if (IsBannerAdapt) y -= PlayerPrefsKey::BannerHeight;
  container->SetLocalPosition({Offset.x, y, Offset.z});
}

void UIPosition::SetEngineUI() {
  engine::RectTransform* container = ContainerEngineUI.get();
  if (!container) return;
  float hui = 0, k = 0;
  if (!Measure(hui, k)) return;
  const engine::Vector2 amin = container->anchorMin();
  const engine::Vector2 amax = container->anchorMax();
  float x = 0;
  if (amin.x == 0 && amax.x == 0)
    x = Offset.x - UIWidth * 0.5f;
  else if ((amin.x == 0 && amax.x == 1) || amin.x == 0.5f)
    x = Offset.x;
  else if (amin.x == 1)
    x = Offset.x + UIWidth * 0.5f;

  if (amin.y == 0 && amax.y == 0) {
    SetVec = {x, Offset.y - hui * 0.5f, Offset.z};
    container->SetLocalPosition(SetVec);
  } else if (amin.y == 0 && amax.y == 1) {
    SetVec2 = {container->offsetMax().x, -(hui * k + Offset.y)};
    container->SetOffsetMax(SetVec2);
  } else {
    SetVec = {x, (hui - 2 * hui * k) * 0.5f + Offset.y, Offset.z};
    container->SetLocalPosition(SetVec);
  }
}
