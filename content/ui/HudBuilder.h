#pragma once
// The room's HUD and top banner bar, laid out for the 480 × 800 portrait screen: the level,
// experience, five need bars and coins along the top below the banner, the room buttons "1" to
// "5" along the bottom, the doors on the right, and each room's own buttons (the living room's
// dressing room and camera view, the bedroom's sleep button and refill offers). The pieces along
// the top keep their distance below the banner (UIPosition) and those along the bottom theirs
// above the bottom edge (UIAnchor), so that any screen shape, and any resize, lays them out as
// on the 480 × 800 one.
//
//   GameObject* root = engine::UIFactory::Root();
//   content::BuildHud(root, SceneStatusController::EnumSceneStatus::Scene_Kitchen);
//
// The HUD's component sits on "HUD" (always active) with its widgets under "HUD/Root"; the top
// bar's on "TopAds", with its own door to the little games, "TopAds/ButtonGames".

#include "GameController/SceneStatusController.h"

namespace engine {
class GameObject;
}
class UIHUD;

namespace content {

UIHUD* BuildHud(engine::GameObject* uiRoot, SceneStatusController::EnumSceneStatus room);

}  // namespace content
