/*
 * Converts the interface area into layout units and places one container, measuring from the
 * middle of the screen. The first frame, a new banner height and a resize lead to ForceUpdate,
 * where CurrentUIType picks the setter. A setter leaves its container alone when Measure fails.
 * Positions come from the present inputs, not from the last result, so repeated calls do not
 * drift.
 */
#include "UI/UIPosition.h"

#include "Util/PlayerPrefsKey.h"
#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/ui/UiSystem.h"

void UIPosition::Awake() {
  PlayerPrefsKey::BannerHeightChanged.Add(this, &UIPosition::ForceUpdate);
  engine::Screen::resized().Add(this, &UIPosition::OnScreenResized);
}

void UIPosition::OnScreenResized() {
  PlayerPrefsKey::FitToScreen();
  ForceUpdate();
}

void UIPosition::Start() { ForceUpdate(); }

void UIPosition::ForceUpdate() {
  if (CurrentUIType == UIType::ToolkitUI)
    SetToolkitUI();
  else
    SetEngineUI();
}

bool UIPosition::Measure(float& hui, float& k) const {
  const engine::Rect area = engine::UiSystem::InterfaceArea();
  const float h = area.height;
  const float w = area.width;
  if (h <= 0 || w <= 0 || UIWidth <= 0) {
    engine::Log::Warning("UIPosition: the screen has no size; the container stays where it is");
    return false;
  }
  // An area of 960 x 1600 pixels with UIWidth 480 has 2 pixels per unit, so hui is 800.
  hui = h / (w / UIWidth);
  // A safe area stored for a smaller window than the present one would give a negative strip.
  // The process-start value stands for the layout's whole screen: a run that starts in a room
  // never met the splash that stores the device's, and has nothing cut off.
  const engine::Rect safe = PlayerPrefsKey::SafeArea;
  const bool unstored = safe == engine::Rect{0, 0, 480, 800};
  k = unstored ? 0.0f : engine::Mathf::Clamp01((h - safe.height) / h);
  return true;
}

void UIPosition::SetToolkitUI() {
  engine::Transform* container = ContainerToolkitUI.get();
  if (!container) return;
  float hui = 0, k = 0;
  if (!Measure(hui, k)) return;
  // Half of hui is the top edge and hui * k the strip: 800 and 0.05 give 400 - 40 = 360 before the
  // offset.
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
    // Measured from the top anchor, so a positive Offset.y lowers this edge, while in the other
    // branches it raises the container.
    SetVec2 = {container->offsetMax().x, -(hui * k + Offset.y)};
    container->SetOffsetMax(SetVec2);
  } else {
    SetVec = {x, (hui - 2 * hui * k) * 0.5f + Offset.y, Offset.z};
    container->SetLocalPosition(SetVec);
  }
}
