// The furniture shop in the rooms: browsing a kind with the room previewing each item, buying
// with the coins, placing a bought item, closing back to the saved look, the toy hidden while
// the shop is open, and the garden's shop that only shows names and prices.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UI/UIHUD.h"
#include "Util/ToyFrisbee.h"
#include "engine/core/Transform.h"
#include "tests/scenes/SceneShopFixture.h"

namespace sceneshoptest {
namespace {

IndoorPetStatus& Living() { return *IndoorPetStatus::instance; }

}  // namespace

// A sofa bought and put in place stays the living room's sofa after a restart; the bar walks
// from its price to use, and the mark follows the placed item.
TEST_F(SceneShopTest, ABoughtAndPlacedSofaIsThereAfterARestart) {
  StartIn("IndoorScene", 1000);
  EXPECT_EQ(ShownItems(Living().bigtag_1), "100") << "nothing saved: the first sofa";
  OpenKind("Indoor", 1);
  EXPECT_FALSE(UIHUD::is_on) << "the HUD gives way to the shop";
  EXPECT_EQ(NameTerm(), "SOFA_COZY");
  EXPECT_EQ(Text("Item/Name"), "Cozy Sofa");
  EXPECT_EQ(Bar(), "use, current");

  ASSERT_TRUE(Tap("Item/Right"));
  EXPECT_EQ(NameTerm(), "SOFA_CORNER");
  EXPECT_EQ(Text("Item/Name"), "Corner Sofa");
  EXPECT_EQ(Bar(), "price 300");
  EXPECT_EQ(ShownItems(Living().bigtag_1), "010") << "the room previews the item on view";

  ASSERT_TRUE(Tap("Item/Price/Buy"));
  EXPECT_EQ(Coins(), 700);
  EXPECT_EQ(Text("Top/Coins/LabelCoin"), "700");
  EXPECT_EQ(Bar(), "use");
  ASSERT_TRUE(Tap("Item/Sure/Use"));
  EXPECT_EQ(Bar(), "use, current");
  ASSERT_TRUE(Tap("Top/Close"));
  EXPECT_FALSE(UIPanelSceneshop::is_on);
  EXPECT_TRUE(UIHUD::is_on);
  EXPECT_EQ(ShownItems(Living().bigtag_1), "010");

  h().Restart();
  ASSERT_TRUE(content::StartAt("IndoorScene"));
  h().Step();
  h().Advance(0.7);
  EXPECT_EQ(ShownItems(Living().bigtag_1), "010");
  EXPECT_EQ(Coins(), 700);
  OpenKind("Indoor", 1);
  EXPECT_EQ(NameTerm(), "SOFA_CORNER") << "a kind opens on its placed item";
  EXPECT_EQ(Bar(), "use, current");
  ASSERT_TRUE(Tap("Item/Left"));
  EXPECT_EQ(Bar(), "use") << "the first sofa was owned from the start";
}

// Exactly the price buys, leaves 0 coins and switches the bar to use, with the purchase chime;
// one coin less changes nothing, keeps the price on the bar and plays no sound.
TEST_F(SceneShopTest, TheCoinsMustCoverThePrice) {
  const struct {
    int coins;
    int left;
    std::string bar;
    bool chime;
  } cases[] = {{300, 0, "use", true}, {299, 299, "price 300", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.coins);
    TearDown();
    SetUp();
    StartIn("IndoorScene", c.coins);
    OpenKind("Indoor", 1);
    ASSERT_TRUE(Tap("Item/Right"));
    ASSERT_EQ(Bar(), "price 300");
    Sound().Stop();
    ASSERT_TRUE(Tap("Item/Price/Buy"));
    EXPECT_EQ(Coins(), c.left);
    EXPECT_EQ(Text("Top/Coins/LabelCoin"), std::to_string(c.left));
    EXPECT_EQ(Bar(), c.bar);
    EXPECT_EQ(engine::Prefs::GetString("GameData_IndoorObjIsBuy", "").rfind("True,True", 0) == 0, c.chime);
    EXPECT_EQ(Sound().isPlaying(), c.chime);
    if (c.chime) {
      EXPECT_EQ(Sound().clip(), AudioManager::instance->buyClick);
    }
    EXPECT_EQ(NameTerm(), "SOFA_CORNER") << "buying keeps the item on view";
  }
}

// The arrows wrap within a kind: left from the first wall shows the last, right from it the first.
TEST_F(SceneShopTest, TheArrowsWrapWithinAKind) {
  StartIn("IndoorScene", 0);
  OpenKind("Indoor", 2);
  EXPECT_EQ(NameTerm(), "WALL_CREAM");
  ASSERT_TRUE(Tap("Item/Left"));
  EXPECT_EQ(NameTerm(), "WALL_STARRY");
  EXPECT_EQ(TextureOn(Living().bigtag_2, Living().big2_mesh), 6);
  ASSERT_TRUE(Tap("Item/Right"));
  EXPECT_EQ(NameTerm(), "WALL_CREAM");
  EXPECT_EQ(TextureOn(Living().bigtag_2, Living().big2_mesh), 0);
}

// Previewing items not bought, of an object kind and of a texture kind, and closing the shop
// shows the placed items again.
TEST_F(SceneShopTest, ClosingAfterAPreviewRestoresThePlacedItems) {
  engine::Prefs::SetString("GameData_IndoorObjRes", "2,0,1");
  engine::Prefs::SetString("GameData_IndoorObjIsBuy",
                           "True,False,True_True,False,False,False,False,False,False_"
                           "True,True,False,False,False");
  StartIn("IndoorScene", 0);
  EXPECT_EQ(ShownItems(Living().bigtag_1), "001");
  EXPECT_EQ(TextureOn(Living().bigtag_3, Living().big3_mesh), 1);
  OpenKind("Indoor", 1);
  EXPECT_EQ(NameTerm(), "SOFA_VELVET");
  ASSERT_TRUE(Tap("Item/Left"));
  EXPECT_EQ(ShownItems(Living().bigtag_1), "010");
  ASSERT_TRUE(Tap("Kinds/Indoor/3"));
  EXPECT_EQ(NameTerm(), "FLOOR_WALNUT");
  ASSERT_TRUE(Tap("Item/Right"));
  ASSERT_TRUE(Tap("Item/Right"));
  EXPECT_EQ(Bar(), "price 400");
  EXPECT_EQ(TextureOn(Living().bigtag_3, Living().big3_mesh), 3);
  ASSERT_TRUE(Tap("Top/Close"));
  EXPECT_EQ(ShownItems(Living().bigtag_1), "001");
  EXPECT_EQ(TextureOn(Living().bigtag_3, Living().big3_mesh), 1);
  EXPECT_FALSE(Shown("Item")) << "the bar comes back only through a kind";
}

// The toy ball is hidden while the shop is open and afterwards shown again only if it was
// shown when the shop opened.
TEST_F(SceneShopTest, TheToyBallComesBackAsItWas) {
  for (bool shown : {true, false}) {
    SCOPED_TRACE(shown ? "ball shown" : "ball not shown");
    TearDown();
    SetUp();
    StartIn("IndoorScene", 0);
    ASSERT_TRUE(Living()._tayball) << "the room's ball is found by its name";
    Living()._tayball->SetActive(shown);
    if (Living()._tayballshade) Living()._tayballshade->SetActive(shown);
    OpenShop();
    EXPECT_FALSE(Living()._tayball->activeSelf());
    ASSERT_TRUE(Tap("Top/Close"));
    EXPECT_EQ(Living()._tayball->activeSelf(), shown);
  }
}

// In the garden it is the frisbee the player throws (not the one the pet carries in its mouth):
// a frisbee in flight is put down as the shop opens, hidden while it is open, and back after.
TEST_F(SceneShopTest, TheGardensFrisbeeIsPutDownAndHiddenWhileTheShopIsOpen) {
  StartIn("OutDoorScene", 0);
  ToyFrisbee* toy = ToyFrisbee::instance.get();
  ASSERT_NE(toy, nullptr);
  OutdoorPetStatus& garden = *OutdoorPetStatus::instance.get();
  ASSERT_EQ(garden._frisbee.get(), toy->gameObject()) << "the room's frisbee is found by its name";
  ASSERT_TRUE(garden._frisbeeshade);
  toy->FrisbeeBeginFlay();
  ASSERT_FALSE(toy->GetCanDiao()) << "in flight";
  OpenShop();
  EXPECT_TRUE(toy->GetCanDiao()) << "the flight ended before the frisbee was hidden";
  EXPECT_FALSE(garden._frisbee->activeSelf());
  EXPECT_FALSE(garden._frisbeeshade->activeSelf());
  ASSERT_TRUE(Tap("Top/Close"));
  EXPECT_TRUE(garden._frisbee->activeSelf());
  EXPECT_TRUE(garden._frisbeeshade->activeSelf());
}

// The bathroom's names are the table's texts, shown as they stand; its items preview and buy
// like the others'.
TEST_F(SceneShopTest, TheBathroomShowsItsNamesAsWritten) {
  StartIn("BathRoomScene", 500);
  auto& bath = *BathroomPetStatus::instance;
  OpenKind("Bathroom", 4);
  EXPECT_EQ(Text("Item/Name"), "Bath Mat");
  EXPECT_EQ(NameTerm(), "");
  ASSERT_TRUE(Tap("Item/Right"));
  EXPECT_EQ(Text("Item/Name"), "Duck Mat");
  EXPECT_EQ(ShownItems(bath.bigtag_4), "010");
  ASSERT_TRUE(Tap("Item/Price/Buy"));
  EXPECT_EQ(Coins(), 350);
  ASSERT_TRUE(Tap("Kinds/Bathroom/2"));
  EXPECT_EQ(Text("Item/Name"), "Blue Tiles");
  ASSERT_TRUE(Tap("Top/Close"));
  EXPECT_EQ(ShownItems(bath.bigtag_4), "100") << "bought but not put in place";
}

// The garden's shop shows its five kinds of ten items with names and prices, previews nothing
// and buys nothing.
TEST_F(SceneShopTest, TheGardenShopOnlyShowsNamesAndPrices) {
  StartIn("OutDoorScene", 5000);
  const char* const keys[] = {"GameData_IndoorObjRes",  "GameData_IndoorObjIsBuy", "GameData_KitchObjRes",
                              "GameData_KitchObjIsBuy", "GameData_BedObjRes",      "GameData_BedObjIsBuy",
                              "GameData_BathObjRes",    "GameData_BathObjIsBuy"};
  std::vector<std::string> before;
  for (const char* key : keys) before.push_back(engine::Prefs::GetString(key, "unset"));
  OpenShop();
  EXPECT_TRUE(Shown("Kinds/Outdoor/5"));
  EXPECT_FALSE(Shown("Kinds/Indoor"));
  ASSERT_TRUE(Tap("Kinds/Outdoor/2"));
  EXPECT_EQ(Text("Item/Name"), "Daisies");
  EXPECT_EQ(Bar(), "price 0");
  ASSERT_TRUE(Tap("Item/Left"));
  EXPECT_EQ(Text("Item/Name"), "Rainbow Bed");
  EXPECT_EQ(Bar(), "price 650");
  Sound().Stop();
  ASSERT_TRUE(Tap("Item/Price/Buy"));
  EXPECT_EQ(Coins(), 5000);
  EXPECT_EQ(Bar(), "price 650");
  EXPECT_FALSE(Sound().isPlaying());
  UIPanelSceneshop::instance->SureCurrentResObj();
  ASSERT_TRUE(Tap("Top/Close"));
  EXPECT_EQ(Coins(), 5000);
  for (size_t i = 0; i < before.size(); ++i)
    EXPECT_EQ(engine::Prefs::GetString(keys[i], "unset"), before[i]) << keys[i];
  EXPECT_TRUE(UIHUD::is_on);
}

}  // namespace sceneshoptest
