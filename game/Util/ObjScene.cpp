/*
 * Switches the held object on or off; is_on follows even when no object is set.
 */
#include "Util/ObjScene.h"

#include "engine/core/GameObject.h"

void ObjScene::_Show() {
  if (engine::GameObject* go = _game_obj.get()) go->SetActive(true);
  is_on = true;
}

void ObjScene::_Hide() {
  if (engine::GameObject* go = _game_obj.get()) go->SetActive(false);
  is_on = false;
}
