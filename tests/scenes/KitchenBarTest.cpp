// The kitchen's feeding bar on the real rooms: the carousel over the owned foods, eating with
// the two special foods, the flight to the bowl, the meal's end 2 s after the food lands, a meal
// cut short by a room change, and the bar switching itself off outside the kitchen.

#include <gtest/gtest.h>

#include <string>

#include "GameData/GameData.h"
#include "GameManager/GameSaveManager.h"
#include "Utilities/GamedataValue.h"
#include "KitchenBarFixture.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/widgets/UIToggle.h"

using engine::Prefs;
using kitchentest::KitchenBarTest;
using State = PetControl::PetState;
using S = SceneStatusController::EnumSceneStatus;

// The carousel shows the previous, current and next owned food; the sides wrap around the list
// only with three or more foods, and the arrows turn it with a wrap at either end.
TEST_F(KitchenBarTest, CarouselWrapsOnlyWithThreeOrMoreFoods) {
  struct Case {
    const char* foods;
    const char* shown;       // at the first food
    const char* afterRight;  // one turn to the right
    const char* afterLeft;   // then two turns to the left
  };
  const Case cases[] = {
      {"1_0+3", " | food_2_1 x3 | ", " | food_2_1 x3 | ", " | food_2_1 x3 | "},
      {"1_0+3,2_4+1", " | food_2_1 x3 | food_3_5 x1", "food_2_1 x3 | food_3_5 x1 | ",
       "food_2_1 x3 | food_3_5 x1 | "},
      {"1_0+3,2_4+1,7_6+2", "food_8_7 x2 | food_2_1 x3 | food_3_5 x1", "food_2_1 x3 | food_3_5 x1 | food_8_7 x2",
       "food_3_5 x1 | food_8_7 x2 | food_2_1 x3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.foods);
    Fresh();
    OpenKitchen(c.foods);
    EXPECT_FALSE(Shown("PanelFood/NoFood"));
    EXPECT_EQ(Carousel(), c.shown);
    ASSERT_TRUE(Tap("PanelFood/ButtonRight"));
    EXPECT_EQ(Carousel(), c.afterRight);
    ASSERT_TRUE(Tap("PanelFood/ButtonLeft"));
    ASSERT_TRUE(Tap("PanelFood/ButtonLeft"));
    EXPECT_EQ(Carousel(), c.afterLeft);
  }
}

// A turn slides the new pictures in from the neighbouring slot; the potions stand higher in
// their slots than the other foods.
TEST_F(KitchenBarTest, TurningSlidesThePicturesIn) {
  OpenKitchen("1_0+3,0_1+1,7_6+2");
  ASSERT_TRUE(Tap("PanelFood/ButtonRight"));
  engine::Transform* middle = Widget("PanelFood/Slot2/Picture")->transform();
  const float slotGap = Widget("PanelFood/Slot3")->transform()->localPosition().x;
  EXPECT_GT(middle->localPosition().x, slotGap / 2) << "the new middle food comes from the right";
  h().Advance(1);
  EXPECT_EQ(middle->localPosition(), engine::Vector3(0, 40, 0)) << "food_1_2 stands at 40";
  EXPECT_EQ(Widget("PanelFood/Slot1/Picture")->transform()->localPosition(), engine::Vector3(0, 25, 0));
}

// Feeding the pet: one portion leaves the saved list, the eat need rises by 100 × the food's add
// value with its experience, the pet eats while the food flies to the bowl, the bowl shows the
// food, and 2 s after the landing (not after the press) the pet is back in its close-up, the
// bowl empty and the carousel refreshed. Presses during the meal are ignored.
TEST_F(KitchenBarTest, MealEndsTwoSecondsAfterTheFoodLands) {
  OpenKitchen("1_0+2,2_4+1");
  const float exp = Prefs::GetFloat("GameData_current_exp", 0);
  ASSERT_TRUE(Tap("PanelFood/Slot2"));
  EXPECT_EQ(Foods(), "1_0+1,2_4+1");
  EXPECT_FLOAT_EQ(Need(1), 65);
  EXPECT_GT(Prefs::GetFloat("GameData_current_exp", 0), exp);
  EXPECT_EQ(Pet()->CurrentState, State::Eat);
  EXPECT_TRUE(h().Find("UI Root/KitchenBar/Flight/SnapFood")->activeSelf());
  EXPECT_FALSE(Needs()->pet_to_eat) << "the meal starts when the food lands";

  ASSERT_TRUE(h().RunUntil([&] { return Bowl()->activeSelf(); }, 3));
  EXPECT_FALSE(h().Find("UI Root/KitchenBar/Flight/SnapFood")->activeSelf());
  auto* renderer = Bowl()->GetComponent<engine::MeshRenderer>();
  ASSERT_NE(renderer->material()->mainTexture(), nullptr) << "the bowl shows the food's picture";
  EXPECT_TRUE(Needs()->pet_to_eat);
  h().Step();
  EXPECT_EQ(Needs()->_CurrentStatus, PetStatusController::EnumStatus::EAT);

  ASSERT_TRUE(Tap("PanelFood/Slot2"));
  EXPECT_EQ(Foods(), "1_0+1,2_4+1") << "a press during the meal eats nothing";
  h().Advance(1.9);
  EXPECT_EQ(Pet()->CurrentState, State::Eat);
  EXPECT_TRUE(Bar()->isEatFood());
  h().Advance(0.2);
  EXPECT_EQ(Pet()->CurrentState, State::Interactive);
  EXPECT_FALSE(Bowl()->activeSelf());
  EXPECT_FALSE(Needs()->pet_to_eat);
  EXPECT_FALSE(Bar()->isEatFood());
  EXPECT_EQ(Slot(2), "food_2_1 x1");
}

// Eating the last portion removes the food's entry; after the meal the carousel shows the food
// now at that place, and after the very last one the no-food note.
TEST_F(KitchenBarTest, LastPortionRemovesItsEntry) {
  OpenKitchen("0_2+1,1_0+2");
  EatMiddleAndLand();
  EXPECT_EQ(Foods(), "1_0+2");
  h().Advance(2.1);
  EXPECT_EQ(Carousel(), " | food_2_1 x2 | ");

  Fresh();
  OpenKitchen("1_0+1");
  EatMiddleAndLand();
  EXPECT_EQ(Foods(), "");
  h().Advance(2.1);
  EXPECT_TRUE(Shown("PanelFood/NoFood"));
  EXPECT_FALSE(Shown("PanelFood/Slot2"));
}

// With no food an eat press changes nothing and leaves the bar ready: once food is bought (the
// shop refreshes the open carousel as it closes), eating starts a meal.
TEST_F(KitchenBarTest, EatWithoutFoodLeavesTheBarReady) {
  Prefs::SetInt("GameData_current_level", 4);
  Prefs::SetInt("GameData_current_coin", 50);
  OpenKitchen("");
  EXPECT_TRUE(Shown("PanelFood/NoFood"));
  EXPECT_FALSE(Shown("PanelFood/Slot2"));
  ASSERT_TRUE(Tap("PanelFood/ButtonEat"));
  EXPECT_FALSE(Bar()->isEatFood());
  EXPECT_FLOAT_EQ(Need(1), 50);
  EXPECT_NE(Pet()->CurrentState, State::Eat);

  OpenShopCategory(3);
  BuyFood(3, 1);
  CloseFoodShop();
  EXPECT_EQ(Carousel(), " | food_3_1 x1 | ");
  EatMiddleAndLand();
  EXPECT_EQ(Pet()->CurrentState, State::Eat);
  EXPECT_TRUE(Needs()->pet_to_eat);
}

// An eat press keeps the hungry bubble off for the rest of the run, even with nothing to eat.
TEST_F(KitchenBarTest, AnEatPressKeepsTheHungryBubbleOff) {
  OpenKitchen("");
  ASSERT_FALSE(GamedataValue::eat_alerm_can_hide.get());
  ASSERT_TRUE(Tap("PanelFood/ButtonEat"));
  EXPECT_TRUE(GamedataValue::eat_alerm_can_hide.get());
  EXPECT_FALSE(Bar()->isEatFood());
}

// The special foods: "food_1_1" raises the eat need by its add value (earning its experience)
// and then empties it; "food_1_2" fills default, eat, sleep and happy and leaves pee alone.
TEST_F(KitchenBarTest, SpecialFoods) {
  OpenKitchen("0_0+1");
  const float exp = Prefs::GetFloat("GameData_current_exp", 0);
  ASSERT_TRUE(Tap("PanelFood/ButtonEat"));
  EXPECT_FLOAT_EQ(Need(1), 0);
  // Level 1 pays 10 experience per 100 points: the rise of 20 before the fall.
  EXPECT_FLOAT_EQ(Prefs::GetFloat("GameData_current_exp", 0), exp + 2);
  EXPECT_TRUE(h().Find("EffectHunger")->activeSelf());

  Fresh();
  OpenKitchen("0_1+1", 40);
  const float pee = Need(4);
  ASSERT_TRUE(Tap("PanelFood/ButtonEat"));
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(Need(i), 100) << kitchentest::kNeedKeys[i];
  EXPECT_FLOAT_EQ(Need(4), pee);
  EXPECT_TRUE(h().Find("EffectAllNeeds")->activeSelf());
}

// Leaving the kitchen during a meal: the kitchen's status does not stay "eating", and back in
// the kitchen the bar feeds again.
TEST_F(KitchenBarTest, MealInterruptedByARoomChange) {
  OpenKitchen("1_0+3");
  EatMiddleAndLand();
  ASSERT_TRUE(Needs()->pet_to_eat);
  SceneStatusController::GetSingleton()->ChangeScene(S::Scene_Indoor);
  h().Advance(1);
  ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "IndoorScene");
  EXPECT_FALSE(Needs()->pet_to_eat);
  EXPECT_NE(Needs()->_CurrentStatus, PetStatusController::EnumStatus::EAT);

  SceneStatusController::GetSingleton()->ChangeScene(S::Scene_Kitchen);
  h().Advance(1);
  ASSERT_TRUE(Tap("ToggleFood"));
  EXPECT_EQ(Carousel(), " | food_2_1 x2 | ");
  EatMiddleAndLand();
  EXPECT_TRUE(Needs()->pet_to_eat);
  h().Advance(2.1);
  EXPECT_EQ(Pet()->CurrentState, State::Interactive);
  EXPECT_EQ(Foods(), "1_0+1");
}

