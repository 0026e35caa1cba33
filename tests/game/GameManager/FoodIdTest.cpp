#include <gtest/gtest.h>

#include "GameManager/FoodId.h"

// A FoodId is written "category_item" from 0, and names the sprite "food_<c+1>_<i+1>".
TEST(FoodId, TextAndSpriteName) {
  EXPECT_EQ((FoodId{0, 0}).ToString(), "0_0");
  EXPECT_EQ((FoodId{0, 0}).SpriteName(), "food_1_1");
  EXPECT_EQ((FoodId{7, 6}).ToString(), "7_6");
  EXPECT_EQ((FoodId{7, 6}).SpriteName(), "food_8_7");
  EXPECT_EQ(FoodId::Parse("2_3"), (FoodId{2, 3}));
  for (const char* bad : {"", "2", "2_", "_3", "a_b", "-1_0", "2_3+1", "2-3"})
    EXPECT_FALSE(FoodId::Parse(bad).has_value()) << bad;
}
