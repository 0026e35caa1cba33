#include <algorithm>

#include "AdsFixture.h"
#include "engine/ads/AdPartDrawer.h"
#include "engine/core/World.h"
#include "engine/platform/headless/HeadlessPlatform.h"

using namespace engine;
using adstest::AdsTest;

namespace {

// Where a colour is first used among the list's vertices (their order is the drawing order).
long FirstWith(const UiDrawList& list, Color c) {
  const auto& v = list.vertices();
  auto it = std::find_if(v.begin(), v.end(), [c](const UiVertex& u) { return u.color == c; });
  return it == v.end() ? -1 : it - v.begin();
}

}  // namespace

// The drawer covers every part in screen pixels, banner strips under the card, the card's backdrop
// under its panel and buttons; a closed card leaves only the strip.
TEST_F(AdsTest, DrawerListsStripsThenCardsInScreenPixels) {
  h.platform().SetScreen({480, 800});
  ads.ScriptLoad("strip-unit", {AdScript::Load::Ad, 0.0});
  auto banner =
      ads.CreateBanner("strip-unit", ads.AnchoredAdaptiveBannerSize(AdSize::FullWidth), BannerView::Position::Top);
  banner->Load({});
  h.Step(2);
  auto ad = LoadNow<InterstitialAd>("card-unit");
  ad->Show();
  h.Step();
  AdPart* strip = GameObject::Find("Banner Top")->GetComponent<AdPart>();
  AdPart* backdrop = GameObject::Find("Advertisement")->GetComponent<AdPart>();
  AdPart* panel = GameObject::Find("Advertisement/Card")->GetComponent<AdPart>();
  AdPart* close = GameObject::Find("Advertisement/Card/Close")->GetComponent<AdPart>();
  ASSERT_TRUE(strip && backdrop && panel && close);

  // The stand-ins made the drawer when they laid their parts out.
  const UiDrawList& list = World::Get().GetSystem<AdPartDrawer>().Build({480, 800});
  EXPECT_EQ(list.size(), Vector2(480, 800));
  long s = FirstWith(list, strip->fill), b = FirstWith(list, backdrop->fill), p = FirstWith(list, panel->fill),
       c = FirstWith(list, close->fill);
  ASSERT_GE(s, 0);
  EXPECT_LT(s, b);
  EXPECT_LT(b, p);
  EXPECT_LT(p, c);
  EXPECT_GE(FirstWith(list, close->textColor), 0) << "the buttons' text";
  // The panel's vertices span its rectangle, y up from the bottom-left.
  Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
  for (const UiVertex& v : list.vertices())
    if (v.color == panel->fill) {
      lo = glm::min(lo, v.position);
      hi = glm::max(hi, v.position);
    }
  EXPECT_NEAR(lo.x, panel->rect.x, 0.01f);
  EXPECT_NEAR(lo.y, panel->rect.y, 0.01f);
  EXPECT_NEAR(hi.x, panel->rect.xMax(), 0.01f);
  EXPECT_NEAR(hi.y, panel->rect.yMax(), 0.01f);

  // The card's parts go with it: keep the colours to look for, not the parts.
  const Color stripFill = strip->fill, panelFill = panel->fill;
  AdPlaceholder::Showing()->Close();
  h.Step(2);
  const UiDrawList& after = World::Get().GetSystem<AdPartDrawer>().Build({480, 800});
  EXPECT_GE(FirstWith(after, stripFill), 0);
  EXPECT_EQ(FirstWith(after, panelFill), -1);
}
