/*
 * Start decides once whether the finger is due. Show then either switches the component off, when
 * the hint is stored as ended, or sets IsGuide and starts the timer. The timer and the drag both
 * end in Hide, and disabling the component there stops Update.
 */
#include "UI/UIGuide.h"

#include "GameData/GameData.h"
#include "GameManager/GameSaveManager.h"
#include "UI/UIPanelLoadName.h"

using GameDataSpace::GameData;

void UIGuide::Awake() {
  instance.Set(this);
  SceneLinks::dragGuide.Set(this);
}

void UIGuide::OnDestroy() {
  instance.Clear(this);
  SceneLinks::dragGuide.Clear(this);
}

// On the first visit the naming panel is open here, and it starts the hint as it closes.
void UIGuide::Start() {
  GameSaveManager* save = GameSaveManager::Instance();
  if (!save || !save->GetIsLoadName()) return;
  const UIPanelLoadName* naming = UIPanelLoadName::instance.get();
  const bool namingShows = naming && naming->_game_obj && naming->_game_obj->activeSelf();
  if (!namingShows) Show();
}

void UIGuide::Show() {
  if (GameData::HaveGuideDrag()) {
    GameData::IsGuide = false;
    SetEnabled(false);
    return;
  }
  if (Finger) Finger->SetActive(true);
  GameData::IsGuide = true;
  Invoke("Hide", kShowSeconds, [this] { Hide(); });
}

void UIGuide::Hide() {
  // When a drag gets here first, the timer is still pending and would run Hide a second time.
  CancelInvoke("Hide");
  GameData::IsGuide = false;
  if (Finger) Finger->SetActive(false);
  GameData::SetHaveGuideDrag(true);
  SetEnabled(false);
}

void UIGuide::Update() {
  if (!Player || !Finger || !MainCamera || !UICameraControl) return;
  engine::Vector3 screen = MainCamera->WorldToScreenPoint(Player->position());
  // The depth was measured from MainCamera and has no meaning for UICameraControl, so it is
  // dropped before converting back.
  screen.z = 0;
  Finger->transform()->SetPosition(UICameraControl->ScreenToWorldPoint(screen));
}

void UIGuide::SetPlayer(engine::GameObject* player) { Player = player ? player->transform() : nullptr; }
