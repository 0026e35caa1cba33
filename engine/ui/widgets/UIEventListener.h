#pragma once
// Closures for the pointer events of one widget's object: press, click, drag and drop. Get()
// finds the object's listener or adds one.

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/ui/widgets/UIEventReceiver.h"

namespace engine {

class UIEventListener : public Behaviour, public UIEventReceiver {
 public:
  std::function<void(GameObject*)> onClick;
  std::function<void(GameObject*, bool)> onPress;
  std::function<void(GameObject*)> onDragStart;
  std::function<void(GameObject*, Vector2)> onDrag;
  std::function<void(GameObject*)> onDragEnd;
  std::function<void(GameObject*, GameObject*)> onDrop;
  std::function<void(GameObject*, bool)> onSelect;

  static UIEventListener* Get(GameObject* go);

  void OnPress(bool pressed) override;
  void OnClick() override;
  void OnDragStart() override;
  void OnDrag(Vector2 delta) override;
  void OnDragEnd() override;
  void OnDrop(GameObject* dragged) override;
  void OnSelect(bool selected) override;
  bool WantsDrag() const override { return onDrag || onDragStart || onDragEnd; }
};

}  // namespace engine
