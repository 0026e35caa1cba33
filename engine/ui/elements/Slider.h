#pragma once
// An interface element slider: a value between a minimum and a maximum (0..1 by default),
// always kept within them; the fill rectangle spans the value and the handle sits at it. When
// interactable, a press or drag sets the value from the finger's place along the slider.

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/widgets/UIEventReceiver.h"

namespace engine {

class RectTransform;

class Slider : public Behaviour, public UIEventReceiver {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
  using Handler = std::function<void(float value)>;

  Slider() = default;
  Slider(const Slider&) = default;

  float value() const { return value_; }
  void SetValue(float v);               // handlers run when it changed
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;
  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  void SetRange(float min, float max);
  bool wholeNumbers() const { return whole_; }
  void SetWholeNumbers(bool on);
  Direction direction() const { return direction_; }
  void SetDirection(Direction d);
  bool interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }
  RectTransform* fillRect() const { return fill_.get(); }
  void SetFillRect(RectTransform* r);
  RectTransform* handleRect() const { return handle_.get(); }
  void SetHandleRect(RectTransform* r);
  void AddOnValueChanged(Handler h);

  void OnPress(bool pressed) override;
  void OnDrag(Vector2 delta) override;
  bool WantsHits() const override { return interactable_; }
  bool WantsDrag() const override { return interactable_; }
  void OnEnable() override { UpdateVisuals(); }

 private:
  float Clamp(float v) const;
  void Set(float v, bool notify);
  void UpdateVisuals();
  void SetFromScreen(Vector2 screen);

  float value_ = 0, min_ = 0, max_ = 1;
  bool whole_ = false;
  Direction direction_ = Direction::LeftToRight;
  bool interactable_ = true;
  Ref<RectTransform> fill_, handle_;
  std::vector<Handler> handlers_;
};

}  // namespace engine
