/*
 * Stretches one texture resource over the full screen behind a menu, and draws nothing when the
 * texture does not load.
 */
#include "LittleGame/Guitar/BaseMenu.h"

#include "engine/gui/GUI.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureRegistry.h"

using namespace engine;

void BaseMenu::DrawBackground() const {
  if (auto texture = TextureRegistry::Load(kBackground)) {
    const Vector2 screen = GUI::ScreenSize();
    GUI::DrawTexture({0, 0, screen.x, screen.y}, UiTexture(texture));
  }
}
