// Fitting the interface and the cameras to the screen: the banner estimate, the view-angle
// table, the placements of interface containers, and the measured banner height that places
// every container again.

#include <gtest/gtest.h>

#include <memory>

#include "UI/UIPosition.h"
#include "UI/UISplash.h"
#include "Util/CameraAdjust.h"
#include "Util/PlayerPrefsKey.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "engine/ui/elements/Canvas.h"
#include "engine/ui/elements/RectTransform.h"
#include "game/Ads/AdsManagerFixture.h"
#include "game/GameFixture.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

namespace {

class ScreenFittingTest : public gametest::GameTest {
 protected:
  void Screen(int w, int h) { h_().platform().SetScreen({w, h}); }
  engine::testing::Harness& h_() { return h(); }
  // Builds a scene with `build`, and runs its first frame.
  void Run(const std::function<void()>& build) {
    engine::SceneRegistry::Register("Fitting", build);
    h().Load("Fitting");
    h().Step();
  }
};

}  // namespace

// The banner is 50 density-independent units on a screen more than 400 of them high and 30
// otherwise, in layout units of a screen 480 wide; a density reading of 0 or less counts as 160.
TEST_F(ScreenFittingTest, BannerEstimate) {
  struct Case {
    float w, h, dpi, expected;
  };
  const Case cases[] = {
      {1080, 1920, 480, 66.6667f},  // d = 3, 640 units high: 150 pixels
      {480, 800, 160, 50},
      {600, 600, 240, 36},          // d = 1.5, exactly 400 units high: 30 units, 45 pixels
      {600, 602, 240, 60},          // just above 400: 75 pixels
      {1080, 1920, 0, 22.2222f},    // counted as 160
      {1080, 1920, -5, 22.2222f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " at " << c.dpi);
    EXPECT_NEAR(UISplash::EstimateBannerHeight(c.w, c.h, c.dpi), c.expected, 1e-3);
  }
}

// The view widens by the ratio of the screen's aspect to the layout's, whichever is taller, up
// to maxFOV; an orthographic camera gets it as its size; a background scales by the aspects.
TEST_F(ScreenFittingTest, CameraAdjustTable) {
  struct Case {
    int w, h;
    bool ortho;
    float expected;
  };
  const Case cases[] = {
      {480, 800, false, 60}, {1080, 1920, false, 64}, {1536, 2048, false, 75},
      {800, 480, false, 100},  // 166.7 capped
      {1080, 1920, true, 64},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << (c.ortho ? " orthographic" : ""));
    Screen(c.w, c.h);
    Run([&c] {
      GameObject* cam = GameObject::Create("Cam");
      auto* camera = cam->AddComponent<engine::Camera>();
      camera->orthographic = c.ortho;
      auto* adjust = cam->AddComponent<CameraAdjust>();
      adjust->IsSetBg = true;
      adjust->BgTrans = GameObject::Create("Bg")->transform();
      adjust->BgScale = {2, 1, 3};
    });
    auto* camera = h().Find("Cam")->GetComponent<engine::Camera>();
    auto* adjust = h().Find("Cam")->GetComponent<CameraAdjust>();
    EXPECT_NEAR(adjust->currentFOV, c.expected, 1e-3);
    EXPECT_NEAR(c.ortho ? camera->orthographicSize : camera->fieldOfView, c.expected, 1e-3);
    EXPECT_NEAR(c.ortho ? camera->fieldOfView : camera->orthographicSize, c.ortho ? 60 : 5, 1e-6) << "the other stays";
    const float r = (static_cast<float>(c.h) / c.w) / (800.0f / 480.0f);
    EXPECT_EQ(h().Find("Bg")->transform()->localScale(), Vector3(2 * r, r, 3 * r));
  }
}

