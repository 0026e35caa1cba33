/*
 * Finds the component that carries an object's colour or alpha and reads or writes it there. Each
 * method stops at the first match, and a getter probes in the same order as its setter, so a tween
 * writes back to what it read. A null object reads as white or alpha 1 and ignores writes.
 */
#include "engine/tween/ColorTarget.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/elements/Graphic.h"
#include "engine/ui/widgets/UIPanel.h"
#include "engine/ui/widgets/UIWidget.h"

namespace engine {

// A renderer without a material still counts here.
bool ColorTarget::Has(GameObject* go) {
  return go && (go->GetComponent<UIWidget>() || go->GetComponent<UIPanel>() || go->GetComponent<Graphic>() ||
                go->GetComponent<Renderer>());
}

Color ColorTarget::GetColor(GameObject* go) {
  if (!go) return Color::white;
  if (auto* w = go->GetComponent<UIWidget>()) return w->color();
  if (auto* g = go->GetComponent<Graphic>()) return g->color();
  // A panel has no colour of its own, so it reads as white with its alpha; SetColor drops the red,
  // green and blue.
  if (auto* p = go->GetComponent<UIPanel>()) return Color(1, 1, 1, p->alpha());
  // The sprite and text colours are tried before the renderer, so they win over the material's
  // colour.
  if (auto* s = go->GetComponent<SpriteRenderer>()) return s->color;
  if (auto* t = go->GetComponent<TextMesh>()) return t->color;
  if (auto* r = go->GetComponent<Renderer>())
    if (auto m = r->material()) return m->color();
  return Color::white;
}

void ColorTarget::SetColor(GameObject* go, Color c) {
  if (!go) return;
  if (auto* w = go->GetComponent<UIWidget>()) return w->SetColor(c);
  if (auto* g = go->GetComponent<Graphic>()) return g->SetColor(c);
  if (auto* p = go->GetComponent<UIPanel>()) return p->SetAlpha(c.a);
  if (auto* s = go->GetComponent<SpriteRenderer>()) {
    s->color = c;
    return;
  }
  if (auto* t = go->GetComponent<TextMesh>()) {
    t->color = c;
    return;
  }
  if (auto* r = go->GetComponent<Renderer>())
    if (auto m = r->material()) m->SetColor(c);
}

float ColorTarget::GetAlpha(GameObject* go) {
  if (!go) return 1;
  if (auto* w = go->GetComponent<UIWidget>()) return w->alpha();
  if (auto* p = go->GetComponent<UIPanel>()) return p->alpha();
  return GetColor(go).a;
}

void ColorTarget::SetAlpha(GameObject* go, float a) {
  if (!go) return;
  if (auto* w = go->GetComponent<UIWidget>()) return w->SetAlpha(a);
  if (auto* p = go->GetComponent<UIPanel>()) return p->SetAlpha(a);
  // Reading the whole colour first keeps red, green and blue. The clamp applies on this path only:
  // 1.2 is stored as 1, while widgets and panels receive the value as given.
  Color c = GetColor(go);
  c.a = Mathf::Clamp01(a);
  SetColor(go, c);
}

}  // namespace engine
