#include "UI/UIPanelLoadName.h"

#include "GameManager/GameSaveManager.h"
#include "UI/UIGuide.h"

void UIPanelLoadName::Start() {
  GameSaveManager* save = GameSaveManager::Instance();
  if (!save || save->GetIsLoadName()) return;
  save->SaveIsLoadName(true);
  Show();
}

void UIPanelLoadName::SureName() { SaveNameAndClose(); }

void UIPanelLoadName::InputTextEnd() { SaveNameAndClose(); }

// A confirming tap also ends the editing first: the name is saved twice, the panel closes once.
void UIPanelLoadName::SaveNameAndClose() {
  if (GameSaveManager* save = GameSaveManager::Instance(); save && input_text) {
    save->SavePlayerName(input_text->value());
  }
  if (is_on) Hide();
}

void UIPanelLoadName::OnHide() {
  if (UIGuide* guide = UIGuide::instance.get()) guide->Show();
}
