#pragma once
// The level-up popup, a covering panel that the progress controller opens right after a
// level-up has been saved and its reward paid: the new level, "+" and the coins paid for the
// level just completed, and the pet's name, with a sound and an effect.

#include <memory>

#include "Utilities/SceneLinks.h"
#include "UI/CoveringPanel.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/widgets/UILabel.h"

class UIPanelUpgrade : public CoveringPanel<UIPanelUpgrade>, public SceneLinks::LevelUpPopup {
 public:
  engine::Ref<engine::UILabel> level;
  // The reward: "+" and the coins.
  engine::Ref<engine::UILabel> get_coin;
  engine::Ref<engine::UILabel> Player_name;
  std::shared_ptr<engine::AudioClip> upgrade;
  engine::Ref<engine::ParticleSystem> _upgrade_effect;

  // Fills the popup from the saved level and name and the level table's rewards.
  void ChangePane();
  // The close button (with the click).
  void ButtonClose();

  // What the progress controller opens on a level-up.
  void ShowLevelUp() override { Show(); }

  void Awake() override;
  void OnDestroy() override;

 protected:
  void OnShow() override;
};
