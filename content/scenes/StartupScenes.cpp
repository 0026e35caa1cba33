/*
 * Builds the two start-up screens from code. Each builder first makes the cream backdrop camera,
 * then the shared title canvas, then adds its own texts or pictures, and last the component that
 * runs the screen. Picture and Words both go through Rect, so every element is placed by an offset
 * from a single anchor point. The loading screen also wires its bar and percentage text into
 * UILoading and makes the kept controllers.
 */
#include "content/scenes/StartupScenes.h"

#include <string>

#include "UI/UILoading.h"
#include "UI/UISplash.h"
#include "content/scenes/KeptControllers.h"
#include "content/scenes/SceneParts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/elements/Canvas.h"
#include "engine/ui/elements/ImageElement.h"
#include "engine/ui/elements/RectTransform.h"
#include "engine/ui/elements/Text.h"

namespace content {
namespace {

using namespace engine;

const Color kCream = Color::Hex(0xFFF6E5);
const Color kOrange = Color::Hex(0xFF9F43);
const Color kChocolate = Color::Hex(0x4A3428);

// Both anchors are set to the same point, so the size delta is the element's actual size and does
// not stretch with the parent.
RectTransform* Rect(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size) {
  GameObject* go = GameObject::Create(name, parent->transform());
  auto* rt = go->AddComponent<RectTransform>();
  rt->SetAnchors(anchor, anchor);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(position);
  return rt;
}

ImageElement* Picture(GameObject* parent, const std::string& name, const std::string& sprite, Vector2 position, Vector2 size,
               Color color = Color::white) {
  auto* img = Rect(parent, name, {0.5f, 0.5f}, position, size)->gameObject()->AddComponent<ImageElement>();
  img->SetSprite("Interface", sprite);
  img->SetColor(color);
  return img;
}

// The box is 440 wide and 1.6 times the font size high, so a line has room above and below: size
// 56 gives a height of 89.6.
Text* Words(GameObject* parent, const std::string& name, const std::string& words, Vector2 position, int size,
            bool bold, Color color = kChocolate) {
  auto* t = Rect(parent, name, {0.5f, 0.5f}, position, {440, static_cast<float>(size) * 1.6f})
                ->gameObject()
                ->AddComponent<Text>();
  t->SetText(words);
  t->SetFontSize(size);
  t->SetFontStyle(bold ? FontStyle::Bold : FontStyle::Normal);
  t->SetAlignment(TextAnchor::MiddleCenter);
  t->SetColor(color);
  return t;
}

// The game's name over a big paw, as both start-up screens show it.
GameObject* MakeTitleCanvas() {
  // Offsets are from the canvas centre, with y upwards. The paw covers y 10 to 210 and the title
  // box about -85 to 5, so the two do not overlap.
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  Picture(canvas, "Paw", "paw", {0, 110}, {200, 200}, kOrange);
  Words(canvas, "Title", "pethome", {0, -40}, 56, true);
  return canvas;
}

}  // namespace

void BuildSplash() {
  MakeBackdropCamera(kCream);
  GameObject* canvas = MakeTitleCanvas();
  Words(canvas, "Subtitle", "a dog of your own", {0, -100}, 24, false);
  GameObject::Create("UISplash")->AddComponent<UISplash>();
}

void BuildLoading() {
  MakeBackdropCamera(kCream);
  GameObject* canvas = MakeTitleCanvas();
  Picture(canvas, "LoadingBack", "bar_bg", {0, -200}, {360, 36});
  // The bar is 8 units smaller than its back each way and shares its centre, which leaves a border
  // of 4 units on every side. It is created second so that it is drawn over the back.
  ImageElement* bar = Picture(canvas, "LoadingBar", "bar_green", {0, -200}, {352, 28});
  bar->SetType(ImageElement::Type::Filled);
  bar->SetFillMethod(ImageElement::FillMethod::Horizontal);
  bar->SetFillOrigin(ImageElement::Left);
  // The fill type, direction and origin make the amount grow from the left edge, and zero matches
  // the "0%" text at the start.
  bar->SetFillAmount(0);
  Text* percent = Words(canvas, "LoadingText", "0%", {0, -250}, 24, true);

  auto* loading = GameObject::Create("UILoading")->AddComponent<UILoading>();
  // UILoading gets the very elements built above, so replacing either one means passing on the new
  // pointer here.
  loading->loadingSlider = bar;
  loading->loadingText = percent;

  MakeKeptControllers();
}

}  // namespace content