// Outside the kitchen the bar is on screen for no room: half a second after the start it
// switches its own object off and later shows change nothing.
TEST_F(KitchenBarTest, OutsideTheKitchenTheBarSwitchesItselfOff) {
  for (int id : {1, 3, 4, 5}) {
    SCOPED_TRACE(RoomScene(id));
    Fresh();
    for (const char* key : kitchentest::kNeedKeys) Prefs::SetFloat(key, 50);
    ASSERT_TRUE(content::StartAt(RoomScene(id)));
    h().Step();
    h().Advance(0.4);
    engine::GameObject* holder = h().Find("UI Root/KitchenBar");
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(holder->activeSelf());
    EXPECT_FALSE(Shown("ToggleFood"));
    h().Advance(0.2);
    EXPECT_FALSE(holder->activeSelf());
    PanelSceneKitchen::Show();
    EXPECT_FALSE(holder->activeSelf());
    EXPECT_FALSE(PanelSceneKitchen::is_on);
  }
}

// In the kitchen the panels hide and show the bar; a meal under way goes on while it is hidden.
TEST_F(KitchenBarTest, HidingTheBarKeepsTheMealGoing) {
  OpenKitchen("1_0+3");
  EXPECT_TRUE(PanelSceneKitchen::is_on);
  ASSERT_TRUE(Tap("PanelFood/ButtonEat"));
  PanelSceneKitchen::Hide();
  EXPECT_FALSE(PanelSceneKitchen::is_on);
  EXPECT_FALSE(Shown("ToggleFood"));
  ASSERT_TRUE(h().RunUntil([&] { return Bowl()->activeSelf(); }, 3));
  h().Advance(2.1);
  EXPECT_EQ(Pet()->CurrentState, State::Interactive);
  PanelSceneKitchen::Show();
  EXPECT_TRUE(PanelSceneKitchen::is_on);
  EXPECT_TRUE(Shown("PanelFood/Slot2")) << "the carousel stays as it was left";
  EXPECT_TRUE(Widget("ToggleFood")->GetComponent<engine::UIToggle>()->value());
}

