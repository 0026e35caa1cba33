// Sprites and labels: fill amounts, picture sizes, slicing, and text shown literally and crisply.

#include <cmath>

#include "UiFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/draw/Utf8.h"

namespace uitest {
namespace {

class SpriteLabelTest : public UiTest {};

Rect Bounds(const UiMesh& mesh) {
  Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
  for (auto& b : mesh.batches())
    for (auto& v : b.vertices) {
      lo = glm::min(lo, v.position);
      hi = glm::max(hi, v.position);
    }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

int QuadCount(const UiMesh& mesh) {
  size_t n = 0;
  for (auto& b : mesh.batches()) n += b.indices.size();
  return static_cast<int>(n / 6);
}

TEST_F(SpriteLabelTest, FillAmountIsKeptWithinZeroAndOne) {
  Build([] { MakeSprite("Bar", MakeRoot(), "bar_fill", {0, 0}, {200, 20}); });
  auto* s = h.Find("UI Root/Bar")->GetComponent<UISprite>();
  s->SetType(UISprite::Type::Filled);
  struct Case {
    float set, want;
  } cases[] = {{0.25f, 0.25f}, {1.7f, 1}, {-0.2f, 0}, {1, 1}, {0, 0}};
  for (const Case& c : cases) {
    s->SetFillAmount(c.set);
    EXPECT_EQ(s->fillAmount(), c.want) << c.set;
    UiMesh mesh;
    s->OnFill(mesh, 1);
    if (c.want == 0) {
      EXPECT_TRUE(mesh.empty());
    } else {
      EXPECT_NEAR(Bounds(mesh).width, 200 * c.want, 1e-3) << c.set;
    }
  }
  // Inverted, the fill grows from the right edge.
  s->SetFillAmount(0.5f);
  s->SetInvert(true);
  UiMesh mesh;
  s->OnFill(mesh, 1);
  EXPECT_NEAR(Bounds(mesh).x, 0, 1e-3);
}

TEST_F(SpriteLabelTest, PixelPerfectTakesThePictureSizeInUnits) {
  Build([] { MakeSprite("Coin", MakeRoot(), "coin", {0, 0}, {10, 10}); });
  auto* s = h.Find("UI Root/Coin")->GetComponent<UISprite>();
  s->MakePixelPerfect();
  EXPECT_EQ(s->width(), 48);
  EXPECT_EQ(s->height(), 48);
}

TEST_F(SpriteLabelTest, SlicedSpriteKeepsItsCornersAtAnySize) {
  // A wide panel's corner cells are as big as the picture's borders, not stretched.
  Build([] { MakeSprite("Panel", MakeRoot(), "panel", {0, 0}, {400, 120}); });
  auto* s = h.Find("UI Root/Panel")->GetComponent<UISprite>();
  const UISpriteData* d = s->spriteData();
  ASSERT_TRUE(d && d->HasBorder());
  UiMesh mesh;
  s->OnFill(mesh, 1);
  ASSERT_EQ(QuadCount(mesh), 9);
  const auto& v = mesh.batches()[0].vertices;
  // The first cell is the bottom-left corner: its width is the left border in units.
  float w = v[2].position.x - v[0].position.x;
  EXPECT_NEAR(w, d->borderLeft / s->atlas()->pixelsPerUnit(), 1e-3);
  EXPECT_NEAR(Bounds(mesh).width, 400, 1e-3);
}

TEST_F(SpriteLabelTest, MissingSpriteDrawsNothingAndIsReportedOnce) {
  Build([] { MakeSprite("Ghost", MakeRoot(), "no_such_sprite", {0, 0}, {10, 10}); });
  auto* s = h.Find("UI Root/Ghost")->GetComponent<UISprite>();
  UiMesh mesh;
  s->OnFill(mesh, 1);
  s->OnFill(mesh, 1);
  EXPECT_TRUE(mesh.empty());
  EXPECT_EQ(h.Log().Count("no_such_sprite"), 1);
}

UILabel* AddLabel(const std::string& text) {
  auto* l = GameObject::Create("Label")->AddComponent<UILabel>();
  l->SetText(text);
  return l;
}

TEST_F(SpriteLabelTest, LabelSizesToItsTextAndShowsItLiterally) {
  Build([] { MakeRoot(); });
  UILabel* wide = AddLabel("WWWW");
  UILabel* narrow = AddLabel("iiii");
  EXPECT_GT(wide->width(), narrow->width() * 2);
  EXPECT_NEAR(wide->height(), UIFont::Regular()->LineHeight(20), 1);
  // Markup-looking text is just text: every character is laid out.
  std::string text = "[ff0000]red[-] <b>x</b>";
  UILabel* literal = AddLabel(text);
  EXPECT_EQ(literal->Layout().glyphs.size(), Utf8::Length(text));
  // Two lines on a line break.
  UILabel* two = AddLabel("one\ntwo");
  EXPECT_EQ(two->Layout().lines.size(), 2u);
}

TEST_F(SpriteLabelTest, MissingGlyphShowsAVisibleBox) {
  // U+F026 (an icon font's private character) is not in DejaVu: it still draws something.
  Build([] { MakeRoot(); });
  ASSERT_TRUE(UIFont::Regular());
  EXPECT_FALSE(UIFont::Regular()->HasGlyph(0xF026));
  UILabel* l = AddLabel(Utf8::Encode(char32_t{0xF026}));
  UiMesh mesh;
  l->OnFill(mesh, 1);
  EXPECT_FALSE(mesh.empty());
  EXPECT_GT(Bounds(mesh).width, 2);
  UiMesh space;
  AddLabel(" ")->OnFill(space, 1);
  EXPECT_TRUE(space.empty());
}

TEST_F(SpriteLabelTest, WrappedLabelsShrinkOrClampToTheirRectangle) {
  Build([] { MakeRoot(); });
  std::string text = "a long sentence that cannot fit on one short line at all";
  UILabel* grow = AddLabel(text);
  grow->SetOverflow(UILabel::Overflow::ResizeHeight);
  grow->SetWidth(120);
  EXPECT_GT(grow->Layout().lines.size(), 2u);
  EXPECT_NEAR(grow->height(), grow->printedSize().y, 1);

  UILabel* shrink = AddLabel(text);
  shrink->SetOverflow(UILabel::Overflow::ShrinkContent);
  shrink->SetDimensions(120, 40);
  EXPECT_LT(shrink->finalFontSize(), 20);
  EXPECT_LE(shrink->printedSize().y, 40.01f);

  UILabel* clamp = AddLabel(text);
  clamp->SetOverflow(UILabel::Overflow::ClampContent);
  clamp->SetDimensions(120, 30);
  EXPECT_EQ(clamp->Layout().lines.size(), 1u);
}

TEST_F(SpriteLabelTest, GlyphsAreRasterisedAtTheirScreenSize) {
  // A 20-unit label on a 1080-pixel-wide screen covers 45 pixels an em: its glyph pictures are
  // made at that size, not stretched from a smaller one.
  h.platform().SetScreen({1080, 1920});
  Build([] {
    GameObject* root = MakeRoot();
    auto* l = GameObject::Create("Label", root->transform())->AddComponent<UILabel>();
    l->SetText("H");
  });
  const UiDrawList& list = h.world().GetSystem<UiSystem>().BuildDrawList();
  ASSERT_FALSE(list.vertices().empty());
  const auto& v = list.vertices();
  float quadUnits = std::abs(v[1].position.y - v[0].position.y);  // layout units
  float texPixels = std::abs(v[1].uv.y - v[0].uv.y) * list.commands()[0].texture.height();
  EXPECT_NEAR(texPixels, quadUnits * 1080 / 480.0f, 0.6);
}

}  // namespace
}  // namespace uitest
