#include "AdsFixture.h"
#include "engine/core/SceneManager.h"
#include "engine/device/DeviceSystem.h"
#include "engine/device/ScriptedScreen.h"
#include "engine/platform/headless/HeadlessPlatform.h"

using namespace engine;
using adstest::AdsTest;

namespace {
AdPart* Strip(const char* name) {
  GameObject* go = GameObject::Find(name);
  return go ? go->GetComponent<AdPart>() : nullptr;
}
}  // namespace

// The anchored adaptive size follows the screen's width in density-independent units, and the
// height in pixels follows the density.
TEST_F(AdsTest, AdaptiveBannerSize) {
  auto& screen = DeviceSystem::Get().Install(std::make_unique<ScriptedScreen>());
  struct Case {
    int w, h;
    float dpi;
    int unitsHigh;
    float pixelsHigh;
  } cases[] = {{480, 800, 160, 75, 75}, {1080, 1920, 480, 56, 168}, {320, 480, 0, 50, 50}, {2048, 1536, 320, 90, 180}};
  for (auto& c : cases) {
    h.platform().SetScreen({c.w, c.h});
    screen.SetDpiReading(c.dpi);
    AdSize size = ads.AnchoredAdaptiveBannerSize(AdSize::FullWidth);
    EXPECT_EQ(size.width, AdSize::FullWidth);
    EXPECT_EQ(size.height, c.unitsHigh) << c.w << "x" << c.h;
    auto banner = ads.CreateBanner("b", size, BannerView::Position::Top);
    EXPECT_FLOAT_EQ(banner->GetHeightInPixels(), c.pixelsHigh);
    banner->Destroy();
  }
}

// A loaded top banner shows as a strip of its reported height at the top edge; hiding removes
// the strip, showing brings it back, destroying ends it; the strip survives a scene load.
TEST_F(AdsTest, TopBannerStrip) {
  SceneRegistry::Register("Room", [] { GameObject::Create("Floor"); });
  SceneRegistry::Register("Other", [] { GameObject::Create("Wall"); });
  h.Load("Room");
  h.platform().SetScreen({480, 800});
  ads.ScriptLoad("banner", {AdScript::Load::Ad, 0.2});
  auto banner = ads.CreateBanner("banner", ads.AnchoredAdaptiveBannerSize(AdSize::FullWidth), BannerView::Position::Top);
  int loaded = 0;
  banner->onLoaded = [&] { ++loaded; };
  banner->Hide();
  banner->Load({});
  h.Advance(0.3);
  EXPECT_EQ(loaded, 1);
  EXPECT_TRUE(ads.VisibleBanners().empty());
  EXPECT_EQ(Strip("Banner Top"), nullptr);

  banner->Show();
  h.Step();
  ASSERT_EQ(ads.VisibleBanners(), std::vector<BannerView::Position>{BannerView::Position::Top});
  AdPart* strip = Strip("Banner Top");
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->rect, (Rect{0, 800 - 75, 480, 75}));
  EXPECT_EQ(strip->role, AdPart::Role::Strip);

  h.Load("Other");
  EXPECT_NE(Strip("Banner Top"), nullptr);

  banner->Hide();
  h.Step();
  EXPECT_EQ(Strip("Banner Top"), nullptr);
  banner->Show();
  h.Step();
  EXPECT_NE(Strip("Banner Top"), nullptr);
  banner->Destroy();
  h.Step();
  EXPECT_EQ(Strip("Banner Top"), nullptr);
  EXPECT_TRUE(ads.VisibleBanners().empty());
}

// A failed banner load reports its error's message on a later frame and shows nothing; a
// bottom banner sits at the bottom edge.
TEST_F(AdsTest, BannerLoadFailureAndBottomBanner) {
  h.platform().SetScreen({480, 800});
  ads.ScriptLoad("banner", {AdScript::Load::Error, 0.0, "Banner no fill"});
  auto top = ads.CreateBanner("banner", ads.AnchoredAdaptiveBannerSize(AdSize::FullWidth), BannerView::Position::Top);
  std::string failure;
  top->onLoadFailed = [&](const AdError& e) { failure = e.GetMessage(); };
  top->Load({});
  EXPECT_TRUE(failure.empty());
  h.Step(2);
  EXPECT_EQ(failure, "Banner no fill");
  EXPECT_TRUE(ads.VisibleBanners().empty());

  ads.ScriptLoad("banner", {AdScript::Load::Ad, 0.0});
  auto bottom =
      ads.CreateBanner("banner", ads.AnchoredAdaptiveBannerSize(AdSize::FullWidth), BannerView::Position::Bottom);
  bottom->Load({});
  h.Step(2);
  AdPart* strip = Strip("Banner Bottom");
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->rect, (Rect{0, 0, 480, 75}));
}
