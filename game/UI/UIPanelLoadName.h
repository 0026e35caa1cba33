#pragma once
// The naming panel of the living room: on the very first visit it asks for the pet's name, once
// ever (the flag "GameData_Is_Load_Name" is saved as it opens, so a game killed while it is open
// does not ask again). Confirming, or ending the editing, saves the text (any text, the empty one
// included) and closes it; closing starts the drag hint. Not a covering panel.

#include "UI/StaticPanel.h"
#include "engine/core/Object.h"
#include "engine/ui/widgets/UIInput.h"

class UIPanelLoadName : public StaticPanel<UIPanelLoadName> {
 public:
  // The name field; its label shows the text.
  engine::Ref<engine::UIInput> input_text;

  // The confirm button and the end of editing, neither with a sound.
  void SureName();
  void InputTextEnd();

  void Start() override;

 protected:
  void OnHide() override;

 private:
  void SaveNameAndClose();
};
