#pragma once
// Interface pieces the little games' panels share: a button with an icon and a caption bound to
// one of the game's operations, and a counter (a title over a number) for their headers.

#include <string>
#include <type_traits>

#include "GameManager/AudioManager.h"
#include "content/ui/WidgetParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/widgets/UIButton.h"
#include "engine/ui/widgets/UIFactory.h"
#include "engine/ui/widgets/UILabel.h"

namespace content {

// A 200 x 68 button of `sprite`; a press plays the button sound, then the game's handler (once
// the game has gone with its scene, only the sound).
template <class Game>
engine::UIButton* GameButton(engine::GameObject* parent, const std::string& name, const std::string& caption,
                             engine::Vector2 pos, const char* sprite, const char* icon, int depth,
                             const engine::Ref<Game>& game, std::type_identity_t<void (*)(Game&)> handler) {
  engine::UIButton* b = engine::UIFactory::Button(parent, name, pos, {200, 68}, {}, sprite, depth);
  widgets::Icon(b->gameObject(), "Icon", icon, {-66, 0}, 36, depth + 1);
  widgets::Text(b->gameObject(), "Caption", caption, {20, 0}, 22, true, depth + 1, engine::Color::white);
  widgets::On(b, game, [handler](Game& g, engine::GameObject*) {
    AudioManager::Click();
    handler(g);
  });
  return b;
}

// A title over a number; the number's label.
inline engine::UILabel* HeaderCounter(engine::GameObject* parent, const std::string& name, const std::string& title,
                                      engine::Vector2 pos) {
  engine::GameObject* group = widgets::Group(parent, name, pos);
  widgets::Text(group, "Title", title, {0, 14}, 16, false, 3);
  return widgets::Text(group, "Value", "0", {0, -12}, 26, true, 3);
}

}  // namespace content
