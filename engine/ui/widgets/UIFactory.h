#pragma once
// Builders for the usual interface pieces, for scene builders:
//   GameObject* root = UIFactory::Root();                      // "UI Root" and its "UICamera"
//   UIPanel* hud = UIFactory::Panel(root, "HUD", 1);
//   UIButton* shop = UIFactory::Button(hud, "ButtonShop", {180, -340}, {120, 64}, "Shop");
// Positions are local layout units, sizes layout units; every piece is named as given so that
// code and tests find it by path.
//
// The pieces take their sprites and colours from the look (UIFactory::Look). The engine's own
// look is plain: grey boxes from the engine's "Interface" atlas (UIPlainArt), black labels. A
// game sets its own look once at start-up, before it builds a scene.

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
  // Which sprites of the "Interface" atlas the pieces use, and the colours of their text.
  struct Look {
    Color labelColor = Color::black;
    Color captionColor = Color::white;  // a button's caption
    std::string button = "button";      // a button's sprite when none is given
    std::string barBackground = "bar_bg";
    std::string barForeground = "bar_fill";  // a bar's foreground when none is given
    std::string toggleOff = "toggle_off";
    std::string toggleOn = "toggle_on";
    Vector2 toggleSize{64, 36};
    std::string field = "field";  // the box behind typed text
  };
  static void SetLook(Look look);
  static const Look& look();

  // A root with its interface camera (child "Camera", tagged "UICamera").
  static GameObject* Root(const std::string& name = "UI Root");
  static UIPanel* Panel(GameObject* parent, const std::string& name, int depth = 0);
  // A sliced sprite from the interface atlas (or the atlas named).
  static UISprite* Sprite(GameObject* parent, const std::string& name, const std::string& sprite, Vector2 position,
                          Vector2 size, int depth = 0, const std::string& atlas = "Interface");
  // A label: DejaVu Sans 20 in the look's label colour unless told otherwise.
  static UILabel* Label(GameObject* parent, const std::string& name, const std::string& text, Vector2 position,
                        int fontSize = 20, bool bold = false, int depth = 1);
  // A button (the look's button sprite unless told) with a bold caption (child "Label") in the
  // look's caption colour when a caption is given.
  static UIButton* Button(GameObject* parent, const std::string& name, Vector2 position, Vector2 size,
                          const std::string& caption = {}, const std::string& sprite = {}, int depth = 0);
  // A bar: the look's background and a foreground (child "Foreground", the look's unless told)
  // cut to the value.
  static UIProgressBar* ProgressBar(GameObject* parent, const std::string& name, Vector2 position, Vector2 size,
                                    const std::string& foregroundSprite = {}, int depth = 0);
  // A switch showing the look's "on" sprite over its "off" one while on.
  static UIToggle* Toggle(GameObject* parent, const std::string& name, Vector2 position, int depth = 0);
  // The look's field with a label (child "Label") for typed text.
  static UIInput* Input(GameObject* parent, const std::string& name, Vector2 position, Vector2 size, int depth = 0);
};

}  // namespace engine
