// The placeholders through the GL renderer on SDL's offscreen driver, as a player sees them in
// the window: a top banner strip over the scene, then the card over everything (kept as
// build/screenshots/ad-card-window.png).

#include <filesystem>

#include "engine/ads/AdPart.h"
#include "engine/ads/AdPlaceholder.h"
#include "engine/ads/BannerView.h"
#include "engine/ads/StandInAdService.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SdlFixture.h"

using namespace engine;

namespace {

const Color kSky = Color::Hex(0x9BD4F5);

bool Near(Color a, Color b, float tol = 0.06f) {
  return std::abs(a.r - b.r) < tol && std::abs(a.g - b.g) < tol && std::abs(a.b - b.b) < tol;
}

Color Dimmed(Color c) { return Color(c.r * 0.25f, c.g * 0.25f, c.b * 0.25f); }

Color At(const Texture2D& shot, Vector2 p) { return shot.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y)); }

AdPart* PartNamed(const std::string& path) {
  GameObject* go = GameObject::Find(path);
  return go ? go->GetComponent<AdPart>() : nullptr;
}

// Pixels of the rectangle far from its fill: the text drawn in it.
int InkIn(const Texture2D& shot, Rect r, Color fill) {
  int ink = 0;
  for (int y = static_cast<int>(r.y) + 2; y < static_cast<int>(r.yMax()) - 2; ++y)
    for (int x = static_cast<int>(r.x) + 2; x < static_cast<int>(r.xMax()) - 2; ++x)
      if (!Near(shot.GetPixel(x, y), fill, 0.25f)) ++ink;
  return ink;
}

void BuildSky() {
  GameObject* cam = GameObject::Create("Main Camera");
  auto* c = cam->AddComponent<Camera>();
  c->clearFlags = CameraClearFlags::SolidColor;
  c->backgroundColor = kSky;
}

// Banner strips and the card are drawn in the window: their fills at their rectangles, their
// texts inside them, the card's backdrop dimming what lies behind, and the card over the strip.
TEST(AdPartGlTest, BannerAndCardAreDrawnInTheWindow) {
  SceneRegistry::Clear();
  SceneRegistry::Register("AdSky", BuildSky);
  rendertest::SdlEngine e(480, 800);
  if (!e.graphicsOk()) GTEST_SKIP() << "no GL context here";
  e.Load("AdSky");
  StandInAdService& ads = StandInAdService::Get();
  ads.ScriptLoad("window-banner", {AdScript::Load::Ad, 0.0});
  auto banner = ads.CreateBanner("window-banner", ads.AnchoredAdaptiveBannerSize(AdSize::FullWidth),
                                 BannerView::Position::Top);
  banner->Load({});
  e.Step(3);
  AdPart* strip = PartNamed("Banner Top");
  ASSERT_NE(strip, nullptr);
  Rect s = strip->rect;
  auto shot = e.FrameAndCapture();
  ASSERT_TRUE(shot);
  EXPECT_TRUE(Near(At(*shot, {s.x + 4, s.center().y}), strip->fill)) << At(*shot, {s.x + 4, s.center().y}).r;
  EXPECT_GT(InkIn(*shot, s, strip->fill), 50) << "the strip's text";
  EXPECT_TRUE(Near(At(*shot, {s.center().x, s.y - 40}), kSky)) << "below the strip";

  bool ended = false;
  ASSERT_NE(AdPlaceholder::Open("Window Unit", 30, [&ended](bool) { ended = true; }), nullptr);
  e.Step(2);
  AdPart* card = PartNamed("Advertisement/Card");
  AdPart* close = PartNamed("Advertisement/Card/Close");
  AdPart* watch = PartNamed("Advertisement/Card/Watch");
  AdPart* title = PartNamed("Advertisement/Card/Title");
  AdPart* countdown = PartNamed("Advertisement/Card/Countdown");
  ASSERT_TRUE(card && close && watch && title && countdown);
  shot = e.FrameAndCapture();
  ASSERT_TRUE(shot);
  EXPECT_TRUE(shot->SavePNG(std::filesystem::path(PETHOME_BINARY_DIR) / "screenshots" / "ad-card-window.png"));
  Rect c = card->rect;
  EXPECT_TRUE(Near(At(*shot, {c.x + 6, c.center().y}), card->fill));
  EXPECT_TRUE(Near(At(*shot, {close->rect.x + 6, close->rect.center().y}), close->fill));
  EXPECT_TRUE(Near(At(*shot, {watch->rect.xMax() - 6, watch->rect.center().y}), watch->fill));
  EXPECT_TRUE(Near(At(*shot, countdown->rect.center() + Vector2(0, countdown->rect.height * 0.4f)), countdown->fill));
  for (AdPart* p : {title, close, watch, countdown})
    EXPECT_GT(InkIn(*shot, p->rect, p->fill.a > 0 ? p->fill : card->fill), 30) << p->text;
  // Outside the card the scene shows dimmed by three quarters, the strip under the backdrop too.
  EXPECT_TRUE(Near(At(*shot, {4, 300}), Dimmed(kSky)));
  Color dimmedStrip = At(*shot, {s.x + 4, s.center().y});
  EXPECT_TRUE(Near(dimmedStrip, Dimmed(strip->fill))) << dimmedStrip.r << " " << dimmedStrip.g << " " << dimmedStrip.b;

  AdPlaceholder::Showing()->Close();
  e.Step(2);
  EXPECT_TRUE(ended);
  shot = e.FrameAndCapture();
  ASSERT_TRUE(shot);
  EXPECT_TRUE(Near(At(*shot, {4, 300}), kSky)) << "the card is gone";
  banner->Destroy();
  SceneRegistry::Clear();
}

}  // namespace
