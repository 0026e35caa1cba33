/*
 * Prepares the saved state, then loads a room scene in the background while a bar fills. Start
 * launches ChangeScene, which waits and hands the saved room's scene name to StartLoading_4;
 * LoadGame enters at that last step with a name of its own. The routine and TapToPlay share op,
 * whose activation flag holds the loaded scene back.
 */
#include "UI/UILoading.h"

#include "GameController/RoomSceneTable.h"
#include "GameManager/GameSaveManager.h"
#include "engine/time/Time.h"

using engine::WaitForEndOfFrame;

void UILoading::SetLoadingPercentage(float silder_num) {
  if (engine::ImageElement* bar = loadingSlider.get()) bar->SetFillAmount(silder_num);
  // Multiplied in floats, so that 0.57 reads 57, not 56.99...
  const float percent = silder_num * 100.0f;
  if (engine::Text* text = loadingText.get()) text->SetText(std::to_string(static_cast<int>(percent)) + "%");
}

void UILoading::TapToPlay() {
  // Before a load has begun op is null and a tap does nothing.
  if (op) op->allowSceneActivation = true;
}

void UILoading::LoadGame(const std::string& secen_name) { StartRoutine("StartLoading_4", StartLoading_4(secen_name)); }

void UILoading::Start() {
  engine::Time::SetTargetFrameRate(60);
  GameSaveManager::Instance()->Init();
  StartRoutine("ChangeScene", ChangeScene());
}

engine::Routine UILoading::ChangeScene() {
  co_await engine::WaitForSeconds{2};
  const int id = GameSaveManager::Instance()->getCurrentSceneId();
  StartRoutine("StartLoading_4", StartLoading_4(RoomSceneTable::GetSavedRoomScene(id)));
}

// Takes the name by value, so the routine owns its copy and does not depend on the caller's
// temporary.
engine::Routine UILoading::StartLoading_4(std::string scene) {
  op = engine::SceneManager::LoadSceneAsync(scene);
  if (!op) co_return;  // refused, and logged, by the engine
  op->allowSceneActivation = false;
  float shown = 0;
  float target = 0;
  while (op->progress() < 0.9f) {
    target = op->progress();
    if (shown < target) {
      shown += 0.01f;
      SetLoadingPercentage(shown);
    }
    co_await WaitForEndOfFrame{};
  }
  // From 0.9 on the real progress no longer counts; the bar climbs to full by itself.
  target = 1;
  while (shown < target) {
    shown += 0.01f;
    SetLoadingPercentage(shown);
    co_await WaitForEndOfFrame{};
  }
  op->allowSceneActivation = true;
}
