/*
 * Puts an interstitial and then a top banner on a 480 by 800 headless screen, checks where the
 * card's parts lie, and paints both into PNG files in software. The rectangles come from the scene
 * objects behind the advertisements, so each one is shown or loaded and stepped before its objects
 * are looked up. The interstitial is closed before the banner loads, and each picture starts from
 * a fresh painter.
 */
#include <filesystem>

#include "AdsFixture.h"
#include "PartPainter.h"
#include "engine/core/SceneManager.h"
#include "engine/device/PngFile.h"
#include "engine/platform/headless/HeadlessPlatform.h"

using namespace engine;
using adstest::AdsTest;

namespace {

// An existing directory is fine here; a real failure to create it throws and so fails the test.
std::filesystem::path ScreenshotDir() {
  std::filesystem::path dir = std::filesystem::path(PETHOME_BINARY_DIR) / "screenshots";
  std::filesystem::create_directories(dir);
  return dir;
}

// A plain room behind the advertisement, so the backdrop's dimming shows.
void PaintRoom(adstest::PartPainter& p, int w, int h) {
  // With h = 800 the wall fills y from 0 to 280, and the panel below runs from y 320 to 560 and x
  // 40 to 440.
  p.Fill({0, 0, static_cast<float>(w), h * 0.35f}, Color::Hex(0xD9B99B), 0);
  p.Fill({40, h * 0.35f + 40, w - 80.0f, h * 0.3f}, Color::Hex(0x9FD3F5), 16);
  p.Text("Room", {0, h * 0.1f, static_cast<float>(w), 40}, Color::Hex(0x4A3428), 28, true);
}

}  // namespace

// Pictures of the interstitial card and a top banner strip, drawn from their parts, under
// build/screenshots/; the card's parts lie inside the screen and its buttons inside the card.
TEST_F(AdsTest, ScreenshotsOfThePlaceholders) {
  const int w = 480, hgt = 800;
  h.platform().SetScreen({w, hgt});
  auto ad = LoadNow<InterstitialAd>("standin-interstitial");
  ads.SetWatchSeconds(5, 10);
  ad->Show();
  h.Step();
  GameObject* card = GameObject::Find("Advertisement");
  // ASSERT stops the test here, because the pointer is dereferenced when the picture is drawn.
  ASSERT_NE(card, nullptr);
  Rect screen{0, 0, static_cast<float>(w), static_cast<float>(hgt)};
  Rect panel = GameObject::Find("Advertisement/Card")->GetComponent<AdPart>()->rect;
  for (const char* name : {"Title", "Name", "Countdown", "Close", "Watch"}) {
    Rect r = GameObject::Find(std::string("Advertisement/Card/") + name)->GetComponent<AdPart>()->rect;
    // Shared edges count as inside; the streamed name tells which part failed.
    EXPECT_TRUE(r.x >= panel.x && r.xMax() <= panel.xMax() && r.y >= panel.y && r.yMax() <= panel.yMax()) << name;
  }
  EXPECT_TRUE(panel.x >= screen.x && panel.xMax() <= screen.xMax());

  adstest::PartPainter interstitial(w, hgt, Color::Hex(0xFFF6E5));
  PaintRoom(interstitial, w, hgt);
  interstitial.Draw(*card);
  EXPECT_TRUE(PngFile::Write(ScreenshotDir() / "ad-interstitial.png", interstitial.image()));
  AdPlaceholder::Showing()->Close();
  h.Step(2);

  ads.ScriptLoad("standin-banner", {AdScript::Load::Ad, 0.0});
  auto banner =
      ads.CreateBanner("standin-banner", ads.AnchoredAdaptiveBannerSize(AdSize::FullWidth), BannerView::Position::Top);
  banner->Load({});
  h.Step(2);
  GameObject* strip = GameObject::Find("Banner Top");
  ASSERT_NE(strip, nullptr);
  adstest::PartPainter top(w, hgt, Color::Hex(0xFFF6E5));
  PaintRoom(top, w, hgt);
  top.Draw(*strip);
  EXPECT_TRUE(PngFile::Write(ScreenshotDir() / "ad-banner-top.png", top.image()));
}