// Food bought while the carousel is closed shows when it opens (the shop's refresh reaches only
// an open carousel).
TEST_F(KitchenBarTest, FoodBoughtWhileClosedShowsWhenOpened) {
  Prefs::SetInt("GameData_current_level", 4);
  Prefs::SetInt("GameData_current_coin", 50);
  StartIn(2, "1_0+1");
  OpenShopCategory(3);
  BuyFood(3, 1);
  CloseFoodShop();
  ASSERT_TRUE(Tap("ToggleFood"));
  EXPECT_EQ(Carousel(), " | food_2_1 x1 | food_3_1 x1");
}

// The toggle opens and closes the carousel and shows which it did.
TEST_F(KitchenBarTest, ToggleOpensAndClosesTheCarousel) {
  StartIn(2, "1_0+3");
  EXPECT_FALSE(Shown("PanelFood"));
  auto* badge = Widget("ToggleFood/State")->GetComponent<engine::UISprite>();
  const std::string closedLook = badge->spriteName();
  ASSERT_TRUE(Tap("ToggleFood"));
  EXPECT_TRUE(Shown("PanelFood"));
  EXPECT_NE(badge->spriteName(), closedLook);
  EXPECT_TRUE(Widget("ToggleFood")->GetComponent<engine::UIToggle>()->value());
  ASSERT_TRUE(Tap("ToggleFood"));
  EXPECT_FALSE(Shown("PanelFood"));
  EXPECT_EQ(badge->spriteName(), closedLook);
  EXPECT_FALSE(Widget("ToggleFood")->GetComponent<engine::UIToggle>()->value());
}

