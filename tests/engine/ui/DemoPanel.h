#pragma once
// The demo panel of the interface's screenshots: a titled panel with a button, a progress bar at
// 0.3 and a coin filled to 60 %.

#include "UiFixture.h"
#include "content/ui/InterfaceArt.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/widgets/UIProgressBar.h"

namespace uitest {

using content::InterfaceArt;  // the game's look, which every test sees (TestMain)

inline void BuildDemo() {
  GameObject* root = MakeRoot();
  UIPanel* panel = MakePanel("Demo", root, 0);
  MakeSprite("Back", panel->gameObject(), "panel", {0, 0}, {400, 520});
  auto* title = GameObject::Create("Title", panel->gameObject()->transform())->AddComponent<UILabel>();
  title->transform()->SetLocalPosition({0, 200, 0});
  title->SetFont(UIFont::Bold());
  title->SetFontSize(32);
  title->SetColor(InterfaceArt::kChocolate);
  title->SetText("Feed the puppy");
  title->SetDepth(1);
  UIButton* button = MakeButton("Feed", panel->gameObject(), {0, 90}, {220, 80}, 1);
  auto* caption = GameObject::Create("Label", button->transform())->AddComponent<UILabel>();
  caption->SetFont(UIFont::Bold());
  caption->SetFontSize(24);
  caption->SetText("Feed");
  caption->SetDepth(2);
  // Progress bar at 0.3: a background and a blue foreground that is cut to the value.
  GameObject* barGo = GameObject::Create("Bar", panel->gameObject()->transform());
  barGo->transform()->SetLocalPosition({0, -20, 0});
  MakeSprite("Bg", barGo, "bar_bg", {0, 0}, {300, 32}, 1);
  UISprite* fg = MakeSprite("Fg", barGo, "bar_blue", {0, 0}, {300, 32}, 2);
  auto* bar = barGo->AddComponent<UIProgressBar>();
  bar->SetForegroundWidget(fg);
  bar->SetValue(0.3f);
  // A filled coin, 60 % of the pie.
  UISprite* coin = MakeSprite("Coin", panel->gameObject(), "coin", {0, -150}, {96, 96}, 1);
  coin->SetType(UISprite::Type::Filled);
  coin->SetFillDirection(UISprite::FillDirection::Radial360);
  coin->SetFillAmount(0.6f);
}

}  // namespace uitest
