#pragma once
// A show-and-hide holder for one object (_game_obj), on the panels' convention: ObjScene::Show()
// and ObjScene::Hide() switch it on the scene's holder and keep is_on. No banner handling.

#include "UI/StaticPanel.h"

class ObjScene : public StaticPanel<ObjScene> {};
