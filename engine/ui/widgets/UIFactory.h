#pragma once
// Builders for the usual interface pieces in the game's look, for scene builders:
//   GameObject* root = UIFactory::Root();                      // "UI Root" and its "UICamera"
//   UIPanel* hud = UIFactory::Panel(root, "HUD", 1);
//   UIButton* shop = UIFactory::Button(hud, "ButtonShop", {180, -340}, {120, 64}, "Shop");
// Positions are local layout units, sizes layout units; every piece is named as given so that
// code and tests find it by path.

#include <string>

#include "engine/core/Math.h"

namespace engine {

class GameObject;
class UIButton;
class UIInput;
class UILabel;
class UIPanel;
class UIProgressBar;
class UISprite;
class UIToggle;

class UIFactory {
 public:
  // A root with its interface camera (child "Camera", tagged "UICamera").
  static GameObject* Root(const std::string& name = "UI Root");
  static UIPanel* Panel(GameObject* parent, const std::string& name, int depth = 0);
  // A sliced sprite from the interface atlas (or the atlas named).
  static UISprite* Sprite(GameObject* parent, const std::string& name, const std::string& sprite, Vector2 position,
                          Vector2 size, int depth = 0, const std::string& atlas = "Interface");
  // A label: DejaVu Sans 20 in chocolate unless told otherwise.
  static UILabel* Label(GameObject* parent, const std::string& name, const std::string& text, Vector2 position,
                        int fontSize = 20, bool bold = false, int depth = 1);
  // An orange button with a bold white caption (child "Label") when a caption is given.
  static UIButton* Button(GameObject* parent, const std::string& name, Vector2 position, Vector2 size,
                          const std::string& caption = {}, const std::string& sprite = "button_orange",
                          int depth = 0);
  // A bar: background "bar_bg" and a foreground (child "Foreground") cut to the value.
  static UIProgressBar* ProgressBar(GameObject* parent, const std::string& name, Vector2 position, Vector2 size,
                                    const std::string& foregroundSprite = "bar_green", int depth = 0);
  // A switch showing "toggle_on" over "toggle_off" while on.
  static UIToggle* Toggle(GameObject* parent, const std::string& name, Vector2 position, int depth = 0);
  // A white field with a label (child "Label") for typed text.
  static UIInput* Input(GameObject* parent, const std::string& name, Vector2 position, Vector2 size, int depth = 0);
};

}  // namespace engine
