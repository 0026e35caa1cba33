#pragma once
// A progress bar the player drags: a press or drag on it sets the value from where the finger
// is along the bar, and its thumb (when set) follows the value.

#include "engine/ui/widgets/UIEventReceiver.h"
#include "engine/ui/widgets/UIProgressBar.h"

namespace engine {

class Transform;

class UISlider : public UIProgressBar, public UIEventReceiver {
 public:
  UISlider() = default;
  UISlider(const UISlider&) = default;

  Transform* thumb() const { return thumb_.get(); }
  void SetThumb(Transform* t);

  void OnPress(bool pressed) override;
  void OnDrag(Vector2 delta) override;
  bool WantsDrag() const override { return true; }
  void OnEnable() override;
  void Start() override { CheckTappable(gameObject(), "slider"); }
  void ForceUpdate() override;

 private:
  // The widget whose rectangle is the bar: the background, else the foreground.
  UIWidget* BarWidget() const;
  void SetFromScreen(Vector2 screen);
  void PlaceThumb();

  Ref<Transform> thumb_;
};

}  // namespace engine
