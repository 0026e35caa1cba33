#pragma once
// Places an interface container at the top edge of the screen, lowered by the strip outside the
// safe area (a notch) and, for a widget-toolkit container that asks for it, by the top banner.
// The layout is `UIWidth` units wide; H and W are the screen's pixels, S the safe area's height,
// Hui = H / (W / UIWidth) the screen's height in layout units, k = (H - S) / H:
//   toolkit container  local position (Offset.x, (Hui - 2 Hui k) / 2 + Offset.y [- banner], Offset.z)
//   engine container   x by its horizontal anchors (left edge, stretched or centre, right edge);
//                      bottom-anchored: at the bottom edge; vertically stretched: its top offset
//                      becomes -(Hui k + Offset.y); otherwise at the top edge as above. The banner
//                      is not applied to engine containers.
// H and W are the interface's part of the screen (engine::UiSystem::InterfaceArea: the screen,
// or its centred column where the screen is wider than the 480 x 800 layout).
// It places its container at its first frame, again whenever the measured banner height
// arrives (PlayerPrefsKey::BannerHeightChanged), and again at once when the screen changes size
// (after PlayerPrefsKey::FitToScreen). A type whose container is not set places nothing.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/elements/RectTransform.h"

class UIPosition : public engine::Behaviour {
 public:
  enum class UIType : int { ToolkitUI = 0, EngineUI = 1 };

  UIType CurrentUIType = UIType::ToolkitUI;
  float UIWidth = 480;
  engine::Vector3 Offset{0, 0, 0};
  engine::Ref<engine::Transform> ContainerToolkitUI;
  engine::Ref<engine::RectTransform> ContainerEngineUI;
  bool IsBannerAdapt = false;
  // The last local position given to an engine container, and the last top offset given to a
  // stretched one.
  engine::Vector3 SetVec{0, 0, 0};
  engine::Vector2 SetVec2{0, 0};

  // Places the container again with the values held now.
  void ForceUpdate();
  void SetToolkitUI();
  void SetEngineUI();

  void Awake() override;
  void Start() override;

 private:
  void OnScreenResized();
  // The screen's height in layout units and the share outside the safe area; false (and
  // nothing placed) for a screen without a size.
  bool Measure(float& hui, float& k) const;
};
