/*
 * Turns a value into a visible fill. Set clamps and snaps the value, redraws through the virtual
 * ForceUpdate, then tells the handlers, so a handler that looks at the bar finds it up to date.
 */
#include "engine/ui/widgets/UIProgressBar.h"

#include <cmath>

#include "engine/ui/widgets/UISprite.h"

namespace engine {

void UIProgressBar::Set(float v, bool notify) {
  v = Mathf::Clamp01(v);
  // With 5 steps the spacing is 1/4: 0.3 becomes round(1.2) / 4 = 0.25. Both ends stay reachable.
  if (steps_ > 1) v = std::round(v * (steps_ - 1)) / (steps_ - 1);
  bool changed = v != value_;
  value_ = v;
  ForceUpdate();
  if (changed && notify) {
    // Iterating over a copy lets a handler add another without invalidating the loop; the new one
    // first runs at the next change.
    auto snapshot = handlers_;
    for (auto& h : snapshot) h(value_);
  }
}

void UIProgressBar::SetFillDirection(FillDirection d) {
  direction_ = d;
  ForceUpdate();
}

void UIProgressBar::SetForegroundWidget(UIWidget* w) {
  foreground_ = w;
  ForceUpdate();
}

void UIProgressBar::AddOnChange(Handler h) {
  if (h) handlers_.push_back(std::move(h));
}

void UIProgressBar::ForceUpdate() {
  UIWidget* w = foreground_.get();
  if (!w) return;
  bool horizontal = direction_ == FillDirection::LeftToRight || direction_ == FillDirection::RightToLeft;
  bool inverted = direction_ == FillDirection::RightToLeft || direction_ == FillDirection::TopToBottom;
  if (auto* s = dynamic_cast<UISprite*>(w); s && s->type() == UISprite::Type::Filled) {
    s->SetFillDirection(horizontal ? UISprite::FillDirection::Horizontal : UISprite::FillDirection::Vertical);
    s->SetInvert(inverted);
    s->SetFillAmount(value_);
    return;
  }
  // Inverted bars keep the far edge fixed: at 0.25, RightToLeft draws x from 0.75 to 1.
  if (horizontal)
    w->SetDrawRegion(inverted ? Vector4(1 - value_, 0, 1, 1) : Vector4(0, 0, value_, 1));
  else
    w->SetDrawRegion(inverted ? Vector4(0, 1 - value_, 1, 1) : Vector4(0, 0, 1, value_));
}

}  // namespace engine