// A toolkit container sits at the top edge of a layout centred on the screen, lowered by the
// strip outside the safe area and, when it adapts to the banner, by the banner's height.
TEST_F(ScreenFittingTest, ToolkitPlacement) {
  struct Case {
    float safeHeight;
    bool banner;
    Vector3 offset;
    float expectedY;
  };
  // 1080 x 1920: the layout is 853.33 units high.
  const float hui = 1920.0f / (1080.0f / 480.0f);
  const Case cases[] = {
      {1920, false, {0, 0, 0}, hui / 2},                      // k = 0
      {1800, false, {0, 0, 0}, (hui - 2 * hui * 0.0625f) / 2},  // a notch of 120 pixels
      {1800, true, {0, 0, 0}, (hui - 2 * hui * 0.0625f) / 2 - 50},
      {1920, true, {12, -30, 4}, hui / 2 - 30 - 50},
      {2400, false, {0, 0, 0}, hui / 2},  // a safe area from a smaller window counts as none
  };
  Screen(1080, 1920);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "safe " << c.safeHeight << (c.banner ? " banner" : ""));
    PlayerPrefsKey::SafeArea = engine::Rect{0, 0, 1080, c.safeHeight};
    Run([&c] {
      GameObject* top = GameObject::Create("Top");
      auto* place = top->AddComponent<UIPosition>();
      place->ContainerToolkitUI = top->transform();
      place->IsBannerAdapt = c.banner;
      place->Offset = c.offset;
    });
    EXPECT_EQ(h().Find("Top")->transform()->localPosition(), Vector3(c.offset.x, c.expectedY, c.offset.z));
  }
}

// An engine-interface container is placed by its anchors: x by the horizontal ones, then the
// bottom edge, a stretched top offset, or the top edge; the banner is never applied to it.
TEST_F(ScreenFittingTest, EngineAnchorCases) {
  struct Case {
    Vector2 amin, amax;
    float x, y;          // the expected local position (when placed)
    bool stretchedTop;   // the top offset is set instead
  };
  const float hui = 800, k = 0.1f;  // 480 x 800, a safe area 720 high
  const float top = (hui - 2 * hui * k) / 2 + 20;
  const Case cases[] = {
      {{0, 1}, {0, 1}, 10 - 240, top, false},         // left edge, top
      {{0.5f, 1}, {0.5f, 1}, 10, top, false},          // centre
      {{0, 1}, {1, 1}, 10, top, false},                // stretched across
      {{1, 1}, {1, 1}, 10 + 240, top, false},          // right edge
      {{0.3f, 1}, {0.3f, 1}, 0, top, false},           // anything else: x = 0
      {{0, 0}, {0, 0}, 10 - 240, 20 - hui / 2, false}, // bottom edge
      {{0.5f, 0}, {0.5f, 1}, 0, 0, true},              // stretched up and down
  };
  Screen(480, 800);
  PlayerPrefsKey::SafeArea = engine::Rect{0, 0, 480, 720};
  PlayerPrefsKey::BannerHeight = 77;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "anchors " << c.amin.x << "," << c.amin.y << " " << c.amax.x << "," << c.amax.y);
    Run([&c] {
      GameObject* canvas = GameObject::Create("Canvas");
      canvas->AddComponent<engine::Canvas>();
      GameObject* go = GameObject::Create("Box", canvas->transform());
      auto* rect = go->AddComponent<RectTransform>();
      rect->SetAnchors(c.amin, c.amax);
      rect->SetSizeDelta({100, 40});
      rect->SetOffsetMax({7, rect->offsetMax().y});
      auto* place = go->AddComponent<UIPosition>();
      place->CurrentUIType = UIPosition::UIType::EngineUI;
      place->ContainerEngineUI = rect;
      place->IsBannerAdapt = true;
      place->Offset = {10, 20, 0};
    });
    auto* rect = h().Find("Canvas/Box")->GetComponent<RectTransform>();
    auto* place = h().Find("Canvas/Box")->GetComponent<UIPosition>();
    if (c.stretchedTop) {
      EXPECT_NEAR(rect->offsetMax().y, -(hui * k + 20), 1e-3);
      EXPECT_NEAR(rect->offsetMax().x, 7, 1e-3) << "the horizontal value stays";
      EXPECT_EQ(place->SetVec2, Vector2(7, -(hui * k + 20)));
    } else {
      EXPECT_EQ(rect->localPosition(), Vector3(c.x, c.y, 0));
      EXPECT_EQ(place->SetVec, Vector3(c.x, c.y, 0));
    }
  }
}

