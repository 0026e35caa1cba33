/*
 * Covers the whole screen with one texture in each GUI pass, its alpha worked out from the time
 * left until EndTime, which StartFadeIn sets.
 */
#include "AR/FadeIn.h"

#include "engine/gui/GUI.h"
#include "engine/time/Time.h"

void FadeIn::Start() {
  if (BackGround) {
    texture_ = BackGround;
    color_ = engine::Color::white;
  } else {
    texture_ = engine::GUI::WhiteTexture();
    color_ = BaseColor;
  }
  StartFadeIn(Duration);
}

void FadeIn::StartFadeIn(float duration) {
  Duration = duration;
  EndTime = static_cast<float>(engine::Time::time()) + Duration;
  Done = false;
}

void FadeIn::OnGUI() {
  if (Done) {
    if (AutoDestroy) Destroy(this);
    return;
  }
  // With a Duration of 2, half a second in gives 1.5 / 2 = 0.75; the check avoids dividing by
  // zero.
  float alpha = Duration > 0 ? (EndTime - static_cast<float>(engine::Time::time())) / Duration : 0;
  if (alpha <= 0) {
    alpha = 0;
    Done = true;
  }
  const engine::Color before = engine::GUI::color();
  engine::GUI::SetColor({color_.r, color_.g, color_.b, alpha});
  const engine::Vector2 screen = engine::GUI::ScreenSize();
  engine::GUI::DrawTexture({0, 0, screen.x, screen.y}, texture_);
  // Later GUI drawing would otherwise inherit the fade's colour.
  engine::GUI::SetColor(before);
}
