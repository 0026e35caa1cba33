#pragma once
// A category tab of the dressing room: pressing it runs its collection (which opens the browser
// on the category) and highlights it ("ButtonDownSelect", animator on) while its sibling tabs go
// back to "ButtonDown" with their animators off. It plays no button sound.

#include <vector>

#include "Decoration/Furniture/Interaction/ReactionCollection.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class UIFurnitureButton : public engine::Behaviour {
 public:
  engine::Ref<ReactionCollection> replacefurniture;

  void Start() override;
  void ButtonClick();

 private:
  static void Look(UIFurnitureButton& tab, bool selected);

  std::vector<engine::Ref<UIFurnitureButton>> uifurniturebutton;
};
