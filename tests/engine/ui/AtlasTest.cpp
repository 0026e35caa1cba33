// Atlases drawn by code: sprites by name, their sizes, and packing that keeps them apart.

#include <gtest/gtest.h>

#include "SoftRaster.h"
#include "engine/core/Log.h"
#include "engine/ui/widgets/UIAtlas.h"
#include "engine/ui/widgets/UIAtlasBuilder.h"
#include "engine/ui/widgets/UIFactory.h"
#include "engine/ui/widgets/UIPlainArt.h"

namespace uitest {
namespace {

using namespace engine;

// Counts the pixels in the sprite's rectangle that are more than half opaque. The sprite must
// belong to this atlas, since its x and y are places in that texture.
int OpaquePixels(const UIAtlas& atlas, const UISpriteData& s) {
  int n = 0;
  for (int y = s.y; y < s.y + s.height; ++y)
    for (int x = s.x; x < s.x + s.width; ++x) n += atlas.texture()->GetPixel(x, y).a > 0.5f ? 1 : 0;
  return n;
}

TEST(AtlasTest, InterfaceAtlasHasEveryNamedSpriteDrawn) {
  // Every sprite the interface art promises exists and has a picture (not an empty square).
  UIAtlasRef atlas = UIAtlas::Find(UIAtlas::kInterface);
  ASSERT_TRUE(atlas);
  const char* names[] = {"panel",        "panel_white", "button_orange",
                         "button_green", "button_blue", "button_red",
                         "button_white", "ButtonDown",  "ButtonDownSelect",
                         "bar_bg",       "bar_fill",    "bar_blue",
                         "bar_orange",   "bar_violet",  "bar_yellow",
                         "bar_teal",     "bar_green",   "bar_red",
                         "white",        "circle",      "rounded",
                         "bubble",       "toggle_off",  "toggle_on",
                         "checkbox",     "check",       "warning",
                         "caret",        "paw",         "bone",
                         "coin",         "star",        "house",
                         "food",         "moon",        "ball",
                         "shirt",        "sofa",        "camera",
                         "gamepad",      "speaker",     "speaker_off",
                         "microphone",   "gear",        "question",
                         "arrow_left",   "arrow_right", "arrow_up",
                         "arrow_down",   "close",       "lock",
                         "plus",         "heart",       "cart",
                         "bofang",       "zanting"};
  // More than a twentieth of the area must be opaque, so a 96 by 96 sprite would need over 460
  // pixels; thin shapes can pass, an empty square can't.
  for (const char* name : names) {
    const UISpriteData* s = atlas->GetSprite(name);
    ASSERT_NE(s, nullptr) << name;
    EXPECT_GT(OpaquePixels(*atlas, *s), s->width * s->height / 20) << name;
  }
  // Icons read at 48 units.
  EXPECT_EQ(atlas->GetSprite("coin")->width / atlas->pixelsPerUnit(), 48);
  EXPECT_TRUE(atlas->GetSprite("panel")->HasBorder());
  EXPECT_TRUE(
      WritePng(*atlas->texture(), std::filesystem::path(PETHOME_BINARY_DIR) / "screenshots" / "interface_atlas.png"));
}

TEST(AtlasTest, PlainAtlasHoldsEverySpriteOfThePlainLook) {
  // Without a game's look the factory's pieces still find their sprites, each with a picture.
  UIAtlasBuilder b;
  UIPlainArt::Draw(b);
  UIAtlasRef atlas = b.Build("Plain", UIPlainArt::kPixelsPerUnit);
  // These names come from a default Look, so a changed default is checked without touching the
  // list; panel and white are not taken from it and are spelled out.
  const UIFactory::Look plain;
  for (const std::string& name : {plain.button, plain.barBackground, plain.barForeground, plain.toggleOff,
                                  plain.toggleOn, plain.field, std::string("panel"), std::string("white")}) {
    const UISpriteData* s = atlas->GetSprite(name);
    ASSERT_NE(s, nullptr) << name;
    EXPECT_GT(OpaquePixels(*atlas, *s), s->width * s->height / 20) << name;
  }
}

void DrawDot(UIAtlasBuilder& b) {
  b.Draw("dot", 4, 4, [](UiPainter& p) { p.Clear(Color::white); });
}

void DrawRing(UIAtlasBuilder& b) {
  b.Draw("ring", 8, 8, [](UiPainter& p) { p.StrokeCircle({4, 4}, 3, 1, Color::white); });
}

TEST(AtlasTest, RegisteringTheSameDrawingAgainKeepsTheAtlasAndAnotherReplacesIt) {
  UIAtlas::Register("Again", &DrawDot, 1);
  UIAtlasRef first = UIAtlas::Find("Again");
  // Same name, function and scale: Find must hand back the very atlas it gave before, not an equal
  // new one.
  UIAtlas::Register("Again", &DrawDot, 1);
  EXPECT_EQ(UIAtlas::Find("Again"), first);
  UIAtlas::Register("Again", &DrawDot, 2);  // another scale is another picture
  UIAtlasRef scaled = UIAtlas::Find("Again");
  EXPECT_NE(scaled, first);
  EXPECT_EQ(scaled->pixelsPerUnit(), 2);
  // Only the drawing changes here, the scale stays 2. The dot is gone afterwards, so registering
  // replaces the old atlas rather than adding to it.
  UIAtlas::Register("Again", &DrawRing, 2);
  UIAtlasRef ring = UIAtlas::Find("Again");
  EXPECT_TRUE(ring->HasSprite("ring"));
  EXPECT_FALSE(ring->HasSprite("dot"));
}

TEST(AtlasTest, PackedSpritesDoNotOverlapAndKeepTheirPixels) {
  UIAtlasBuilder b;
  Color colors[] = {Color::red, Color::green, Color::blue, Color::yellow};
  for (int i = 0; i < 40; ++i) {
    Color c = colors[i % 4];
    // Widths run from 10 to 64 and heights from 12 to 56 in 35 pairings, so s35 to s39 repeat the
    // sizes of s0 to s4. For example, s8 is 19 by 45 and red.
    b.Draw("s" + std::to_string(i), 10 + i % 7 * 9, 12 + i % 5 * 11, [c](UiPainter& p) { p.Clear(c); });
  }
  UIAtlasRef atlas = b.Build("Packed", 1);
  std::vector<const UISpriteData*> all;
  for (auto& n : atlas->SpriteNames()) all.push_back(atlas->GetSprite(n));
  ASSERT_EQ(all.size(), 40u);
  for (size_t i = 0; i < all.size(); ++i) {
    // Each pair is compared once. Two rectangles are apart if, on either axis, one ends at or
    // before the other's start: x 0 with width 10 and x 10 touch but don't overlap.
    for (size_t j = i + 1; j < all.size(); ++j) {
      const auto *a = all[i], *c = all[j];
      bool apart =
          a->x + a->width <= c->x || c->x + c->width <= a->x || a->y + a->height <= c->y || c->y + c->height <= a->y;
      EXPECT_TRUE(apart) << a->name << " " << c->name;
    }
    // The colour is worked out from the name, so the order of SpriteNames doesn't matter: s17
    // gives 17 % 4 = 1, green.
    int k = std::stoi(all[i]->name.substr(1));
    Color want = colors[k % 4];
    // The sprite's last pixel, hence the - 1. A neighbour packed over its edge or a picture drawn
    // too small would show here; the checks allow one step of an 8-bit channel.
    Color corner = atlas->texture()->GetPixel(all[i]->x + all[i]->width - 1, all[i]->y + all[i]->height - 1);
    EXPECT_NEAR(corner.r, want.r, 1 / 255.0f) << all[i]->name;
    EXPECT_NEAR(corner.g, want.g, 1 / 255.0f) << all[i]->name;
    EXPECT_NEAR(corner.b, want.b, 1 / 255.0f) << all[i]->name;
  }
}

TEST(AtlasTest, UnknownAtlasIsReportedAndRegisteredOnesAreBuiltOnce) {
  // Has to exist before Find runs, or the warning would go by uncaught.
  LogCapture log;
  EXPECT_EQ(UIAtlas::Find("NoSuchAtlas"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "NoSuchAtlas"));
  static int builds = 0;
  UIAtlas::Register("Counted", [](UIAtlasBuilder& b) {
    ++builds;
    b.Draw("dot", 4, 4, [](UiPainter& p) { p.Clear(Color::white); });
  });
  UIAtlasRef a = UIAtlas::Find("Counted");
  UIAtlasRef c = UIAtlas::Find("Counted");
  EXPECT_EQ(a, c);
  EXPECT_EQ(builds, 1);
}

// Pictures drawn later cost nothing until the atlas's pixels are asked for; then they land
// where an atlas drawn at once puts them, pixel for pixel, eager pictures beside them included.
TEST(AtlasTest, LaterDrawnPicturesArePaintedAtFirstUseLikeEagerOnes) {
  // The painter holds its own copy of the colour, so it still works when the picture is painted
  // long after the loop has ended.
  auto paint = [](Color c) { return [c](UiPainter& p) { p.FillCircle({6, 6}, 5, c); }; };
  int painted = 0;
  // Both builders get the same names and sizes in the same order, which makes their packing
  // comparable.
  UIAtlasBuilder now, later;
  for (int i = 0; i < 6; ++i) {
    const Color c(0.1f * i, 0.5f, 1 - 0.1f * i);
    now.Draw("s" + std::to_string(i), 12, 12 + i, paint(c));
    if (i == 0) later.Draw("s0", 12, 12, paint(c));  // an eager one in a lazy atlas
    else
      later.DrawLater("s" + std::to_string(i), 12, 12 + i, [&painted, p = paint(c)](UiPainter& u) {
        ++painted;
        p(u);
      });
  }
  UIAtlasRef a = now.Build("Now", 1), b = later.Build("Later", 1);
  // These checks must come before the first call of texture() on the later atlas, which is what
  // paints it.
  EXPECT_EQ(painted, 0);
  EXPECT_FALSE(b->painted());
  EXPECT_EQ(b->textureWidth(), a->textureWidth());
  ASSERT_EQ(b->texture()->width(), a->texture()->width());
  // Five, not six, because s0 was drawn at once and doesn't count itself.
  EXPECT_EQ(painted, 5);
  EXPECT_TRUE(b->painted());
  EXPECT_EQ(b->texture()->pixels(), a->texture()->pixels());
  b->texture();
  EXPECT_EQ(painted, 5);
  EXPECT_EQ(b->GetSprite("s3")->height, 15);
}

// A derived atlas has its source's sprites and places, each pixel recoloured, the ground clear;
// neither is painted until shown.
TEST(AtlasTest, DerivedAtlasIsItsSourceRecoloured) {
  UIAtlas::Register("Source", [](UIAtlasBuilder& b) {
    b.DrawLater("dot", 6, 6, [](UiPainter& p) { p.Clear(Color(1, 0, 0, 1)); });
    // Half opaque, so its derived alpha is 0.25 where the dot's is 0.5; a recolouring that ignored
    // the source's alpha would fail on one of them.
    b.DrawLater("half", 4, 8, [](UiPainter& p) { p.Clear(Color(0, 0, 1, 0.5f)); });
  });
  UIAtlas::Register("Grey", [](UIAtlasBuilder& b) {
    b.DeriveFrom("Source", [](Color c) { return Color(0.5f, 0.5f, 0.5f, c.a * 0.5f); });
  });
  UIAtlasRef grey = UIAtlas::Find("Grey");
  UIAtlasRef source = UIAtlas::Find("Source");
  ASSERT_TRUE(grey && source);
  // Asked before the loop, whose texture() calls need the source's pixels; finding the two atlases
  // alone must not paint it.
  EXPECT_FALSE(source->painted());
  ASSERT_EQ(grey->SpriteNames(), source->SpriteNames());
  for (const std::string& name : {std::string("dot"), std::string("half")}) {
    const UISpriteData* g = grey->GetSprite(name);
    const UISpriteData* s = source->GetSprite(name);
    EXPECT_EQ(g->x, s->x);
    EXPECT_EQ(g->y, s->y);
    // One pixel in from the corner lies inside both sprites, whose shortest side is 4.
    const Color c = grey->texture()->GetPixel(g->x + 1, g->y + 1);
    EXPECT_NEAR(c.r, 0.5f, 1 / 255.0f);
    EXPECT_NEAR(c.a, source->texture()->GetPixel(s->x + 1, s->y + 1).a * 0.5f, 1 / 255.0f);
  }
  EXPECT_EQ(grey->texture()->width(), source->texture()->width());
  // The texture's last pixel is taken as ground outside both sprites: clear there means alpha 0,
  // and 0 * 0.5 is still 0.
  EXPECT_EQ(grey->texture()->GetPixel(grey->texture()->width() - 1, grey->texture()->height() - 1).a, 0);
}

}  // namespace
}  // namespace uitest
