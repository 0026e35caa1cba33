#pragma once
// The draw-lines scene's events: the exits to the little-game menu (paying the visit's coins
// either way), the reloads of the scene for the next level or the same one, the bottom banner,
// and the back key (read on its press: the direct exit).

#include <memory>
#include <string>

#include "LittleGame/LittleGameExit.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/time/Routine.h"

namespace engine {
class AsyncOperation;
}

class UIEvents : public engine::Behaviour {
 public:
  static inline const std::string kGameScene = "GameDrawLine";
  static inline engine::Ref<UIEvents> instance;

  // The first exit of this scene load may show an interstitial.
  bool is_ads_show() const { return exit.is_ads_show(); }

  void BackTOSelectGameScene();
  void ExitLittleGame();
  // Pays the visit's coins; they are paid once, so the counter is cleared.
  void EarnCoin();
  // The next level (after a solved one) and the same level again (a button).
  void LoadNextScene();
  void LoadGameScene();
  void SmartBanner();

  void Awake() override;
  void Start() override { SmartBanner(); }
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Routine LoadSceneAsync(std::string sceneName);

  LittleGameExit exit{LittleGameExit::AdsRule::OncePerLoad, LittleGameExit::PayRule::BothWays};
  std::shared_ptr<engine::AsyncOperation> loading_;
};