// A container whose type names a container that is not set places nothing.
TEST_F(ScreenFittingTest, UnsetContainerPlacesNothing) {
  Run([] {
    GameObject* go = GameObject::Create("Top");
    go->transform()->SetLocalPosition({1, 2, 3});
    auto* place = go->AddComponent<UIPosition>();
    place->ContainerEngineUI = go->AddComponent<RectTransform>();  // the wrong kind for ToolkitUI
  });
  EXPECT_EQ(h().Find("Top")->transform()->localPosition(), Vector3(1, 2, 3));
}

namespace {

class BannerLayoutTest : public adsgame::AdsManagerTest {};

}  // namespace

// The first top banner's height moves every UIPosition once and later banners not: each
// container, moved away by hand, is placed again by the first measured height only.
TEST_F(BannerLayoutTest, FirstTopBannerMovesEveryContainerOnce) {
  engine::SceneRegistry::Register("LayoutRoom", [] {
    content::MakeMobileAdsManager();
    for (bool banner : {true, false}) {
      GameObject* top = GameObject::Create(banner ? "Top" : "TopSafe");
      auto* place = top->AddComponent<UIPosition>();
      place->ContainerToolkitUI = top->transform();
      place->IsBannerAdapt = banner;
    }
  });
  h().platform().SetScreen({960, 1600});
  PlayerPrefsKey::SafeArea = engine::Rect{0, 0, 960, 1600};
  const float hui = 800;
  h().Load("LayoutRoom");
  h().Step(20);
  ASSERT_TRUE(PlayerPrefsKey::AlreadySetBanner);
  const float banner = PlayerPrefsKey::BannerHeight;
  EXPECT_NE(banner, 50);
  EXPECT_EQ(h().Find("Top")->transform()->localPosition(), Vector3(0, hui / 2 - banner, 0));
  EXPECT_EQ(h().Find("TopSafe")->transform()->localPosition(), Vector3(0, hui / 2, 0));

  // Moved by hand; another top banner loads and nothing is placed again.
  const Vector3 away{5, 5, 5};
  h().Find("Top")->transform()->SetLocalPosition(away);
  h().Find("TopSafe")->transform()->SetLocalPosition(away);
  M()->DestroyBanner();
  M()->ShowBannerAds(MobileAdsManager::UpperCenter);
  h().Step(6);
  EXPECT_EQ(h().Log().Count("HandleAdLoaded Top event received"), 2);
  EXPECT_EQ(h().Find("Top")->transform()->localPosition(), away);
  EXPECT_EQ(h().Find("TopSafe")->transform()->localPosition(), away);
}

// Before the first banner, the containers were placed with the estimate; the measured height
// then moves each of them exactly once, in the same frame as it arrives.
TEST_F(BannerLayoutTest, ContainersStartWithTheEstimate) {
  engine::SceneRegistry::Register("LayoutRoom", [] {
    GameObject* top = GameObject::Create("Top");
    auto* place = top->AddComponent<UIPosition>();
    place->ContainerToolkitUI = top->transform();
    place->IsBannerAdapt = true;
  });
  h().platform().SetScreen({960, 1600});
  PlayerPrefsKey::SafeArea = engine::Rect{0, 0, 960, 1600};
  PlayerPrefsKey::BannerHeight = 40;
  h().Load("LayoutRoom");
  h().Step();
  EXPECT_EQ(h().Find("Top")->transform()->localPosition(), Vector3(0, 400 - 40, 0));
  PlayerPrefsKey::UpdateBannerHeight(120);
  EXPECT_EQ(h().Find("Top")->transform()->localPosition(), Vector3(0, 400 - 60, 0));
}
