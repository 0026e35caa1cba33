#pragma once
// The small pieces the interface builders put their panels together from, in the game's look.
//
//   GameObject* row = widgets::Group(card, "Row", {0, 40});
//   widgets::Text(row, "Title", "Desserts", {0, 0}, 26, true, 4);
//   widgets::On(button, Ref<UIHUD>(hud), [](UIHUD& h, GameObject*) { h.ButtonMore(); });

#include <string>

#include "content/ui/InterfaceArt.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/widgets/UIButton.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/widgets/UISprite.h"

namespace content::widgets {

// An empty object at a layout position under `parent` (at the top of the scene without one).
engine::GameObject* Group(engine::GameObject* parent, const std::string& name, engine::Vector2 pos = {0, 0});

// A label in the interface's ink unless told otherwise.
engine::UILabel* Text(engine::GameObject* parent, const std::string& name, const std::string& text, engine::Vector2 pos,
                      int size, bool bold, int depth, engine::Color color = InterfaceArt::kChocolate);

// A square picture drawn as it is (not sliced).
engine::UISprite* Icon(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                       engine::Vector2 pos, float size, int depth, const std::string& atlas = "Interface");

// The dimmed veil of a panel that covers the room, at depth 0 under `root`: over the whole screen
// in any orientation, it takes every tap that lands on it, so nothing behind the panel hears one.
// `name` names its object; kVeilAlpha is its alpha.
inline constexpr float kVeilAlpha = 0.45f;
engine::UISprite* Veil(engine::GameObject* root, const std::string& name = "Veil");

// A label that shows a localisation term (its object carries the engine::UILocalize).
engine::UILabel* TermLabel(engine::GameObject* parent, const std::string& name, const std::string& term,
                           engine::Vector2 pos, int size, int depth);

// A square button of `sprite` with an icon and, when given, a small white caption under it; the
// icon one depth above the button and the caption two.
engine::UIButton* IconButton(engine::GameObject* parent, const std::string& name, engine::Vector2 pos, float size,
                             const std::string& sprite, const std::string& icon, const std::string& caption, int depth);

// A results card's two counts side by side at `depth`: "Score" over "Score" (the number) on the
// left, the coin icon and "Coins" over "Coins" on the right.
struct ResultCounts {
  engine::UILabel* score;
  engine::UILabel* coins;
};
ResultCounts ScoreAndCoins(engine::GameObject* card, int depth);

// Binds a panel's handler to a button; once the panel has gone with its scene the press does
// nothing.
template <class Panel, class F>
void On(engine::UIButton* button, engine::Ref<Panel> panel, F handler) {
  button->AddOnClick([panel, handler](engine::GameObject* pressed) {
    if (Panel* p = panel.get()) handler(*p, pressed);
  });
}

}  // namespace content::widgets
