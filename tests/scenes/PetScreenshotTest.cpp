#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "PetRoomFixture.h"
#include "content/Content.h"
#include "content/scenes/RoomPet.h"
#include "content/scenes/RoomShells.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/SdlFixture.h"
#include "engine/storage/Prefs.h"

namespace {

std::filesystem::path ScreenshotDir() {
  std::filesystem::path dir = std::filesystem::path(PETHOME_BINARY_DIR) / "screenshots";
  std::filesystem::create_directories(dir);
  return dir;
}

// Pictures of each breed standing in the living room, the default dog dressed in its close-up
// and asleep, under build/screenshots/pet-*.png, rendered by the real renderer offscreen.
TEST(PetScreenshots, EveryBreedInTheLivingRoom) {
  rendertest::SdlEngine e(480, 800);
  if (!e.windowOk() || !e.graphicsOk()) GTEST_SKIP() << "no GL context here";
  content::Install();
  engine::SceneRegistry::Register("PetShots", [] {
    content::BuildIndoorScene();
    content::AddRoomPet(PetControl::SceneType::InDoor);
  });
  // The pet has been named and dragged: no naming panel or drag hint over the pictures.
  engine::Prefs::SetInt("GameData_Is_Load_Name", 1);
  engine::Prefs::SetInt("GuideDrag", 1);
  const char* breeds[] = {"Beige Skin", "Akita", "Corgi", "Terrier", "Retriever", "Husky", "Shepherd", "Doberman"};
  for (const char* breed : breeds) {
    engine::Prefs::SetString("PlayerSkinName", breed);
    e.Load("PetShots");
    e.Step(160);
    // Three quarters on, so that the body, the saddle and the tail show too.
    PetControl::Instance->transform()->SetEulerAngles({0, 215, 0});
    e.Step();
    const std::string name = std::string(breed) == "Beige Skin" ? "Dog" : breed;
    const auto file = ScreenshotDir() / ("pet-" + name + ".png");
    engine::ScreenCapture::CaptureScreenshot(file);
    e.Step();
    EXPECT_TRUE(std::filesystem::exists(file)) << file;
  }
  engine::Prefs::SetString("PlayerSkinName", "Beige Skin");
  engine::Prefs::SetString("PlayerHat", "Dress/Hat/Hat_2");
  engine::Prefs::SetString("PlayerGlasses", "Dress/Glasses/Glasses_1");
  e.Load("PetShots");
  e.Step(100);
  PetControl::Instance->Enter_Interactive();
  e.Step(60);
  const auto file = ScreenshotDir() / "pet-closeup-dressed.png";
  engine::ScreenCapture::CaptureScreenshot(file);
  e.Step();
  EXPECT_TRUE(std::filesystem::exists(file));

  PetControl::Instance->ChangeZZZVisible(true);
  e.Step(150);
  const auto asleep = ScreenshotDir() / "pet-asleep.png";
  engine::ScreenCapture::CaptureScreenshot(asleep);
  e.Step();
  EXPECT_TRUE(std::filesystem::exists(asleep));
}

}  // namespace
