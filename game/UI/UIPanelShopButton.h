#pragma once
// The shop menu that the HUD's shop button opens, a menu panel (see MenuPanel): the coins, the
// current room's name, and the doors to the earn-coins panel, the food shop and the furniture
// shop. Its buttons slide in from `pos1` to `pos2` over a fading backdrop.
//
// The component sits on an object that stays active; the room name's label carries an
// engine::UILocalize, `shopbutton_list` a TweenPosition and `panel_bg` a TweenAlpha.

#include "Utilities/SceneLinks.h"
#include "UI/MenuPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/widgets/UILabel.h"

class UIPanelShopButton : public MenuPanel<UIPanelShopButton>, public SceneLinks::CoinDisplay {
 public:
  engine::Ref<engine::UILabel> current_coin;
  // The room's name, by localisation term.
  engine::Ref<engine::UILabel> current_scene;
  engine::Ref<engine::GameObject> shopbutton_list;
  engine::Ref<engine::GameObject> panel_bg;
  // Start and end of the buttons' slide.
  engine::Ref<engine::Transform> pos1, pos2;

  // ---- display ----
  void ChangeCurrentCoin(int coin) override;

  // ---- buttons (each plays the click first) ----
  void ClosePanelShop();
  void OpenCoinPanel();
  void OpenFoodPanel();
  // The furniture shop hides the HUD while it is open and shows it again when it closes.
  void OpenScenePanel();

  // The current room's term on `current_scene`; an unknown room leaves it as it is.
  void ChoiceSceneLabel();
  void PlayAnimation();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 protected:
  void OnShow() override;
};
