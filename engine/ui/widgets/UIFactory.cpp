/*
 * Assembles ready-made interface pieces out of game objects and widget components, taking default
 * sprites and colours from one shared look. Panel, Sprite and Label each make a child object with
 * one component; the compound pieces build on Sprite and Label and add their behaviour to the
 * background sprite's object. Parts laid over a background get its depth plus one. The look is
 * read at creation, so SetLook should come before the pieces that are to use it.
 */
#include "engine/ui/widgets/UIFactory.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/widgets/UIButton.h"
#include "engine/ui/widgets/UICamera.h"
#include "engine/ui/widgets/UIInput.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/widgets/UIPanel.h"
#include "engine/ui/widgets/UIProgressBar.h"
#include "engine/ui/widgets/UIRoot.h"
#include "engine/ui/widgets/UISprite.h"
#include "engine/ui/widgets/UIToggle.h"

namespace engine {
namespace {

// A null parent puts the object at the top level. Positions are local to the parent, with z at 0.
GameObject* Child(GameObject* parent, const std::string& name, Vector2 position = {0, 0}) {
  GameObject* go = GameObject::Create(name, parent ? parent->transform() : nullptr);
  go->transform()->SetLocalPosition({position.x, position.y, 0});
  return go;
}

UIFactory::Look& CurrentLook() {
  // Made on first use, so it exists even if it is asked for during static initialisation.
  static UIFactory::Look look;
  return look;
}

}  // namespace

void UIFactory::SetLook(Look look) { CurrentLook() = std::move(look); }

const UIFactory::Look& UIFactory::look() { return CurrentLook(); }

GameObject* UIFactory::Root(const std::string& name) {
  GameObject* root = GameObject::Create(name);
  root->AddComponent<UIRoot>();
  GameObject* cam = Child(root, "Camera");
  cam->tag = "UICamera";
  // The renderer's view of the same camera, for code that converts points with it; it draws
  // nothing itself (the interface is drawn over the cameras' pictures).
  auto* view = cam->AddComponent<Camera>();
  view->orthographic = true;
  // UICamera takes its orthographic size from this component, so changing it here changes the
  // interface's scale as well.
  view->orthographicSize = 1;
  view->clearFlags = CameraClearFlags::Nothing;
  view->cullingMask = 0;
  view->depth = 100;
  cam->AddComponent<UICamera>();
  return root;
}

UIPanel* UIFactory::Panel(GameObject* parent, const std::string& name, int depth) {
  auto* p = Child(parent, name)->AddComponent<UIPanel>();
  p->SetDepth(depth);
  return p;
}

UISprite* UIFactory::Sprite(GameObject* parent, const std::string& name, const std::string& sprite, Vector2 position,
                            Vector2 size, int depth, const std::string& atlas) {
  auto* s = Child(parent, name, position)->AddComponent<UISprite>();
  s->SetAtlas(atlas);
  s->SetSpriteName(sprite);
  // Needs the atlas and name set above. A sprite with a border is sliced so its edges keep their
  // size when stretched; one without, or one not found, is drawn simple.
  const UISpriteData* d = s->spriteData();
  s->SetType(d && d->HasBorder() ? UISprite::Type::Sliced : UISprite::Type::Simple);
  s->SetDimensions(size.x, size.y);
  s->SetDepth(depth);
  return s;
}

UILabel* UIFactory::Label(GameObject* parent, const std::string& name, const std::string& text, Vector2 position,
                          int fontSize, bool bold, int depth) {
  auto* l = Child(parent, name, position)->AddComponent<UILabel>();
  l->SetFont(bold ? UIFont::Bold() : UIFont::Regular());
  l->SetFontSize(fontSize);
  // Only a default: Button sets its caption's colour again afterwards.
  l->SetColor(look().labelColor);
  l->SetText(text);
  l->SetDepth(depth);
  return l;
}

UIButton* UIFactory::Button(GameObject* parent, const std::string& name, Vector2 position, Vector2 size,
                            const std::string& caption, const std::string& sprite, int depth) {
  // The sprite's object is the button's object, so the caption moves with it and the returned
  // button's gameObject is the whole piece.
  UISprite* s = Sprite(parent, name, sprite.empty() ? look().button : sprite, position, size, depth);
  if (!caption.empty()) {
    UILabel* l = Label(s->gameObject(), "Label", caption, {0, 2}, 24, true, depth + 1);
    l->SetColor(look().captionColor);
  }
  // Added once the sprite has its name, because UIButton's Awake takes that name as the normal
  // sprite.
  return s->gameObject()->AddComponent<UIButton>();
}

UIProgressBar* UIFactory::ProgressBar(GameObject* parent, const std::string& name, Vector2 position, Vector2 size,
                                      const std::string& foregroundSprite, int depth) {
  UISprite* bg = Sprite(parent, name, look().barBackground, position, size, depth);
  const std::string& fgSprite = foregroundSprite.empty() ? look().barForeground : foregroundSprite;
  // Starts at the full size of the background and centred on it; the bar is then given it as the
  // part to control.
  UISprite* fg = Sprite(bg->gameObject(), "Foreground", fgSprite, {0, 0}, size, depth + 1);
  auto* bar = bg->gameObject()->AddComponent<UIProgressBar>();
  bar->SetForegroundWidget(fg);
  return bar;
}

UIToggle* UIFactory::Toggle(GameObject* parent, const std::string& name, Vector2 position, int depth) {
  const Look& l = look();
  UISprite* off = Sprite(parent, name, l.toggleOff, position, l.toggleSize, depth);
  // A child of the "off" sprite and one depth above, so it covers that sprite while shown.
  UISprite* on = Sprite(off->gameObject(), "On", l.toggleOn, {0, 0}, l.toggleSize, depth + 1);
  auto* t = off->gameObject()->AddComponent<UIToggle>();
  t->SetActiveSprite(on);
  return t;
}

UIInput* UIFactory::Input(GameObject* parent, const std::string& name, Vector2 position, Vector2 size, int depth) {
  UISprite* box = Sprite(parent, name, look().field, position, size, depth);
  // Starts empty and in the look's label colour; the input component gets it below as its label.
  UILabel* l = Label(box->gameObject(), "Label", "", {0, 2}, 20, false, depth + 1);
  auto* input = box->gameObject()->AddComponent<UIInput>();
  input->SetLabel(l);
  return input;
}

}  // namespace engine
