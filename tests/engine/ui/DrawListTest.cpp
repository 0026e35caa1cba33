// What the interface draws: the demo panel on the CPU rasteriser, probed pixel by pixel and kept
// as a screenshot under build/screenshots/.

#include <cmath>

#include "DemoPanel.h"
#include "SoftRaster.h"
#include "UiFixture.h"
#include "content/ui/InterfaceArt.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/widgets/UIProgressBar.h"

namespace uitest {
namespace {

class DrawListTest : public UiTest {};

bool Near(Color a, Color b, float tol = 0.06f) {
  return std::abs(a.r - b.r) < tol && std::abs(a.g - b.g) < tol && std::abs(a.b - b.b) < tol;
}

// Screen pixel (from the top-left, as pictures count) of a layout point from the centre.
Color Probe(const UiImage& img, Vector2 layout) {
  Vector2 s = ToScreen(layout);
  return img.GetPixel(static_cast<int>(s.x), static_cast<int>(img.height() - s.y));
}

TEST_F(DrawListTest, DemoPanelShowsPanelLabelButtonBarAndFilledSprite) {
  Build(BuildDemo);
  const UiDrawList& list = h.world().GetSystem<UiSystem>().BuildDrawList();
  ASSERT_FALSE(list.empty());
  EXPECT_EQ(list.space(), UiDrawList::Space::Layout);
  EXPECT_NEAR(list.size().y, 800, 1e-3);

  UiImage img(450, 750, Color::Hex(0x9BD4F5));
  Rasterize(list, img);
  EXPECT_TRUE(WritePng(img, std::filesystem::path(PETHOME_BINARY_DIR) / "screenshots" / "ui_demo.png"));

  EXPECT_TRUE(Near(Probe(img, {-150, 40}), InterfaceArt::kCream));          // panel body
  EXPECT_TRUE(Near(Probe(img, {-200 + 2, 300}), Color::Hex(0x9BD4F5)));     // beyond the panel
  EXPECT_TRUE(Near(Probe(img, {-100, 75}), InterfaceArt::kGreen, 0.2f) ||   // the button's body
              Near(Probe(img, {-100, 75}), InterfaceArt::kOrange, 0.1f));
  EXPECT_TRUE(Near(Probe(img, {-120, -20}), InterfaceArt::kBlue, 0.1f));   // bar filled at 10 %
  EXPECT_FALSE(Near(Probe(img, {60, -20}), InterfaceArt::kBlue, 0.1f));    // and empty at 70 %
  // The coin is drawn from the top clockwise: the right half is there, the top-left is not.
  EXPECT_GT(Probe(img, {25, -150}).a, 0.9f);
  EXPECT_TRUE(Near(Probe(img, {-25, -130}), InterfaceArt::kCream));
  // The title has dark chocolate pixels somewhere along its line.
  int dark = 0;
  for (int x = -120; x <= 120; ++x)
    for (int y = 190; y <= 210; y += 2)
      if (Near(Probe(img, {static_cast<float>(x), static_cast<float>(y)}), InterfaceArt::kChocolate, 0.15f)) ++dark;
  EXPECT_GT(dark, 20);
}

TEST_F(DrawListTest, OrderFollowsPanelDepthThenWidgetDepth) {
  // Draw order: every widget of the lower panel before any of the higher, depth within each.
  Build([] {
    GameObject* root = MakeRoot();
    UIPanel* hi = MakePanel("Hi", root, 3);
    UIPanel* lo = MakePanel("Lo", root, 1);
    MakeSprite("H0", hi->gameObject(), "white", {0, 0}, {10, 10}, 0);
    MakeSprite("L9", lo->gameObject(), "white", {0, 0}, {10, 10}, 9);
    MakeSprite("L2", lo->gameObject(), "white", {0, 0}, {10, 10}, 2);
  });
  std::vector<std::string> names;
  for (UIWidget* w : h.world().GetSystem<UiSystem>().WidgetsInDrawOrder()) names.push_back(w->name());
  EXPECT_EQ(names, (std::vector<std::string>{"L2", "L9", "H0"}));
}

}  // namespace
}  // namespace uitest
