#include "engine/tween/ColorTarget.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

namespace engine {

bool ColorTarget::Has(GameObject* go) {
  return go && (go->GetComponent<UIWidget>() || go->GetComponent<UIPanel>() || go->GetComponent<Graphic>());
}

float ColorTarget::GetAlpha(GameObject* go) {
  if (!go) return 1;
  if (auto* w = go->GetComponent<UIWidget>()) return w->alpha();
  if (auto* p = go->GetComponent<UIPanel>()) return p->alpha();
  if (auto* g = go->GetComponent<Graphic>()) return g->color().a;
  return 1;
}

void ColorTarget::SetAlpha(GameObject* go, float a) {
  if (!go) return;
  if (auto* w = go->GetComponent<UIWidget>()) return w->SetAlpha(a);
  if (auto* p = go->GetComponent<UIPanel>()) return p->SetAlpha(a);
  if (auto* g = go->GetComponent<Graphic>()) {
    Color c = g->color();
    c.a = Mathf::Clamp01(a);
    g->SetColor(c);
  }
}

Color ColorTarget::GetColor(GameObject* go) {
  if (!go) return Color::white;
  if (auto* w = go->GetComponent<UIWidget>()) return w->color();
  if (auto* g = go->GetComponent<Graphic>()) return g->color();
  if (auto* p = go->GetComponent<UIPanel>()) return Color(1, 1, 1, p->alpha());
  return Color::white;
}

void ColorTarget::SetColor(GameObject* go, Color c) {
  if (!go) return;
  if (auto* w = go->GetComponent<UIWidget>()) return w->SetColor(c);
  if (auto* g = go->GetComponent<Graphic>()) return g->SetColor(c);
  if (auto* p = go->GetComponent<UIPanel>()) p->SetAlpha(c.a);
}

}  // namespace engine
