/*
 * Supplies the building blocks of the interface panels as thin layers over UIFactory, which makes
 * the actual widgets. The larger pieces are put together from the smaller ones: TermLabel from
 * Text, IconButton from Icon and Text, ScoreAndCoins from both. Each function returns what it
 * made, so the caller can adjust it or keep it.
 */
#include "content/ui/WidgetParts.h"

#include "engine/core/Transform.h"
#include "engine/i18n/UILocalize.h"
#include "engine/ui/widgets/UIFactory.h"

namespace content::widgets {

using namespace engine;

GameObject* Group(GameObject* parent, const std::string& name, Vector2 pos) {
  // The position is local, so a group moves with its parent and its children are laid out around
  // its own centre.
  GameObject* go = GameObject::Create(name, parent ? parent->transform() : nullptr);
  go->transform()->SetLocalPosition({pos.x, pos.y, 0});
  return go;
}

UILabel* Text(GameObject* parent, const std::string& name, const std::string& text, Vector2 pos, int size, bool bold,
              int depth, Color color) {
  UILabel* label = UIFactory::Label(parent, name, text, pos, size, bold, depth);
  label->SetColor(color);
  return label;
}

UISprite* Icon(GameObject* parent, const std::string& name, const std::string& sprite, Vector2 pos, float size,
               int depth, const std::string& atlas) {
  UISprite* icon = UIFactory::Sprite(parent, name, sprite, pos, {size, size}, depth, atlas);
  // Set after creation, so it replaces whatever type the factory gave the sprite.
  icon->SetType(UISprite::Type::Simple);
  return icon;
}

UISprite* Veil(GameObject* root, const std::string& name) {
  // Larger than any screen, so that it also covers the room beside a letter-boxed interface.
  UISprite* veil = UIFactory::Sprite(root, name, "white", {0, 0}, {2400, 2400}, 0);
  // A dark brown tint over the white sprite. The veil has depth 0, so a panel's own widgets need a
  // depth of 1 or more to lie above it.
  veil->SetColor(Color(0.16f, 0.10f, 0.06f, kVeilAlpha));
  veil->SetRaycastTarget(true);
  return veil;
}

UILabel* TermLabel(GameObject* parent, const std::string& name, const std::string& term, Vector2 pos, int size,
                   int depth) {
  // The term doubles as the label's first text; the UILocalize added to the same object is then
  // told which term to show.
  UILabel* label = Text(parent, name, term, pos, size, true, depth);
  label->gameObject()->AddComponent<UILocalize>()->SetTerm(term);
  return label;
}

UIButton* IconButton(GameObject* parent, const std::string& name, Vector2 pos, float size, const std::string& sprite,
                     const std::string& icon, const std::string& caption, int depth) {
  UIButton* button = UIFactory::Button(parent, name, pos, {size, size}, {}, sprite, depth);
  // With a caption, a button of size 100 has its icon 50 wide and raised by 10, and the caption 30
  // below the centre. Without one, the icon grows to 62 and sits 2 above the centre.
  const bool captioned = !caption.empty();
  Icon(button->gameObject(), "Icon", icon, {0, captioned ? size * 0.1f : 2.0f}, size * (captioned ? 0.5f : 0.62f),
       depth + 1);
  if (captioned) Text(button->gameObject(), "Caption", caption, {0, -size * 0.3f}, 14, true, depth + 2, Color::white);
  return button;
}

// The headings and the icon stay fixed; the two number labels start at "0" and are returned for
// the caller to fill in.
ResultCounts ScoreAndCoins(GameObject* card, int depth) {
  Text(card, "ScoreTitle", "Score", {-70, 40}, 20, false, depth);
  UILabel* score = Text(card, "Score", "0", {-70, 6}, 30, true, depth);
  Icon(card, "CoinIcon", "coin", {46, 40}, 26, depth);
  Text(card, "CoinTitle", "Coins", {86, 40}, 20, false, depth);
  UILabel* coins = Text(card, "Coins", "0", {70, 6}, 30, true, depth);
  return {score, coins};
}

}  // namespace content::widgets
