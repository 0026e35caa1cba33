/*
 * Leaves by the direct way on Escape when readsBackKey is set.
 */
#include "LittleGame/LittleGamePlaceholder.h"

#include "engine/input/Input.h"

void LittleGamePlaceholder::Update() {
  if (readsBackKey && engine::Input::GetKeyDown(engine::KeyCode::Escape)) ExitLittleGame();
}
