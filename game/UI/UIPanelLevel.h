#pragma once
// The player panel that the HUD's player button opens, a menu panel (see MenuPanel): the level
// and the experience bar, the pet's name field, and the doors to the daily challenges, the help,
// the legal text and the settings. Its two button rows slide in over a fading backdrop. The name is saved when editing
// ends (any text, the empty one included).
//
// The component sits on an object that stays active; `levelbutton_list1` and `levelbutton_list2`
// carry a TweenPosition each and `panel_bg` a TweenAlpha.

#include "Utilities/SceneLinks.h"
#include "UI/MenuPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/widgets/UIInput.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/widgets/UISprite.h"

class UIPanelLevel : public MenuPanel<UIPanelLevel>,
                     public SceneLinks::ExpDisplay,
                     public SceneLinks::LevelDisplay {
 public:
  // The first row starts and ends this far below its two points.
  static constexpr float kFirstRowDrop = 333;

  // Both show the level.
  engine::Ref<engine::UILabel> current_level;
  engine::Ref<engine::UILabel> current_level1;
  engine::Ref<engine::UISprite> pro_currentExp;
  engine::Ref<engine::GameObject> levelbutton_list1;
  engine::Ref<engine::GameObject> levelbutton_list2;
  engine::Ref<engine::GameObject> panel_bg;
  // The pet's name field; its label shows the text.
  engine::Ref<engine::UIInput> input_text;
  // Start and end of the two rows' slides.
  engine::Ref<engine::Transform> pos1_1, pos1_2, pos2_1, pos2_2;

  // ---- displays ----
  void ChangeCurrentLevel(int level) override;
  // An empty bar when the maximum is 0 or less.
  void ChangeCurrentProExp(float current, float max) override;

  // ---- buttons (each plays the click first) ----
  void ClosePanelLevel();
  // The daily challenges open over the panel, which stays open underneath.
  void OpenDailyChallenge();
  void OpenHowToPlay();
  void OPenLaw();
  void OpenSet();

  // The end of editing in the name field (no sound): saves the field's text as the pet's name.
  void InputTextEnd();

  void PlayAnimation();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 protected:
  void OnShow() override;

 private:
  void ShowSavedName();
};
