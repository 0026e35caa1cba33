/*
 * Gives a row of sibling tabs a single highlighted member, with each tab keeping its own list of
 * the row.
 */
#include "Decoration/Furniture/UIFurnitureButton.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/widgets/UIButton.h"

void UIFurnitureButton::Look(UIFurnitureButton& tab, bool selected) {
  if (auto* button = tab.GetComponent<engine::UIButton>())
    button->SetNormalSprite(selected ? "ButtonDownSelect" : "ButtonDown");
  if (auto* animator = tab.GetComponent<engine::Animator>()) animator->SetEnabled(selected);
}

void UIFurnitureButton::Start() {
  uifurniturebutton.clear();
  engine::Transform* parent = transform()->parent();
  if (!parent) {
    // Without a parent there are no siblings, so the tab manages itself alone.
    uifurniturebutton.emplace_back(this);
  } else {
    // The children include this tab, so the loop in ButtonClick can both highlight it and reset
    // the others.
    for (engine::Transform* child : parent->children())
      if (auto* tab = child->gameObject()->GetComponent<UIFurnitureButton>()) uifurniturebutton.emplace_back(tab);
  }
  for (auto& tab : uifurniturebutton)
    if (tab) Look(*tab, false);
}

void UIFurnitureButton::ButtonClick() {
  if (ReactionCollection* collection = replacefurniture.get()) collection->React();
  for (auto& tab : uifurniturebutton)
    if (tab) Look(*tab, tab.get() == this);
}
