#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/testing/Harness.h"

using namespace engine;

// The DejaVu fonts load and bake ASCII, Latin-1 and the euro sign; a missing character falls
// back to '?'; UTF-8 decodes to code points.
TEST(TextMesh, FontBakesTheCommonCharacters) {
  auto font = Font::Default();
  ASSERT_NE(font, nullptr);
  EXPECT_TRUE(font->HasGlyph('A'));
  EXPECT_TRUE(font->HasGlyph(0xE9));    // é
  EXPECT_TRUE(font->HasGlyph(0x20AC));  // €
  EXPECT_FALSE(font->HasGlyph(0x4E2D));
  EXPECT_EQ(font->Glyph(0x4E2D).advance, font->Glyph('?').advance);
  EXPECT_EQ(Font::DecodeUtf8("a\xC3\xA9\xE2\x82\xAC"), (std::vector<uint32_t>{'a', 0xE9, 0x20AC}));
  EXPECT_EQ(Font::DecodeUtf8("\xFF"), (std::vector<uint32_t>{0xFFFD}));
  EXPECT_GT(font->MeasureLine({'W', 'W'}), font->MeasureLine({'i', 'i'}));
}

// Text grows with characterSize and fontSize; the anchor places the block around the object.
TEST(TextMesh, SizeAndAnchor) {
  engine::testing::Harness h;
  auto* t = GameObject::Create("Text")->AddComponent<TextMesh>();
  t->text = "Number";
  Vector2 base = t->size();
  EXPECT_GT(base.x, base.y);
  EXPECT_NEAR(base.y, 1.3f, 0.5f);  // about a unit a line at the defaults
  t->characterSize = 2;
  EXPECT_NEAR(t->size().x, base.x * 2, 1e-3);
  t->characterSize = 1;
  t->fontSize = 26;
  EXPECT_NEAR(t->size().x, base.x * 2, 1e-3);
  t->fontSize = 0;
  t->anchor = TextAnchor::UpperLeft;
  Bounds ul = t->bounds();
  EXPECT_NEAR(ul.min().x, 0, 0.15f);
  EXPECT_NEAR(ul.max().y, 0, 1e-3);
  t->anchor = TextAnchor::MiddleCenter;
  Bounds mc = t->bounds();
  EXPECT_NEAR(mc.center.x, 0, 1e-3);
  EXPECT_NEAR(mc.center.y, 0, 1e-3);
  t->text = "two\nlines";
  EXPECT_GT(t->size().y, base.y * 1.8f);
  t->text.clear();
  EXPECT_EQ(t->mesh().subMeshCount(), 0);
}

// A line's strip runs through its points, as wide as its widths, turned toward the camera.
TEST(LineRenderer, StripFacesTheCamera) {
  engine::testing::Harness h;
  GameObject* camGo = GameObject::Create("Cam");
  auto* cam = camGo->AddComponent<Camera>();
  camGo->transform()->SetPosition({0, 0, -10});
  auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
  line->SetPositionCount(2);
  line->SetPosition(0, {-1, 0, 0});
  line->SetPosition(1, {1, 0, 0});
  line->SetWidth(0.2f, 0.4f);
  line->SetPosition(5, {0, 0, 0});
  EXPECT_TRUE(h.Log().Contains(LogLevel::Error, "out of the 2 positions"));
  const Mesh& strip = line->BuildStrip(cam->MakeView());
  ASSERT_EQ(strip.vertices().size(), 4u);
  // Seen from the camera the strip spreads up and down, not along the view.
  EXPECT_NEAR(std::fabs(strip.vertices()[0].y - strip.vertices()[1].y), 0.2f, 1e-4);
  EXPECT_NEAR(std::fabs(strip.vertices()[2].y - strip.vertices()[3].y), 0.4f, 1e-4);
  EXPECT_NEAR(strip.vertices()[0].z, 0, 1e-5);
  Bounds b = line->bounds();
  EXPECT_NEAR(b.size().x, 2.4f, 1e-4);
}
