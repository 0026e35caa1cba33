// The food pictures: every food of the table has its own drawing, in both looks and as a texture.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <stb_image_write.h>
#include <string>
#include <vector>

#include "content/ui/FoodArt.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureRegistry.h"
#include "engine/ui/widgets/UIAtlas.h"
#include "game/GameFixture.h"

namespace {

class FoodArtTest : public gametest::GameTest {
 protected:
  // The sprite's pixels cut out of its atlas, rows from the top.
  static std::vector<engine::Color> Pixels(const engine::UIAtlas& atlas, const std::string& name) {
    const engine::UISpriteData* s = atlas.GetSprite(name);
    std::vector<engine::Color> out;
    if (!s) return out;
    for (int y = s->y; y < s->y + s->height; ++y)
      for (int x = s->x; x < s->x + s->width; ++x) out.push_back(atlas.texture()->GetPixel(x, y));
    return out;
  }
  // How much of the picture is drawn, and how far two pictures lie apart (mean colour change).
  static float Coverage(const std::vector<engine::Color>& p) {
    float covered = 0;
    for (const engine::Color& c : p) covered += c.a > 0.5f ? 1.0f : 0.0f;
    return covered / static_cast<float>(p.size());
  }
  static float Distance(const std::vector<engine::Color>& a, const std::vector<engine::Color>& b) {
    float d = 0;
    for (size_t i = 0; i < a.size(); ++i)
      d += std::abs(a[i].r * a[i].a - b[i].r * b[i].a) + std::abs(a[i].g * a[i].a - b[i].g * b[i].a) +
           std::abs(a[i].b * a[i].a - b[i].b * b[i].a) + std::abs(a[i].a - b[i].a);
    return d / static_cast<float>(a.size());
  }
  static std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (int c = 0; c < content::kFoodCategories; ++c)
      for (int i = 0; i < content::kFoodsInCategory[c]; ++i) names.push_back(content::FoodSpriteName(c, i));
    return names;
  }
};

}  // namespace

// Names run from "food_1_1" to "food_8_7", 59 of them, counted from 1.
TEST_F(FoodArtTest, SpriteNamesCountFromOne) {
  EXPECT_EQ(content::FoodSpriteName(0, 0), "food_1_1");
  EXPECT_EQ(content::FoodSpriteName(7, 6), "food_8_7");
  EXPECT_EQ(content::FoodSpriteName(1, 7), "food_2_8");
  const std::vector<std::string> names = Names();
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 59u);
}

// Each food is a drawing of its own: no two pictures alike, none empty, none a filled square.
TEST_F(FoodArtTest, EveryFoodIsToldApart) {
  content::RegisterFoodArt();
  auto atlas = engine::UIAtlas::Find(content::kFoodAtlas);
  ASSERT_TRUE(atlas);
  std::vector<std::vector<engine::Color>> pictures;
  for (const std::string& name : Names()) {
    SCOPED_TRACE(name);
    pictures.push_back(Pixels(*atlas, name));
    ASSERT_EQ(pictures.back().size(), static_cast<size_t>(content::kFoodPictureUnits * content::kFoodPictureUnits *
                                                          atlas->pixelsPerUnit() * atlas->pixelsPerUnit()));
    const float coverage = Coverage(pictures.back());
    EXPECT_GT(coverage, 0.12f);
    EXPECT_LT(coverage, 0.85f);  // a transparent ground around the food
  }
  const std::vector<std::string> names = Names();
  for (size_t a = 0; a < pictures.size(); ++a)
    for (size_t b = a + 1; b < pictures.size(); ++b)
      EXPECT_GT(Distance(pictures[a], pictures[b]), 0.05f) << names[a] << " looks like " << names[b];
}

// The locked look has every name too, greyed: no strong colour left, the shape kept.
TEST_F(FoodArtTest, LockedLookIsGreyWithTheSameShapes) {
  content::RegisterFoodArt();
  auto open = engine::UIAtlas::Find(content::kFoodAtlas);
  auto locked = engine::UIAtlas::Find(content::kFoodLockedAtlas);
  ASSERT_TRUE(open && locked);
  for (const std::string& name : Names()) {
    SCOPED_TRACE(name);
    const auto a = Pixels(*open, name), b = Pixels(*locked, name);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < b.size(); ++i) {
      ASSERT_NEAR(b[i].r, b[i].g, 0.02f);
      ASSERT_NEAR(b[i].g, b[i].b, 0.02f);
      if (a[i].a > 0.25f) {
        ASSERT_GT(b[i].a, 0.15f);
      }
      if (a[i].a < 0.01f) {
        ASSERT_LT(b[i].a, 0.01f);
      }
    }
  }
}

// Each food has a texture of the same name, the unlocked picture with its rows from the bottom.
TEST_F(FoodArtTest, EveryFoodHasItsTexture) {
  content::RegisterFoodArt();
  content::RegisterFoodArt();  // a second call changes nothing
  auto atlas = engine::UIAtlas::Find(content::kFoodAtlas);
  for (const std::string& name : Names()) {
    SCOPED_TRACE(name);
    auto texture = engine::TextureRegistry::Load(name);
    ASSERT_TRUE(texture);
    const engine::UISpriteData* s = atlas->GetSprite(name);
    ASSERT_EQ(texture->width(), s->width);
    ASSERT_EQ(texture->height(), s->height);
    const int x = s->width / 2, y = s->height / 2 + 7;
    const engine::Color fromAtlas = atlas->texture()->GetPixel(s->x + x, s->y + y);
    const engine::Color fromTexture = texture->GetPixel(x, s->height - 1 - y);
    EXPECT_NEAR(fromAtlas.r, fromTexture.r, 0.01f);
    EXPECT_NEAR(fromAtlas.a, fromTexture.a, 0.01f);
  }
}

// A sheet of every food, unlocked above and locked below, kept for looking at the drawings.
TEST_F(FoodArtTest, ContactSheet) {
  content::RegisterFoodArt();
  const int cell = static_cast<int>(content::kFoodPictureUnits * 2);
  engine::UiImage sheet(cell * 8, cell * 16, engine::Color::Hex(0xFFF6E5));
  for (int look = 0; look < 2; ++look) {
    auto atlas = engine::UIAtlas::Find(look == 0 ? content::kFoodAtlas : content::kFoodLockedAtlas);
    for (int c = 0; c < content::kFoodCategories; ++c)
      for (int i = 0; i < content::kFoodsInCategory[c]; ++i) {
        const engine::UISpriteData* s = atlas->GetSprite(content::FoodSpriteName(c, i));
        for (int y = 0; y < s->height; ++y)
          for (int x = 0; x < s->width; ++x)
            sheet.BlendPixel(i * cell + x, (look * 8 + c) * cell + y, atlas->texture()->GetPixel(s->x + x, s->y + y));
      }
  }
  const std::filesystem::path dir = std::filesystem::path(PETHOME_BINARY_DIR) / "screenshots";
  std::filesystem::create_directories(dir);
  const std::string file = (dir / "food_pictures.png").string();
  EXPECT_NE(stbi_write_png(file.c_str(), sheet.width(), sheet.height(), 4, sheet.pixels().data(), sheet.width() * 4), 0);
}
