#pragma once
// An interface element button: a tap on it (on its graphic, or on any graphic below it that is
// not a button itself) runs its click handlers. Pressed, its target graphic darkens by 15 % and
// sinks 2 units with the content; not interactable, it is greyed out and takes no taps.

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/widgets/UIEventReceiver.h"

namespace engine {

class Graphic;

class Button : public Behaviour, public UIEventReceiver {
 public:
  using Handler = std::function<void()>;

  Button() = default;
  Button(const Button&) = default;

  void AddOnClick(Handler h);
  void ClearOnClick() { handlers_.clear(); }
  bool interactable() const { return interactable_; }
  void SetInteractable(bool on);
  bool isPressed() const { return pressed_; }
  Graphic* targetGraphic() const;
  void SetTargetGraphic(Graphic* g);
  // Runs the click handlers as a tap would.
  void Click();

  void OnPress(bool pressed) override;
  void OnClick() override;
  bool WantsHits() const override { return interactable_; }
  void OnEnable() override { UpdateLook(); }
  void OnDisable() override;

 private:
  void UpdateLook();

  std::vector<Handler> handlers_;
  Ref<Graphic> target_;
  bool interactable_ = true;
  bool pressed_ = false;
};

}  // namespace engine