// The road of the game: buy a food in the shop (refused below its unlock level and without the
// coins, nothing changing), feed it in the kitchen (one portion taken, the eat need raised by
// 100 × its add value and capped, experience gained and a level-up with its reward), the pet
// eating and back in its close-up 2 s after the food lands; a restart keeps the coins, the
// owned foods and the needs.
TEST_F(KitchenBarTest, BuyFeedLevelUpAndRestart) {
  // Level 2 pays 12 experience per 100 points and levels up at 35.
  Prefs::SetInt("GameData_current_level", 2);
  Prefs::SetFloat("GameData_current_exp", 34);
  Prefs::SetInt("GameData_current_coin", 9);
  StartIn(2, "", 50, 90);

  // The apple (4 coins, level 2) twice; the banana needs level 3; the third apple the coins.
  ASSERT_TRUE(Tap("ToggleFood"));
  EXPECT_TRUE(Shown("PanelFood/NoFood"));
  OpenShopCategory(2);
  BuyFood(2, 2);
  EXPECT_EQ(Foods(), "");
  EXPECT_EQ(Prefs::GetInt("GameData_current_coin", -1), 9);
  BuyFood(2, 1);
  BuyFood(2, 1);
  BuyFood(2, 1);
  EXPECT_EQ(Foods(), "1_0+2");
  EXPECT_EQ(Prefs::GetInt("GameData_current_coin", -1), 1);
  CloseFoodShop();

  EXPECT_EQ(Carousel(), " | food_2_1 x2 | ") << "the shop's closing refreshed the open carousel";
  EatMiddleAndLand();
  EXPECT_EQ(Foods(), "1_0+1");
  EXPECT_FLOAT_EQ(Need(1), 100) << "90 + 15, capped";
  // The 10 points that the cap let through are worth 1.2: 35.2 passes 35, level 3 pays 70.
  EXPECT_EQ(Prefs::GetInt("GameData_current_level", -1), 3);
  EXPECT_NEAR(Prefs::GetFloat("GameData_current_exp", -1), 0.2f, 1e-4f);
  EXPECT_EQ(Prefs::GetInt("GameData_current_coin", -1), 71);
  EXPECT_EQ(Pet()->CurrentState, State::Eat);
  h().Advance(1.9);
  EXPECT_EQ(Pet()->CurrentState, State::Eat);
  h().Advance(0.2);
  EXPECT_EQ(Pet()->CurrentState, State::Interactive);
  EXPECT_EQ(Carousel(), " | food_2_1 x1 | ");

  h().Restart();
  ASSERT_TRUE(content::StartAt("KitchenScene"));
  h().Step();
  h().Advance(0.7);
  EXPECT_EQ(Prefs::GetInt("GameData_current_coin", -1), 71);
  EXPECT_EQ(Prefs::GetInt("GameData_current_level", -1), 3);
  EXPECT_EQ(Foods(), "1_0+1");
  EXPECT_GT(Need(1), 99);
  ASSERT_TRUE(Tap("ToggleFood"));
  EXPECT_EQ(Carousel(), " | food_2_1 x1 | ");
}

// With the carousel open and a meal under way the bar leaves every HUD button within reach.
TEST_F(KitchenBarTest, BarLeavesTheHudButtonsFree) {
  OpenKitchen("1_0+3,2_4+1,7_6+2");
  ASSERT_TRUE(Tap("PanelFood/ButtonEat"));
  h().Advance(0.3);
  for (const char* button : {"DownButtons/1", "DownButtons/2", "DownButtons/3", "DownButtons/4", "DownButtons/5",
                             "DownButtons/ButtonShop", "DownButtons/ButtonPlayer", "DownButtons/ButtonGames",
                             "ButtonMore", "ButtonMic"}) {
    EXPECT_TRUE(engine::testing::IsWidgetTappable(h(), std::string("UI Root/HUD/Root/") + button)) << button;
  }
}

// A saved entry with a leading zero shows in the carousel and eating it takes a portion, so the
// eat need never rises for nothing.
TEST_F(KitchenBarTest, AnEntryWithALeadingZeroIsEatenLikeAnyOther) {
  OpenKitchen("01_0+2");
  ASSERT_TRUE(Tap("PanelFood/Slot2"));
  EXPECT_EQ(Foods(), "1_0+1");
  EXPECT_FLOAT_EQ(Need(1), 65);
}
