// The food shop in the rooms: the level and coin tests of a purchase, the owned-food list it
// saves, the pages and their arrows, the bonus labels, the flying copies and closing.

#include <gtest/gtest.h>

#include <string>

#include "GameManager/GameSaveManager.h"
#include "UI/PanelSceneKitchen.h"
#include "UI/UIHUD.h"
#include "engine/core/Transform.h"
#include "engine/ui/widgets/UIButton.h"
#include "tests/scenes/FoodShopFixture.h"

namespace foodshoptest {
namespace {

// Desserts 4 and 5 unlock at levels 5 and 6 (prices 7 and 8); desserts 1 costs 4 from level 2.
constexpr int kDesserts = 2;

// At level 5 an item of unlock level 5 shows unlocked and is bought; one of level 6 shows its
// lock with "6", greyed, and a tap on it changes nothing.
TEST_F(FoodShopTest, TheLevelUnlocksItems) {
  StartIn("IndoorScene", 5, 100);
  OpenCategory(kDesserts);

  EXPECT_FALSE(Shown(Item(kDesserts, 4) + "/Lock"));
  EXPECT_EQ(Widget(Item(kDesserts, 4))->GetComponent<engine::UISprite>()->atlas()->name(), content::kFoodAtlas);
  ASSERT_TRUE(Shown(Item(kDesserts, 5) + "/Lock"));
  EXPECT_EQ(Text(Item(kDesserts, 5) + "/Lock/Label"), "6");
  EXPECT_EQ(Widget(Item(kDesserts, 5))->GetComponent<engine::UISprite>()->atlas()->name(),
            content::kFoodLockedAtlas);
  EXPECT_EQ(Widget(Item(kDesserts, 5))->GetComponent<engine::UISprite>()->spriteName(), "food_2_5");

  ASSERT_TRUE(Tap(Item(kDesserts, 5)));
  h().Advance(0.5);
  EXPECT_EQ(Coins(), 100);
  EXPECT_EQ(Foods(), "");
  EXPECT_EQ(Shop().FlyingCopies(), 0);

  ASSERT_TRUE(Tap(Item(kDesserts, 4)));
  EXPECT_EQ(Coins(), 93);
  EXPECT_EQ(Foods(), "1_3+1");
  EXPECT_EQ(Shop().FlyingCopies(), 1);
}

// A level reached while the shop is closed shows at the next opening.
TEST_F(FoodShopTest, LocksFollowTheLevelAtEachOpening) {
  StartIn("IndoorScene", 5, 100);
  OpenCategory(kDesserts);
  ASSERT_TRUE(Shown(Item(kDesserts, 5) + "/Lock"));
  UIPanelfoodshop::Hide();
  engine::Prefs::SetInt("GameData_current_level", 6);
  OpenCategory(kDesserts);
  EXPECT_FALSE(Shown(Item(kDesserts, 5) + "/Lock"));
  EXPECT_EQ(Widget(Item(kDesserts, 5))->GetComponent<engine::UISprite>()->atlas()->name(), content::kFoodAtlas);
}

// Exactly the price buys and leaves 0 coins, told to the HUD and the shop; one coin less refuses
// and nothing changes.
TEST_F(FoodShopTest, TheCoinsMustCoverThePrice) {
  struct Case {
    int coins;
    int left;
    std::string foods;
  } cases[] = {{4, 0, "1_0+1"}, {3, 3, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coins);
    TearDown();
    SetUp();
    StartIn("IndoorScene", 2, c.coins);
    OpenCategory(kDesserts);
    EXPECT_EQ(Text("Coins/LabelCoin"), std::to_string(c.coins));
    ASSERT_TRUE(Tap(Item(kDesserts, 1)));
    h().Advance(0.5);
    EXPECT_EQ(Coins(), c.left);
    EXPECT_EQ(Foods(), c.foods);
    EXPECT_EQ(Text("Coins/LabelCoin"), std::to_string(c.left));
    EXPECT_EQ(UIHUD::instance->current_coin->text(), std::to_string(c.left));
    EXPECT_EQ(Shop().FlyingCopies(), c.foods.empty() ? 0 : 1);
  }
}

// Buying the same food twice gives one entry of count 2; a restart keeps it and the coins, and
// the shop's coin label shows the kept coins at the room's start.
TEST_F(FoodShopTest, TwoPurchasesMakeOneEntryKeptOverARestart) {
  StartIn("IndoorScene", 1, 100);
  OpenCategory(1);
  ASSERT_TRUE(Tap(Item(1, 2)));
  ASSERT_TRUE(Tap(Item(1, 2)));
  EXPECT_EQ(Foods(), "0_1+2");
  EXPECT_EQ(Coins(), 84);

  h().Restart();
  h().Load("IndoorScene");
  h().Advance(0.7);
  EXPECT_EQ(Coins(), 84);
  EXPECT_EQ(Foods(), "0_1+2");
  EXPECT_EQ(GameSaveManager::Instance()->GetCurrentFood(), std::vector<std::string>{"0_1+2"});
  EXPECT_EQ(Text("Coins/LabelCoin"), "84");
}

// The arrows wrap: left from "POTIONS" shows "SPECIALS", right from "SPECIALS" shows "POTIONS",
// and on a wrap the old page is gone at once.
TEST_F(FoodShopTest, TheArrowsWrapAround) {
  StartIn("IndoorScene", 1, 100);
  OpenCategory(1);
  EXPECT_EQ(TitleTerm(), "POTIONS");
  EXPECT_EQ(Text("Items/Title"), "Potions");
  EXPECT_EQ(ActivePages(), "1");

  ASSERT_TRUE(Tap("Items/Left"));
  EXPECT_EQ(Shop().CurrentTag(), 8);
  EXPECT_EQ(TitleTerm(), "SPECIALS");
  EXPECT_EQ(Text("Items/Title"), "Specials");
  EXPECT_EQ(ActivePages(), "8");
  h().Advance(0.5);
  EXPECT_EQ(Widget(Page(8))->transform()->localPosition(), engine::Vector3(0, 0, 0));

  ASSERT_TRUE(Tap("Items/Right"));
  EXPECT_EQ(Shop().CurrentTag(), 1);
  EXPECT_EQ(TitleTerm(), "POTIONS");
  EXPECT_EQ(ActivePages(), "1");
}

// Without a wrap the old page slides out and goes once its slide is over; the new one slides in.
TEST_F(FoodShopTest, ThePagesSlide) {
  StartIn("IndoorScene", 1, 100);
  OpenCategory(3);
  ASSERT_TRUE(Tap("Items/Right"));
  EXPECT_EQ(TitleTerm(), "CAKES");
  EXPECT_EQ(ActivePages(), "3 4");
  h().Advance(0.2);
  EXPECT_LT(Widget(Page(3))->transform()->localPosition().x, -100);
  EXPECT_GT(Widget(Page(4))->transform()->localPosition().x, 100);
  h().Advance(0.3);
  EXPECT_EQ(ActivePages(), "4");
  EXPECT_EQ(Widget(Page(4))->transform()->localPosition(), engine::Vector3(0, 0, 0));
  // Two quick taps: only the last page stays once the slides are over.
  ASSERT_TRUE(Tap("Items/Left"));
  ASSERT_TRUE(Tap("Items/Left"));
  h().Advance(0.5);
  EXPECT_EQ(TitleTerm(), "DESSERTS");
  EXPECT_EQ(ActivePages(), "2");
}

// Paging back to the potions within the slide keeps the page: its pending close is cancelled,
// and the potions' page stands in its place inside its sliding frame.
TEST_F(FoodShopTest, APageShownAgainStays) {
  StartIn("IndoorScene", 1, 100);
  OpenCategory(1);
  ASSERT_TRUE(Tap("Items/Right"));
  h().Advance(0.1);
  ASSERT_TRUE(Tap("Items/Left"));
  h().Advance(0.6);
  EXPECT_EQ(ActivePages(), "1");
  EXPECT_EQ(Widget(Page(1))->transform()->localPosition(), engine::Vector3(0, 0, 0));
  EXPECT_EQ(Widget("Items/Potions")->transform()->localPosition(), engine::Vector3(0, 0, 0));
  EXPECT_TRUE(engine::testing::IsWidgetTappable(h(), kShop + Item(1, 1)));
}

// The bonus labels: the specials' on "SPECIALS", the usual ones on the others but "POTIONS",
// which keeps what the last page wrote.
TEST_F(FoodShopTest, TheBonusLabelsFollowThePage) {
  StartIn("IndoorScene", 1, 100);
  OpenShop();
  EXPECT_EQ(Bonus(), "+15% +25% +35% / 3 5 7");  // written at the first frame
  ASSERT_TRUE(Tap("Categories/8"));
  EXPECT_EQ(Bonus(), "+40% +50% +70% / 12 15 20");
  ASSERT_TRUE(Tap("Items/Right"));  // to the potions
  EXPECT_EQ(TitleTerm(), "POTIONS");
  EXPECT_EQ(Bonus(), "+40% +50% +70% / 12 15 20");
  for (int tag = 2; tag <= 7; ++tag) {
    SCOPED_TRACE(tag);
    ASSERT_TRUE(Tap("Items/Right"));
    EXPECT_EQ(Bonus(), "+15% +25% +35% / 3 5 7");
  }
}

// A bought item's copy flies from its button into the cart and takes no taps; a potion's copy
// is the template with the potion's picture.
TEST_F(FoodShopTest, ACopyFliesIntoTheCart) {
  StartIn("IndoorScene", 20, 500);
  OpenCategory(5);
  ASSERT_TRUE(Tap(Item(5, 3)));
  EXPECT_EQ(CopiesInScene(), 1);
  ASSERT_TRUE(Tap("Close"));  // back to the list, then the potions
  h().Advance(0.5);
  ASSERT_TRUE(Tap("Categories/1"));
  h().Advance(0.5);
  ASSERT_TRUE(Tap(Item(1, 3)));
  EXPECT_EQ(CopiesInScene(), 2);
  h().Advance(0.5);
  const engine::Vector3 cart = Widget("Cart")->transform()->localPosition();
  engine::Transform* root = h().Find("UI Root/FoodShop/Root")->transform();
  int landed = 0;
  for (int i = 0; i < root->childCount(); ++i) {
    engine::GameObject* copy = root->GetChild(i)->gameObject();
    if (!copy->activeSelf() || (copy->name != "3" && copy->name != "FoodClone")) continue;
    const engine::Vector3 at = copy->transform()->localPosition();
    EXPECT_NEAR(at.y, cart.y + 30, 0.01f);
    EXPECT_GE(at.x, cart.x - 60);
    EXPECT_LE(at.x, cart.x + 19);
    EXPECT_FALSE(copy->GetComponent<engine::UIButton>() && copy->GetComponent<engine::UIButton>()->enabled());
    if (copy->name == "FoodClone") {
      EXPECT_EQ(copy->GetComponent<engine::UISprite>()->spriteName(), "food_1_3");
    }
    ++landed;
  }
  EXPECT_EQ(landed, 2);
  const int coins = Coins();
  engine::testing::TapWidget(h(), "UI Root/FoodShop/Root/Cart");
  EXPECT_EQ(Coins(), coins);
}

// Back from a page shows the list again; the close cross on the list closes the shop, and the
// next opening starts on the list.
TEST_F(FoodShopTest, BackThenClose) {
  StartIn("IndoorScene", 1, 100);
  OpenCategory(4);
  EXPECT_FALSE(Shown("Categories"));
  ASSERT_TRUE(Tap("Close"));
  h().Advance(0.5);
  EXPECT_TRUE(Shown("Categories"));
  EXPECT_TRUE(UIPanelfoodshop::is_on);
  ASSERT_TRUE(Tap("Close"));
  EXPECT_FALSE(UIPanelfoodshop::is_on);
  EXPECT_FALSE(Shown(""));
  OpenShop();
  EXPECT_TRUE(Shown("Categories"));
  EXPECT_FALSE(Shown("Items"));
  EXPECT_EQ(Widget("Categories")->transform()->localPosition(), engine::Vector3(0, 0, 0));
}

// Back on the category list, the page left behind neither shows through the list nor takes its
// taps: nothing is bought from a page the player has left. Opening a category shows its page
// again.
TEST_F(FoodShopTest, TheListHidesThePageItLeft) {
  StartIn("IndoorScene", 20, 500);
  OpenCategory(4);
  ASSERT_TRUE(Tap("Close"));
  h().Advance(0.5);
  ASSERT_TRUE(Shown("Categories"));
  for (const std::string& w : {std::string("Items/Left"), std::string("Items/Right"), std::string("Items/Bonus"),
                              Item(4, 1), Item(4, 3), Item(4, 6), Item(4, 8)}) {
    EXPECT_FALSE(Shown(w)) << w;
    EXPECT_FALSE(engine::testing::IsWidgetTappable(h(), std::string(foodshoptest::kShop) + w)) << w;
  }
  EXPECT_EQ(Coins(), 500);
  ASSERT_TRUE(Tap("Categories/6"));
  h().Advance(0.5);
  EXPECT_EQ(ActivePages(), "6");
  EXPECT_TRUE(Shown(Item(6, 1)));
  ASSERT_TRUE(Tap(Item(6, 1)));
  EXPECT_LT(Coins(), 500);
}

// A press that names no food of the page (a stray button, a name that is no number) is ignored
// with a warning, and nothing is taken.
TEST_F(FoodShopTest, APressOutsideTheTableIsIgnored) {
  StartIn("IndoorScene", 50, 500);
  OpenCategory(1);
  for (const char* name : {"5", "0", "x"}) {
    SCOPED_TRACE(name);
    engine::GameObject* stray = engine::GameObject::Create(name, Widget(Page(1) + "/Food")->transform());
    Shop().PanelBuyFood(stray);
    EXPECT_EQ(Coins(), 500);
    EXPECT_EQ(Foods(), "");
    EXPECT_EQ(Shop().FlyingCopies(), 0);
  }
  EXPECT_EQ(h().Log().Count("[foodshop] no food"), 3);
}

// The more button closes the shop (and opens the earn-coins panel: see PlainPanelsTest).
TEST_F(FoodShopTest, MoreClosesTheShop) {
  StartIn("IndoorScene", 1, 100);
  OpenShop();
  ASSERT_TRUE(Tap("More"));
  EXPECT_FALSE(UIPanelfoodshop::is_on);
}

// Closing after three purchases leaves no copy behind, and the kitchen's open carousel shows the
// foods bought only once the shop has closed.
TEST_F(FoodShopTest, ClosingRemovesTheCopiesAndRefreshesTheKitchenBar) {
  StartIn("KitchenScene", 10, 200);
  ASSERT_TRUE(engine::testing::TapWidget(h(), "UI Root/KitchenBar/Root/ToggleFood"));
  ASSERT_TRUE(PanelSceneKitchen::instance->panelFoodVisible());
  ASSERT_TRUE(engine::testing::TapWidget(h(), "UI Root/KitchenBar/Root/ButtonFoodShop"));
  ASSERT_TRUE(UIPanelfoodshop::is_on);
  ASSERT_TRUE(Tap("Categories/3"));
  h().Advance(0.5);
  ASSERT_TRUE(Tap(Item(3, 1)));
  ASSERT_TRUE(Tap(Item(3, 2)));
  ASSERT_TRUE(Tap(Item(3, 1)));
  EXPECT_EQ(Foods(), "2_0+2,2_1+1");
  EXPECT_EQ(CopiesInScene(), 3);
  EXPECT_FALSE(h().Find("UI Root/KitchenBar/Root/PanelFood/Slot2/Picture")->activeInHierarchy());

  ASSERT_TRUE(Tap("Close"));  // back to the list
  h().Advance(0.5);
  ASSERT_TRUE(Tap("Close"));
  h().Step();
  EXPECT_EQ(CopiesInScene(), 0);
  EXPECT_EQ(Shop().FlyingCopies(), 0);
  engine::GameObject* middle = h().Find("UI Root/KitchenBar/Root/PanelFood/Slot2/Picture");
  ASSERT_TRUE(middle->activeInHierarchy());
  EXPECT_EQ(middle->GetComponent<engine::UISprite>()->spriteName(), "food_3_1");
}

}  // namespace
}  // namespace foodshoptest
