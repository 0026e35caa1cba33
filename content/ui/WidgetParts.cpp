#include "content/ui/WidgetParts.h"

#include "engine/core/Transform.h"
#include "engine/ui/widgets/UIFactory.h"

namespace content::widgets {

using namespace engine;

GameObject* Group(GameObject* parent, const std::string& name, Vector2 pos) {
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
  icon->SetType(UISprite::Type::Simple);
  return icon;
}

UIButton* IconButton(GameObject* parent, const std::string& name, Vector2 pos, float size, const std::string& sprite,
                     const std::string& icon) {
  UIButton* button = UIFactory::Button(parent, name, pos, {size, size}, {}, sprite, 8);
  Icon(button->gameObject(), "Icon", icon, {0, 1}, size * 0.62f, 9);
  return button;
}

UISprite* Veil(GameObject* root) {
  // Larger than any screen, so that it also covers the room beside a letter-boxed interface.
  UISprite* veil = UIFactory::Sprite(root, "Veil", "white", {0, 0}, {2400, 2400}, 0);
  veil->SetColor(Color(0.16f, 0.10f, 0.06f, 0.45f));
  veil->SetRaycastTarget(true);
  return veil;
}

}  // namespace content::widgets
