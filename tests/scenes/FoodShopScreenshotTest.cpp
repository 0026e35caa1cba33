// Pictures of the open food shop over the living room's HUD, drawn from the interface's draw list
// on the CPU over the room's backdrop colour, kept under build/screenshots/: the category list,
// a page with locked and unlocked items, and the potions just after a purchase.

#include <gtest/gtest.h>

#include <filesystem>
#include <stb_image_write.h>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/SoftRaster.h"
#include "engine/ui/UiSystem.h"
#include "tests/scenes/FoodShopFixture.h"

namespace foodshoptest {
namespace {

class FoodShopScreenshotTest : public FoodShopTest {
 protected:
  void Keep(const std::string& name) {
    const engine::UiDrawList& list = h().world().GetSystem<engine::UiSystem>().BuildDrawList();
    ASSERT_FALSE(list.empty());
    engine::UiImage img(480, 800, engine::Color::Hex(0xE9D8BE));
    uitest::Rasterize(list, img);
    const std::filesystem::path dir = std::filesystem::path(PETHOME_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    const std::string file = (dir / (name + ".png")).string();
    EXPECT_NE(stbi_write_png(file.c_str(), img.width(), img.height(), 4, img.pixels().data(), img.width() * 4), 0);
  }
};

}  // namespace

TEST_F(FoodShopScreenshotTest, OpenShop) {
  StartIn("IndoorScene", 5, 1250);
  OpenShop();
  h().Advance(0.5);
  Keep("foodshop_categories");
  ASSERT_TRUE(Tap("Categories/2"));
  h().Advance(0.5);
  Keep("foodshop_desserts");
  ASSERT_TRUE(Tap("Items/Left"));
  h().Advance(0.5);
  ASSERT_TRUE(Tap(Item(1, 2)));
  h().Advance(0.2);
  Keep("foodshop_potions_buying");
}

}  // namespace foodshoptest
