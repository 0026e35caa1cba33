#pragma once
// The top of an interface: lays it out 480 units wide and scales it to the screen. Below the
// root, positions and sizes are layout units; the interface's area (UiSystem::InterfaceArea:
// the screen, or a centred column of it where the screen is wider than 480 : 800) is
// `layoutWidth` units wide and activeHeight() units high (800 on a 480 × 800 screen or a wider
// one, more on a taller one), centred on the root's origin. The root scales its transform by
// 2 / activeHeight(), so that an interface camera with an orthographic size of 1 at the root's
// origin sees exactly that area. The scale follows the screen every frame.

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class UIRoot : public Behaviour {
 public:
  static constexpr float kLayoutWidth = 480;
  // The least height the layout is made for, at kLayoutWidth.
  static constexpr float kLayoutMinHeight = 800;

  float layoutWidth() const { return layoutWidth_; }
  void SetLayoutWidth(float w);
  // The interface area's height in layout units.
  float activeHeight() const;
  // Layout units per screen pixel.
  float pixelSizeAdjustment() const;
  // Sets the scale for the current screen (done every frame and whenever the root wakes).
  void UpdateScale();

  // The interface area's height in layout units for a layout `width` units wide, on the
  // current screen.
  static float LayoutHeight(float width = kLayoutWidth);

  int ExecutionOrder() const override { return -10001; }
  void Awake() override { UpdateScale(); }
  void OnEnable() override;
  void OnDisable() override;
  void Update() override { UpdateScale(); }

 private:
  float layoutWidth_ = kLayoutWidth;
};

}  // namespace engine
