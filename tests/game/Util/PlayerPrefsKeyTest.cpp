#include <gtest/gtest.h>

#include "Util/PlayerPrefsKey.h"
#include "engine/core/GameObject.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "game/GameFixture.h"

using engine::GameObject;

namespace {

class LayoutProbe : public engine::Behaviour {
 public:
  int moved = 0;
  float seen = 0;
  void Place() {
    ++moved;
    seen = PlayerPrefsKey::BannerHeight;
  }
};

class PlayerPrefsKeyTest : public gametest::GameTest {};

}  // namespace

// A process starts with the layout's defaults.
TEST_F(PlayerPrefsKeyTest, StartValues) {
  PlayerPrefsKey::BannerHeight = 12;
  PlayerPrefsKey::AlreadySetBanner = true;
  PlayerPrefsKey::SafeArea = engine::Rect{0, 10, 480, 700};
  h().Restart();
  EXPECT_EQ(PlayerPrefsKey::rewardedVideoZone.get(), "rewardedVideoZone");
  EXPECT_EQ(PlayerPrefsKey::SafeArea.get(), (engine::Rect{0, 0, 480, 800}));
  EXPECT_FLOAT_EQ(PlayerPrefsKey::BannerHeight, 50);
  EXPECT_FALSE(PlayerPrefsKey::AlreadySetBanner);
}

// A measured height becomes layout units of a screen 480 wide, marks the height as set and
// tells the layout once, after the new value is in; a height of 0 changes nothing.
TEST_F(PlayerPrefsKeyTest, UpdateBannerHeight) {
  auto* probe = GameObject::Create("Layout")->AddComponent<LayoutProbe>();
  PlayerPrefsKey::BannerHeightChanged.Add(probe, &LayoutProbe::Place);
  h().platform().SetScreen({1080, 1920});

  PlayerPrefsKey::UpdateBannerHeight(0);
  EXPECT_FALSE(PlayerPrefsKey::AlreadySetBanner);
  EXPECT_FLOAT_EQ(PlayerPrefsKey::BannerHeight, 50);
  EXPECT_EQ(probe->moved, 0);

  PlayerPrefsKey::UpdateBannerHeight(150);
  EXPECT_TRUE(PlayerPrefsKey::AlreadySetBanner);
  EXPECT_NEAR(PlayerPrefsKey::BannerHeight, 66.667f, 1e-3);
  EXPECT_EQ(probe->moved, 1);
  EXPECT_FLOAT_EQ(probe->seen, PlayerPrefsKey::BannerHeight);
}
