// A picture of the piano with a chord held by three fingers, drawn from the GUI pass's draw list
// on the CPU, kept under build/screenshots/ for looking at the layout.

#include <gtest/gtest.h>

#include <stb_image_write.h>
#include <filesystem>
#include <string>

#include "PianoFixture.h"
#include "content/ui/InterfaceArt.h"
#include "engine/core/World.h"
#include "engine/gui/GuiSystem.h"
#include "engine/ui/SoftRaster.h"

namespace {

using namespace pianotest;

}  // namespace

// The keyboard shows the keys under the fingers pressed, the coins of the visit and the chosen
// instrument, and is kept as a picture.
TEST_F(PianoTest, ScreenshotWithAChord) {
  Open();
  TapGui(kInstrumentButtons[1]);
  ScrollTo(kWhite * 20);
  h().Advance(21);
  // C4, E4 and the black key F#4 beside G4.
  const Vector2 fingers[3] = {{kWhite * 3.5f, kLowerY}, {kWhite * 5.5f, kLowerY}, {kWhite * 7.0f, kUpperY}};
  for (int f = 0; f < 3; ++f) Press(fingers[f], f);
  h().Step();
  ASSERT_EQ(KeysDown(), (std::vector<int>{23, 25, 70}));
  engine::GuiSystem& gui = h().world().GetSystem<engine::GuiSystem>();
  gui.SetKeepDrawList(true);
  h().Step();
  ASSERT_FALSE(gui.drawList().empty());
  engine::UiImage img(750, 450, content::InterfaceArt::kChocolate);
  uitest::Rasterize(gui.drawList(), img);
  // A held white key is lit warm; the one beside it is ivory.
  const engine::Color held = img.GetPixel(static_cast<int>(kWhite * 3.5f), 420);
  const engine::Color free = img.GetPixel(static_cast<int>(kWhite * 4.5f), 420);
  EXPECT_GT(free.b - held.b, 0.15f);
  const std::filesystem::path dir = std::filesystem::path(PETHOME_BINARY_DIR) / "screenshots";
  std::filesystem::create_directories(dir);
  const std::string file = (dir / "piano_PianoScene.png").string();
  EXPECT_NE(stbi_write_png(file.c_str(), img.width(), img.height(), 4, img.pixels().data(), img.width() * 4), 0);
}
