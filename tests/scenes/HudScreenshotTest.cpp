// Pictures of the HUD in every room, drawn from the interface's draw list on the CPU over the
// room's backdrop colour, kept under build/screenshots/ for looking at the layout.

#include <gtest/gtest.h>

#include <filesystem>
#include <stb_image_write.h>
#include <string>

#include "UI/UIHUD.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/SoftRaster.h"
#include "engine/ui/UiSystem.h"
#include "engine/core/World.h"
#include "game/GameFixture.h"

namespace {

class HudScreenshotTest : public gametest::GameTest {};

}  // namespace

// Every room's HUD draws, with the room's own buttons, and is kept as a picture.
TEST_F(HudScreenshotTest, EveryRoom) {
  struct Room {
    const char* scene;
    unsigned backdrop;
  } rooms[] = {{"IndoorScene", 0xE9D8BE}, {"KitchenScene", 0xCDEFE3}, {"OutDoorScene", 0x9ED9F5},
               {"BathRoomScene", 0xBFD9F2}, {"BedRoomScene", 0xD9CFEF}};
  for (const Room& r : rooms) {
    SCOPED_TRACE(r.scene);
    TearDown();
    SetUp();
    engine::Prefs::SetInt("GameData_current_coin", 1250);
    engine::Prefs::SetInt("GameData_current_level", 3);
    engine::Prefs::SetFloat("PetData_pet_data_default", 80);
    engine::Prefs::SetFloat("PetData_pet_data_eat", 25);
    engine::Prefs::SetFloat("PetData_pet_data_sleep", 55);
    engine::Prefs::SetFloat("PetData_pet_data_happy", 45);
    engine::Prefs::SetFloat("PetData_pet_data_pee", 90);
    h().Load(std::string("HudPreview_") + r.scene);
    h().Step(45);
    ASSERT_NE(UIHUD::instance.get(), nullptr);
    const engine::UiDrawList& list = h().world().GetSystem<engine::UiSystem>().BuildDrawList();
    ASSERT_FALSE(list.empty());
    engine::UiImage img(480, 800, engine::Color::Hex(r.backdrop));
    uitest::Rasterize(list, img);
    const std::filesystem::path dir = std::filesystem::path(PETHOME_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    const std::string file = (dir / (std::string("hud_") + r.scene + ".png")).string();
    EXPECT_NE(stbi_write_png(file.c_str(), img.width(), img.height(), 4, img.pixels().data(), img.width() * 4), 0);
  }
}
