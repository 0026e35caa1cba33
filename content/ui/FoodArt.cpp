/*
 * Draws each food's picture in code and offers it as an atlas sprite, a greyed sprite and a
 * separate texture. RegisterFoodArt only records how to make these. DrawAll queues one drawing per
 * category and item; when one is painted, a Pen wraps the painter and the category's function from
 * kPainters picks the drawing by item number. The locked atlas and the textures are taken from the
 * food atlas, so each drawing has a single source. Within a drawing the order of calls matters,
 * because later shapes cover earlier ones.
 */
#include "content/ui/FoodArt.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "GameManager/FoodId.h"
#include "content/ui/InterfaceArt.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureRegistry.h"
#include "engine/ui/draw/UiPainter.h"
#include "engine/ui/widgets/UIAtlas.h"
#include "engine/ui/widgets/UIAtlasBuilder.h"

namespace content {
namespace {

using namespace engine;
// Pixels per picture unit. The drawings are written in units and Pen does the scaling, so the
// resolution can change without touching them.
constexpr float S = InterfaceArt::kPixelsPerUnit;
constexpr int kPixels = static_cast<int>(kFoodPictureUnits * S);
// Every piece has a rim of its own colour, darker: the drawings read as stickers at any size.
constexpr float kRim = 1.6f;

Color Hex(unsigned rgb, float a = 1) { return Color::Hex(rgb, a); }
Color Ink(Color c) { return InterfaceArt::Shade(c, -0.45f); }
Color Light(Color c, float t = 0.35f) { return InterfaceArt::Shade(c, t); }
const Color kWhite = Color::white;
// Slightly see-through, so a trace of whatever was drawn before it shows in the glass.
const Color kGlass = Hex(0xE8F6FF, 0.92f);
const Color kCork = Hex(0xB07A4F);
const Color kGold = InterfaceArt::kGold;
const Color kChoc = Hex(0x7B4B2A);
const Color kLeaf = Hex(0x2ECC71);

// Shapes in picture units (64 across, y down), each drawn over a rim unless told otherwise.
class Pen {
 public:
  explicit Pen(UiPainter& p) : p_(p) {}

  // The rim is a larger disc painted first, not an outline: radius 18 gives a rim disc of 19.6
  // under the body. It adds to the shape's size and also covers neighbours drawn earlier, so small
  // details and parts that should merge pass rim as false.
  void Circle(float x, float y, float r, Color c, bool rim = true) {
    if (rim) p_.FillCircle(P(x, y), (r + kRim) * S, Ink(c));
    p_.FillCircle(P(x, y), r * S, c);
  }
  void Ellipse(float x, float y, float rx, float ry, Color c, bool rim = true) {
    if (rim) p_.FillEllipse(P(x, y), {(rx + kRim) * S, (ry + kRim) * S}, Ink(c));
    p_.FillEllipse(P(x, y), {rx * S, ry * S}, c);
  }
  // A rounded box by its top-left corner.
  void Box(float x, float y, float w, float h, float radius, Color c, bool rim = true) {
    // The corner radius grows along with the box, which keeps the rim equally wide round the
    // corners. A box with radius 0 still gets a rim with corners rounded by 1.6.
    if (rim) p_.FillRoundedRect(R(x - kRim, y - kRim, w + 2 * kRim, h + 2 * kRim), (radius + kRim) * S, Ink(c));
    p_.FillRoundedRect(R(x, y, w, h), radius * S, c);
  }
  void Poly(const std::vector<Vector2>& units, Color c, bool rim = true) {
    std::vector<Vector2> px;
    px.reserve(units.size());
    for (Vector2 u : units) px.push_back(P(u.x, u.y));
    // The outline is a line of twice the rim's width along the edges; the fill then hides its
    // inner half and leaves 1.6 units outside. The first point is repeated to close the loop, so a
    // rimmed polygon needs at least one point.
    if (rim) {
      std::vector<Vector2> ring = px;
      ring.push_back(px.front());
      p_.Polyline(ring, 2 * kRim * S, Ink(c));
    }
    p_.FillPolygon(px, c);
  }
  // Lines and waves have no rim, unlike the closed shapes. Where a stroke needs one, it has to be
  // drawn separately.
  void Line(float x0, float y0, float x1, float y1, float width, Color c) {
    p_.Line(P(x0, y0), P(x1, y1), width * S, c);
  }
  void Wave(const std::vector<Vector2>& units, float width, Color c) {
    std::vector<Vector2> px;
    for (Vector2 u : units) px.push_back(P(u.x, u.y));
    p_.Polyline(px, width * S, c);
  }
  void Pie(float x, float y, float r, float a0, float a1, Color c, bool rim = true) {
    // Angles are in degrees, and with y pointing down 0 to 180 is the lower half. Four extra
    // degrees at each end make the rim along the straight sides: at radius 24 that is about 1.7
    // units, close to kRim, and it narrows towards the centre.
    if (rim) p_.FillPie(P(x, y), (r + kRim) * S, a0 - 4, a1 + 4, Ink(c));
    p_.FillPie(P(x, y), r * S, a0, a1, c);
  }
  // The rim stroke keeps the same radius and is 3.2 units wider, so it shows on both the outer
  // edge and the hole. There is no rimless form.
  void Ring(float x, float y, float r, float width, Color c) {
    p_.StrokeCircle(P(x, y), r * S, (width + 2 * kRim) * S, Ink(c));
    p_.StrokeCircle(P(x, y), r * S, width * S, c);
  }
  // Any shape by a distance in units over a box in units.
  void Shape(float x, float y, float w, float h, const std::function<float(Vector2)>& distance, Color c,
             bool rim = true) {
    // The painter works in pixels and the callers' functions in units, so the point is divided by
    // S on the way in and the distance multiplied by S on the way out. Distances are negative
    // inside the shape.
    auto px = [&distance](Vector2 p) { return distance({p.x / S, p.y / S}) * S; };
    // Subtracting the rim's width from the distance moves the edge outwards by that much. The box
    // is padded by 3 units on each side so that the rim of 1.6 and its soft edge are not cut off.
    if (rim) p_.FillDistance(R(x - 3, y - 3, w + 6, h + 6), [&px](Vector2 p) { return px(p) - kRim * S; }, Ink(c));
    p_.FillDistance(R(x - 3, y - 3, w + 6, h + 6), px, c);
  }
  // A soft highlight.
  void Shine(float x, float y, float rx, float ry, float alpha = 0.6f) {
    p_.FillEllipse(P(x, y), {rx * S, ry * S}, Color(1, 1, 1, alpha));
  }
  // Small sparkle of four points.
  void Sparkle(float x, float y, float r, Color c) {
    // Eight points alternate between tips at distance r and inner corners only 0.28 r out on both
    // axes, which pulls the sides inwards into a star.
    Poly({{x, y - r}, {x + r * 0.28f, y - r * 0.28f}, {x + r, y}, {x + r * 0.28f, y + r * 0.28f}, {x, y + r},
          {x - r * 0.28f, y + r * 0.28f}, {x - r, y}, {x - r * 0.28f, y - r * 0.28f}},
         c, false);
  }

 private:
  static Vector2 P(float x, float y) { return {x * S, y * S}; }
  static Rect R(float x, float y, float w, float h) { return {x * S, y * S, w * S, h * S}; }
  // Borrowed, not owned: the painter must outlive the pen.
  UiPainter& p_;
};

// Len to a centre minus a radius is the signed distance to a circle. The drawings combine such
// distances: min joins two shapes, max keeps their overlap, and max with a negated distance cuts a
// piece out.
float Len(Vector2 a, Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// ---- 1: potions ----
void Potion(Pen& pen, int k) {
  // Indexed by k before the switch, so k must be 0 to 3 here, even though the switch has a
  // default.
  const Color liquids[] = {Hex(0x6AB04C), Hex(0xFF6B9A), Hex(0x54A0FF), Hex(0xFF9F43)};
  const Color liquid = liquids[k];
  switch (k) {
    case 0: {  // a round flask with bubbles
      pen.Box(26, 6, 12, 16, 2, kGlass);
      pen.Circle(32, 40, 18, kGlass);
      // Liquid with a flat surface: a circle 1.5 units smaller than the flask, kept only below y =
      // 36. At (32, 38) the two distances are -14.5 and -2, so the point is inside; at (32, 30)
      // they are -6.5 and 6, so it is left out.
      pen.Shape(14, 22, 36, 36, [](Vector2 p) { return std::max(Len(p, {32, 40}) - 16.5f, 36 - p.y); }, liquid, false);
      for (auto [x, y, r] : {std::tuple{26.f, 46.f, 2.5f}, {36.f, 50.f, 1.8f}, {33.f, 42.f, 1.4f}})
        pen.Circle(x, y, r, Light(liquid, 0.5f), false);
      break;
    }
    case 1: {  // a heart flask of every colour, a heart on it
      pen.Box(27, 5, 10, 14, 2, kGlass);
      // Two circles for the lobes joined to a triangle for the point. It is kept as a function
      // because the glass and each coloured band are cut from the same outline.
      const auto heart = [](Vector2 p) {
        const float a = Len(p, {24, 32}) - 11, b = Len(p, {40, 32}) - 11;
        const float tip = UiPainter::PolygonDistance(p, {{13.5f, 35}, {50.5f, 35}, {32, 57}});
        return std::min({a, b, tip});
      };
      pen.Shape(10, 18, 44, 42, heart, kGlass);
      const Color bands[] = {Hex(0xEE5253), Hex(0xFF9F43), Hex(0xFECA57), Hex(0x2ECC71), Hex(0x54A0FF)};
      for (int i = 0; i < 5; ++i) {
        const float top = 26 + i * 6.2f;
        // Each band is the heart shrunk by 1.5 units and limited to a horizontal strip. The strips
        // are 6.4 high but only 6.2 apart, so neighbours overlap a little and no glass shows
        // between them: the first covers 26 to 32.4 and the second starts at 32.2.
        pen.Shape(10, 18, 44, 42, [&, top](Vector2 p) { return std::max({heart(p) + 1.5f, top - p.y, p.y - top - 6.4f}); },
                  bands[i], false);
      }
      pen.Sparkle(32, 38, 6, kWhite);
      break;
    }
    case 2: {  // a tall bottle with a label
      pen.Box(27, 4, 10, 12, 2, kGlass);
      pen.Box(20, 14, 24, 46, 7, kGlass);
      pen.Box(22, 26, 20, 32, 5, liquid, false);
      pen.Box(23, 34, 18, 12, 2, Hex(0xFFF6E5));
      pen.Circle(32, 40, 3.5f, liquid, false);
      break;
    }
    default: {  // a square vial with a swirl
      pen.Box(27, 6, 10, 12, 2, kGlass);
      pen.Box(14, 18, 36, 40, 6, kGlass);
      pen.Box(16, 30, 32, 26, 4, liquid, false);
      pen.Line(22, 44, 28, 38, 2.5f, Light(liquid, 0.55f));
      pen.Line(28, 38, 36, 46, 2.5f, Light(liquid, 0.55f));
      pen.Line(36, 46, 42, 40, 2.5f, Light(liquid, 0.55f));
      break;
    }
  }
  // Shared by all four flasks, whose necks start between y = 4 and 6. It spans 2 to 9 and is drawn
  // last, so it closes over the top of each neck.
  pen.Box(25, 2, 14, 7, 2, kCork);
  pen.Shine(22, k == 2 ? 24 : 30, 2.5f, 5);
}

// ---- 2: desserts ----
void Dessert(Pen& pen, int k) {
  switch (k) {
    case 0:  // caramel pudding on a plate
      pen.Ellipse(32, 54, 24, 5, kWhite);
      pen.Poly({{16, 52}, {48, 52}, {42, 22}, {22, 22}}, Hex(0xFFD66B));
      pen.Shape(20, 16, 24, 12, [](Vector2 p) {
        return UiPainter::RoundedRectDistance(p, {21, 18, 22, 8}, 3);
      }, Hex(0x9A5B2C));
      pen.Line(26, 24, 25, 34, 2.5f, Hex(0x9A5B2C));
      pen.Line(37, 24, 38, 30, 2.5f, Hex(0x9A5B2C));
      break;
    case 1: {  // a donut with pink icing and sprinkles
      pen.Ring(32, 34, 15, 14, Hex(0xE0A060));
      // The icing is one unit higher and 4 units narrower than the dough, which leaves dough
      // visible round it.
      pen.Ring(32, 33, 14, 10, Hex(0xFF7FB0));
      const Color sprinkle[] = {Hex(0x54A0FF), Hex(0xFECA57), kWhite, Hex(0x2ECC71)};
      for (int i = 0; i < 10; ++i) {
        // Ten steps of 0.628 radians make one full turn. The radius of 14 matches the icing's, so
        // the sprinkles stay on it; the first is at (46, 33).
        const float a = i * 0.628f;
        const float x = 32 + std::cos(a) * 14, y = 33 + std::sin(a) * 14;
        pen.Line(x - 1.2f, y - 1, x + 1.2f, y + 1, 1.6f, sprinkle[i % 4]);
      }
      break;
    }
    case 2:  // a mint macaron
      // Lower shell, filling, upper shell: each piece overlaps the one before, so the rims read as
      // a stack.
      pen.Ellipse(32, 41, 21, 9, Hex(0x98E2C6));
      pen.Box(12, 30, 40, 6, 3, Hex(0xFFF6E5));
      pen.Ellipse(32, 25, 21, 9, Hex(0x98E2C6));
      pen.Shine(24, 22, 6, 2.5f);
      break;
    case 3:  // a chocolate-chip cookie
      pen.Circle(32, 33, 22, Hex(0xD9A066));
      for (auto [x, y] : {std::pair{24.f, 24.f}, {38.f, 22.f}, {30.f, 34.f}, {42.f, 36.f}, {22.f, 40.f}, {34.f, 46.f}})
        pen.Circle(x, y, 2.8f, kChoc, false);
      break;
    case 4: {  // a swirl lollipop
      pen.Line(32, 36, 32, 62, 3, kWhite);
      pen.Circle(32, 24, 18, Hex(0xEE5253));
      // Radii 4.5, 9.5 and 14.5. The largest reaches 17 units with half its width and its rim,
      // which keeps it inside the sweet's radius of 18.
      for (int i = 0; i < 3; ++i) pen.Ring(32, 24, 4.5f + i * 5, 1.8f, Hex(0xFFF6E5));
      break;
    }
    case 5:  // a wrapped sweet
      // The wrapper ends come first because their points, at x = 20 and 44, must disappear under
      // the sweet, which spans 17 to 47.
      pen.Poly({{6, 22}, {20, 32}, {6, 42}}, Hex(0xFECA57));
      pen.Poly({{58, 22}, {44, 32}, {58, 42}}, Hex(0xFECA57));
      pen.Ellipse(32, 32, 15, 11, Hex(0x8E7CC3));
      pen.Line(26, 26, 30, 38, 2.5f, Light(Hex(0x8E7CC3), 0.4f));
      pen.Line(34, 26, 38, 38, 2.5f, Light(Hex(0x8E7CC3), 0.4f));
      break;
    case 6:  // a red jelly with a shine
      pen.Ellipse(32, 54, 24, 5, kWhite);
      pen.Shape(12, 14, 40, 40, [](Vector2 p) {
        const float dome = Len(p, {32, 38}) - 18;
        // Cuts the circle off at y = 52 to give the jelly a flat base on the plate; the full
        // circle would reach 56.
        return std::max(dome, p.y - 52);
      }, Hex(0xE8364F));
      pen.Shine(25, 30, 3, 6, 0.7f);
      pen.Circle(32, 18, 4, Hex(0xFFF6E5));
      break;
    default:  // a chocolate bar half out of its wrapper
      pen.Box(14, 8, 36, 30, 3, kChoc);
      for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) pen.Box(17 + c * 11.f, 11 + r * 13.f, 8, 10, 1.5f, Light(kChoc, 0.15f), false);
      // Drawn after the bar so that it hides the bar's lower edge. The second row of squares ends
      // at y = 34, just where the wrapper begins.
      pen.Box(12, 34, 40, 24, 3, Hex(0x54A0FF));
      pen.Box(12, 42, 40, 6, 0, Hex(0xFFF6E5), false);
      break;
  }
}

// ---- 3: fruits ----
void Fruit(Pen& pen, int k) {
  switch (k) {
    case 0:  // an apple
      pen.Line(32, 18, 34, 8, 3, kChoc);
      pen.Ellipse(40, 12, 6, 3, kLeaf);
      pen.Circle(25, 38, 15, Hex(0xEE3B3B));
      pen.Circle(39, 38, 15, Hex(0xEE3B3B));
      // The right half's rim was painted across the left half. Painting the left half again
      // without a rim removes that seam, so the two circles read as one apple. The pear below uses
      // the same trick.
      pen.Circle(25, 38, 15, Hex(0xEE3B3B), false);
      pen.Shine(22, 31, 3, 5);
      break;
    case 1:  // a banana
      pen.Shape(6, 10, 54, 46, [](Vector2 p) {
        // A crescent: inside the large circle, outside the one above it, and trimmed to x from 10
        // to 54. At (26, 46) the distance to the large circle is -8 and the negated inner distance
        // about -8, so the point lies in the middle of the fruit.
        const float outer = Len(p, {26, 14}) - 40, inner = Len(p, {24, 2}) - 36;
        return std::max({outer, -inner, p.x - 54, 10 - p.x});
      }, Hex(0xFFD93D));
      pen.Box(51, 14, 6, 8, 2, Hex(0x8D6E3F));
      break;
    case 2:  // a pear
      pen.Line(32, 16, 31, 6, 3, kChoc);
      pen.Circle(32, 26, 10, Hex(0xB5D33D));
      pen.Circle(32, 44, 16, Hex(0xB5D33D));
      pen.Circle(32, 26, 10, Hex(0xB5D33D), false);
      pen.Shine(26, 40, 3, 5);
      break;
    case 3: {  // a strawberry
      pen.Shape(10, 14, 44, 46, [](Vector2 p) {
        // Subtracting 4 from the triangle's distance swells it and rounds its corners; the circle
        // joined to it fills out the shoulders.
        return std::min(UiPainter::PolygonDistance(p, {{12, 24}, {52, 24}, {32, 58}}) - 4, Len(p, {32, 26}) - 18);
      }, Hex(0xF0344A));
      for (auto [x, y] : {std::pair{24.f, 28.f}, {34.f, 26.f}, {42.f, 30.f}, {28.f, 38.f}, {38.f, 40.f}, {32.f, 49.f}})
        pen.Ellipse(x, y, 1, 1.6f, Hex(0xFFE08A), false);
      pen.Poly({{20, 12}, {32, 18}, {44, 12}, {38, 20}, {26, 20}}, kLeaf);
      break;
    }
    case 4:  // two blueberries' cousins: a pair of cherries
      pen.Line(22, 40, 34, 10, 2.5f, Hex(0x6B8E23));
      pen.Line(44, 42, 34, 10, 2.5f, Hex(0x6B8E23));
      pen.Ellipse(40, 10, 7, 3, kLeaf);
      pen.Circle(21, 44, 11, Hex(0xB3123B));
      pen.Circle(44, 46, 11, Hex(0xB3123B));
      pen.Shine(18, 40, 2, 3);
      pen.Shine(41, 42, 2, 3);
      break;
    case 5:  // a watermelon slice
      // Three half discs round one centre, with radii 28, 24 and 21. What stays uncovered of each
      // makes the rind, the pale layer and the flesh, and only the outermost has a rim.
      pen.Pie(32, 22, 28, 0, 180, Hex(0x2E9E4F));
      pen.Pie(32, 22, 24, 0, 180, Hex(0xF4F9E9), false);
      pen.Pie(32, 22, 21, 0, 180, Hex(0xF25A5A), false);
      for (auto [x, y] : {std::pair{24.f, 30.f}, {32.f, 36.f}, {40.f, 30.f}, {20.f, 25.f}, {44.f, 25.f}})
        pen.Ellipse(x, y, 1.2f, 2, Hex(0x2D2D2D), false);
      break;
    case 6: {  // an orange cut open
      pen.Circle(32, 34, 22, Hex(0xFF9F1C));
      pen.Circle(32, 34, 18, Hex(0xFFD08A), false);
      // Eight sectors of 45 degrees, each drawn 37 degrees wide. The 4 degrees left at either end
      // show the pale disc beneath as the membranes: the first runs from 4 to 41 and the next
      // starts at 49.
      for (int i = 0; i < 8; ++i)
        pen.Pie(32, 34, 15.5f, i * 45.f + 4, i * 45.f + 41, Hex(0xFFA62B), false);
      pen.Circle(32, 34, 2, Hex(0xFFF3D6), false);
      break;
    }
    default:  // grapes
      pen.Line(32, 14, 34, 4, 3, Hex(0x6B8E23));
      // Each grape's rim overlaps the grapes drawn before it, so the order of this list decides
      // which ones appear in front.
      for (auto [x, y] : {std::pair{22.f, 20.f}, {32.f, 18.f}, {42.f, 20.f}, {27.f, 30.f}, {37.f, 30.f},
                          {22.f, 40.f}, {42.f, 40.f}, {32.f, 41.f}, {27.f, 51.f}, {37.f, 51.f}})
        pen.Circle(x, y, 6.5f, Hex(0x8E44AD));
      pen.Ellipse(42, 8, 7, 3.5f, kLeaf);
      break;
  }
}

// ---- 4: cakes ----
// A piece of layered cake seen from the front: sponge and cream layers, then the icing.
void CakeBlock(Pen& pen, Color sponge, Color cream, Color icing) {
  // Back to front: plate, sponge, two cream bands without rims, then icing that hangs over the
  // sponge by 2 units on each side. Toppings have to be drawn after this call or the icing may
  // cover them.
  pen.Ellipse(32, 56, 26, 5, kWhite);
  pen.Box(12, 24, 40, 30, 4, sponge);
  pen.Box(12, 34, 40, 5, 0, cream, false);
  pen.Box(12, 44, 40, 4, 0, cream, false);
  pen.Box(10, 20, 44, 8, 4, icing);
}
void Cake(Pen& pen, int k) {
  switch (k) {
    case 0:  // strawberry shortcake
      CakeBlock(pen, Hex(0xFFE3A3), kWhite, kWhite);
      pen.Shape(24, 6, 16, 18, [](Vector2 p) {
        return std::min(UiPainter::PolygonDistance(p, {{25, 12}, {39, 12}, {32, 22}}) - 2, Len(p, {32, 13}) - 6);
      }, Hex(0xF0344A));
      pen.Poly({{28, 7}, {32, 10}, {36, 7}, {34, 11}, {30, 11}}, kLeaf, false);
      break;
    case 1:  // chocolate cake with a drip
      CakeBlock(pen, Hex(0x8B5A3C), Hex(0xD9B38C), kChoc);
      // The drips start at y = 24, inside the icing, which ends at 28. Having the same colour and
      // no rim, they merge with it. The one at 26 reaches down to 34 and the others to 30.
      for (float x : {16.f, 26.f, 38.f, 47.f}) pen.Box(x, 24, 4, x == 26 ? 10.f : 6.f, 2, kChoc, false);
      pen.Circle(32, 15, 5, Hex(0xB3123B));
      break;
    case 2:  // a birthday cake with candles
      pen.Ellipse(32, 56, 28, 5, kWhite);
      pen.Box(8, 30, 48, 24, 6, Hex(0xFFB3C7));
      pen.Box(8, 30, 48, 7, 4, kWhite, false);
      for (float x : {18.f, 32.f, 46.f}) {
        pen.Box(x - 2, 14, 4, 14, 1, x == 32 ? Hex(0x54A0FF) : Hex(0xFECA57));
        pen.Ellipse(x, 10, 2.4f, 3.6f, Hex(0xFF9F43), false);
      }
      for (float x : {16.f, 28.f, 40.f, 50.f}) pen.Circle(x, 44, 2, Hex(0xFFF6E5), false);
      break;
    case 3:  // a swiss roll
      pen.Ellipse(32, 54, 26, 5, kWhite);
      pen.Box(22, 22, 32, 28, 12, Hex(0xE9B872));
      pen.Circle(22, 36, 15, Hex(0xE9B872));
      // Radii 3, 7 and 11 stand in for a spiral; the outermost stays inside the roll's end, whose
      // radius is 15.
      for (int i = 0; i < 3; ++i) pen.Ring(22, 36, 3 + i * 4.f, 1.8f, kWhite);
      break;
    case 4:  // cheesecake with berry sauce
      // Passing one colour for both sponge and cream makes the cream bands vanish, which leaves a
      // plain filling.
      CakeBlock(pen, Hex(0xFFF0C2), Hex(0xFFF0C2), Hex(0x8E44AD));
      pen.Box(12, 48, 40, 6, 2, Hex(0xC68B59), false);
      for (float x : {20.f, 32.f, 44.f}) pen.Circle(x, 17, 3.5f, Hex(0x3D3DB8));
      break;
    case 5:  // a cupcake with a cherry
      pen.Poly({{16, 36}, {48, 36}, {44, 58}, {20, 58}}, Hex(0x54A0FF));
      for (float x : {24.f, 32.f, 40.f}) pen.Line(x, 38, x, 56, 1.5f, Light(Hex(0x54A0FF), 0.4f));
      // The icing is three ellipses that shrink as they rise. Drawn from the bottom up, each
      // leaves its rim on the one below and so marks the folds.
      pen.Ellipse(32, 34, 19, 7, Hex(0xFFC8DD));
      pen.Ellipse(32, 26, 14, 6, Hex(0xFFC8DD));
      pen.Ellipse(32, 19, 8, 5, Hex(0xFFC8DD));
      pen.Circle(33, 11, 4, Hex(0xD7263D));
      break;
    case 6: {  // a rainbow layer cake
      pen.Ellipse(32, 56, 26, 5, kWhite);
      const Color layers[] = {Hex(0x8E7CC3), Hex(0x54A0FF), Hex(0x2ECC71), Hex(0xFECA57), Hex(0xFF9F43)};
      // The box already has the top layer's colour, so the loop adds only the other four. Five
      // layers of 6.4 make up its height of 32: the strips start at 28.4, 34.8, 41.2 and 47.6, and
      // the last ends at 54.
      pen.Box(12, 22, 40, 32, 4, layers[0]);
      for (int i = 1; i < 5; ++i) pen.Box(12, 22 + i * 6.4f, 40, 6.4f, 0, layers[i], false);
      pen.Box(10, 18, 44, 7, 3, kWhite);
      for (float x : {16.f, 24.f, 34.f, 44.f}) pen.Line(x, 20, x + 2, 22, 1.5f, Hex(0xEE5253));
      break;
    }
    default:  // a green tea mousse dome with a mint leaf
      pen.Ellipse(32, 54, 24, 5, kWhite);
      pen.Shape(12, 18, 40, 36, [](Vector2 p) { return std::max(Len(p, {32, 48}) - 20, p.y - 50); }, Hex(0x9BC53D));
      pen.Box(12, 46, 40, 6, 2, Hex(0x6B4226));
      pen.Ellipse(36, 24, 6, 3, kLeaf);
      pen.Circle(28, 26, 3, Hex(0xFFF6E5));
      break;
  }
}

// ---- 5: fast food ----
void FastFood(Pen& pen, int k) {
  switch (k) {
    case 0:  // a burger
      // The top bun is a circle cut off below y = 30. The layers then follow from top to bottom,
      // each drawn over the lower edge of the one above.
      pen.Shape(10, 10, 44, 22, [](Vector2 p) { return std::max(Len(p, {32, 30}) - 21, p.y - 30); }, Hex(0xE9A23B));
      for (float x : {22.f, 32.f, 42.f}) pen.Ellipse(x, 20, 1.4f, 0.9f, Hex(0xFFF3D6), false);
      pen.Poly({{9, 32}, {55, 32}, {50, 38}, {42, 34}, {32, 39}, {22, 34}, {14, 38}}, kLeaf);
      pen.Box(12, 35, 40, 4, 1, Hex(0xFECA57));
      pen.Box(11, 39, 42, 7, 3, Hex(0x7B4B2A));
      pen.Box(11, 47, 42, 9, 4, Hex(0xE9A23B));
      break;
    case 1:  // fries in a red box
      // Heights repeat in threes, with tops at y = 8, 12 and 16, for an uneven look. The lower
      // ends, at 38 to 46, are hidden by the box drawn next, which starts at 28.
      for (int i = 0; i < 6; ++i) pen.Box(18 + i * 4.8f, 8 + (i % 3) * 4.f, 4, 30, 1.5f, Hex(0xFFD93D));
      pen.Poly({{14, 28}, {50, 28}, {46, 58}, {18, 58}}, Hex(0xEE5253));
      pen.Circle(32, 42, 5, Hex(0xFECA57), false);
      break;
    case 2:  // a hot dog with mustard
      pen.Box(6, 32, 52, 16, 8, Hex(0xE9B872));
      pen.Box(4, 26, 56, 10, 5, Hex(0xC0392B));
      pen.Wave({{10, 30}, {16, 27}, {22, 32}, {28, 27}, {34, 32}, {40, 27}, {46, 32}, {52, 28}}, 2.2f,
               Hex(0xFECA57));
      pen.Box(8, 36, 48, 6, 3, Hex(0xF5CF8E), false);
      break;
    case 3:  // a pizza slice
      pen.Poly({{10, 14}, {54, 14}, {32, 60}}, Hex(0xFFD166));
      pen.Box(8, 9, 48, 9, 4.5f, Hex(0xD99A4E));
      for (auto [x, y] : {std::pair{24.f, 24.f}, {38.f, 26.f}, {31.f, 38.f}}) pen.Circle(x, y, 4, Hex(0xD63031));
      pen.Circle(34, 48, 1.6f, kLeaf, false);
      break;
    case 4:  // a taco: the fillings over the folded shell
      // The fillings come first and the shell's half disc covers everything they have below y =
      // 32, so they seem to stick out of the fold.
      pen.Wave({{12, 32}, {18, 25}, {24, 30}, {30, 24}, {36, 29}, {42, 24}, {48, 30}, {52, 32}}, 5, kLeaf);
      pen.Circle(24, 28, 3, Hex(0xEE5253), false);
      pen.Circle(39, 27, 3, Hex(0xEE5253), false);
      pen.Box(14, 29, 36, 5, 2, Hex(0x8B4A2B), false);
      pen.Pie(32, 32, 24, 0, 180, Hex(0xF6C667));
      pen.Shine(22, 40, 5, 2, 0.35f);
      break;
    case 5:  // a sandwich
      pen.Poly({{8, 52}, {56, 52}, {14, 12}}, Hex(0xF3D9A4));
      // A smaller triangle without a rim, placed inside the first, leaves a strip of the darker
      // colour as the crust.
      pen.Poly({{12, 48}, {50, 48}, {16, 18}}, Hex(0xFFF3D6), false);
      pen.Wave({{12, 44}, {22, 40}, {32, 45}, {44, 41}, {52, 45}}, 3.5f, kLeaf);
      pen.Wave({{14, 36}, {24, 33}, {34, 37}}, 3.5f, Hex(0xFF7F7F));
      pen.Box(8, 50, 48, 6, 2, Hex(0xD9A066));
      break;
    case 6:  // a chicken drumstick
      pen.Line(44, 44, 54, 54, 6, kWhite);
      pen.Circle(55, 52, 4, kWhite);
      pen.Circle(52, 56, 4, kWhite);
      pen.Ellipse(28, 28, 20, 16, Hex(0xC8772F));
      pen.Shine(22, 22, 6, 3, 0.4f);
      break;
    default:  // onion rings
      pen.Ring(22, 40, 11, 6, Hex(0xE6B35A));
      pen.Ring(42, 40, 11, 6, Hex(0xE6B35A));
      // Drawn last so that it rests on the two lower rings; its rim separates it from them.
      pen.Ring(32, 22, 11, 6, Hex(0xE9A23B));
      break;
  }
}

// ---- 6: ice creams ----
void Cone(Pen& pen) {
  // Callers draw the cone before the scoops, which then hang over its opening at y = 34. A scoop
  // centred at y = 26 with radius 13, for instance, reaches down to 39.
  pen.Poly({{20, 34}, {44, 34}, {32, 62}}, Hex(0xE2A55C));
  pen.Line(26, 38, 36, 54, 1.4f, Hex(0xB5773C));
  pen.Line(38, 38, 28, 54, 1.4f, Hex(0xB5773C));
}
void IceCream(Pen& pen, int k) {
  const Color vanilla = Hex(0xFFF1C9), strawberry = Hex(0xFF9EBB), chocolate = Hex(0x8B5A3C),
              mint = Hex(0xA8E6CF);
  switch (k) {
    case 0:  // one vanilla scoop
      Cone(pen);
      pen.Circle(32, 26, 13, vanilla);
      pen.Circle(28, 13, 1.5f, Hex(0x8B5A3C), false);
      break;
    case 1:  // strawberry over chocolate
      Cone(pen);
      pen.Circle(32, 28, 12, chocolate);
      pen.Circle(32, 15, 11, strawberry);
      break;
    case 2:  // three scoops
      Cone(pen);
      pen.Circle(24, 30, 9, mint);
      pen.Circle(40, 30, 9, vanilla);
      pen.Circle(32, 17, 10, chocolate);
      break;
    case 3:  // an orange ice lolly
      pen.Box(29, 42, 6, 18, 3, Hex(0xE2C08D));
      pen.Box(18, 6, 28, 40, 12, Hex(0xFF9F43));
      pen.Shine(24, 18, 2.5f, 7);
      break;
    case 4:  // a two-tone ice lolly with a bite
      pen.Box(29, 42, 6, 18, 3, Hex(0xE2C08D));
      pen.Shape(16, 4, 32, 44, [](Vector2 p) {
        // The bite is a circle of radius 8 at the upper right corner, taken out by negating its
        // distance.
        return std::max(UiPainter::RoundedRectDistance(p, {18, 6, 28, 40}, 12), -(Len(p, {46, 10}) - 8));
      }, Hex(0x54A0FF));
      // The second colour uses the same outline, kept only below y = 28, and has no rim so the two
      // halves meet cleanly. It need not repeat the bite, which ends at y = 18.
      pen.Shape(16, 24, 32, 24, [](Vector2 p) {
        return std::max(UiPainter::RoundedRectDistance(p, {18, 6, 28, 40}, 12), 28 - p.y);
      }, Hex(0xFF6B9A), false);
      break;
    case 5:  // a sundae in a glass with a cherry
      pen.Box(29, 48, 6, 8, 1, kGlass);
      pen.Ellipse(32, 58, 12, 3, kGlass);
      pen.Shape(12, 26, 40, 24, [](Vector2 p) { return std::max(Len(p, {32, 26}) - 22, 28 - p.y); }, kGlass);
      pen.Circle(24, 26, 9, vanilla);
      pen.Circle(40, 26, 9, strawberry);
      pen.Circle(32, 20, 9, chocolate);
      pen.Circle(33, 8, 4, Hex(0xD7263D));
      break;
    case 6:  // a soft-serve swirl
      Cone(pen);
      pen.Ellipse(32, 32, 15, 5, vanilla);
      pen.Ellipse(32, 25, 12, 5, vanilla);
      pen.Ellipse(32, 18, 9, 4.5f, vanilla);
      pen.Poly({{28, 14}, {36, 14}, {33, 5}}, vanilla);
      break;
    default:  // an ice cream sandwich
      pen.Box(8, 16, 48, 10, 4, chocolate);
      pen.Box(10, 26, 44, 12, 0, vanilla);
      pen.Box(8, 38, 48, 10, 4, chocolate);
      for (float x : {16.f, 26.f, 36.f, 46.f}) {
        pen.Circle(x, 21, 1.3f, Light(chocolate, 0.3f), false);
        pen.Circle(x, 43, 1.3f, Light(chocolate, 0.3f), false);
      }
      break;
  }
}

// ---- 7: drinks ----
void Drink(Pen& pen, int k) {
  switch (k) {
    case 0:  // milk with a striped straw
      // The straw is drawn before the glass, so its lower end lies behind it. The bubble tea does
      // the same.
      pen.Line(38, 24, 46, 4, 3, Hex(0xEE5253));
      pen.Poly({{16, 18}, {48, 18}, {44, 60}, {20, 60}}, kGlass);
      pen.Poly({{18, 28}, {46, 28}, {43, 58}, {21, 58}}, kWhite, false);
      break;
    case 1:  // orange juice with a slice on the rim
      pen.Poly({{16, 18}, {48, 18}, {44, 60}, {20, 60}}, kGlass);
      pen.Poly({{17.5f, 26}, {46.5f, 26}, {43, 58}, {21, 58}}, Hex(0xFFA62B), false);
      pen.Pie(46, 18, 9, 180, 360, Hex(0xFFD08A));
      // The flesh is smaller and stops 5 degrees short at both ends, leaving the paler slice
      // visible as peel all round.
      pen.Pie(46, 18, 6.5f, 185, 355, Hex(0xFF9F1C), false);
      break;
    case 2:  // a red can
      pen.Box(18, 8, 28, 50, 6, Hex(0xE8364F));
      pen.Box(18, 8, 28, 6, 3, Hex(0xC9CFD5));
      pen.Box(18, 52, 28, 6, 3, Hex(0xC9CFD5));
      pen.Wave({{18, 36}, {26, 30}, {34, 36}, {46, 28}}, 3, kWhite);
      break;
    case 3:  // hot cocoa in a mug
      // The handle is a whole ring, and the mug's body, drawn next up to x = 48, hides its left
      // half.
      pen.Ring(48, 38, 8, 4, Hex(0x54A0FF));
      pen.Box(12, 24, 36, 34, 6, Hex(0x54A0FF));
      pen.Ellipse(30, 25, 17, 4, Hex(0x6B4226), false);
      for (float x : {22.f, 30.f, 38.f}) pen.Wave({{x, 18}, {x + 2, 13}, {x, 8}, {x + 2, 4}}, 2, Hex(0xFFFFFF, 0.8f));
      break;
    case 4:  // bubble tea
      pen.Line(36, 20, 40, 2, 5, Hex(0xFF9EBB));
      pen.Poly({{16, 16}, {48, 16}, {44, 60}, {20, 60}}, kGlass);
      pen.Poly({{17.5f, 24}, {46.5f, 24}, {44, 58}, {20, 58}}, Hex(0xD9B38C), false);
      for (auto [x, y] : {std::pair{24.f, 52.f}, {30.f, 54.f}, {36.f, 52.f}, {41.f, 54.f}, {27.f, 47.f}, {38.f, 47.f}})
        pen.Circle(x, y, 2.6f, Hex(0x3B2A20), false);
      pen.Ellipse(32, 16, 17, 4, Hex(0xFFFFFF, 0.8f));
      break;
    case 5:  // a juice box with its straw
      pen.Line(40, 14, 46, 2, 2.5f, kWhite);
      pen.Box(16, 14, 32, 44, 3, Hex(0x2ECC71));
      pen.Poly({{16, 14}, {32, 8}, {48, 14}}, Light(Hex(0x2ECC71), 0.25f));
      pen.Circle(32, 38, 9, Hex(0xEE5253));
      pen.Line(32, 29, 34, 26, 2, Hex(0x6B8E23));
      break;
    case 6:  // a blue cocktail with a little umbrella
      pen.Line(32, 34, 32, 54, 3, kGlass);
      pen.Ellipse(32, 56, 12, 3, kGlass);
      pen.Poly({{10, 14}, {54, 14}, {32, 36}}, kGlass);
      // The drink is a smaller triangle inside the bowl, so glass shows along both sides.
      pen.Poly({{13, 17}, {51, 17}, {32, 34}}, Hex(0x54C6EB), false);
      pen.Line(44, 16, 50, 2, 1.5f, Hex(0x7B4B2A));
      pen.Pie(48, 6, 9, 190, 350, Hex(0xFF6B9A));
      break;
    default:  // lemonade in a bottle
      pen.Box(27, 4, 10, 14, 2, kGlass);
      pen.Box(18, 16, 28, 44, 8, kGlass);
      pen.Box(20, 24, 24, 34, 6, Hex(0xFFE66D), false);
      pen.Circle(32, 40, 6, Hex(0xFFF6E5));
      pen.Circle(32, 40, 4, Hex(0xFFD93D), false);
      pen.Box(26, 2, 12, 5, 2, Hex(0xEE5253));
      break;
  }
}

// ---- 8: specials, each on a gold plate with a sparkle ----
void Special(Pen& pen, int k) {
  // Every special gets this plate before its dish and the two sparkles after it, so a new case
  // needs to draw only the food.
  pen.Ellipse(32, 52, 29, 8, kGold);
  pen.Ellipse(32, 51, 22, 5, Light(kGold, 0.45f), false);
  switch (k) {
    case 0:  // a rice bowl topped with chicken
      pen.Pie(32, 34, 20, 0, 180, Hex(0xE85D75));
      // The rice is the top of a circle cut at y = 35, one unit below the bowl's flat edge at 34,
      // so the two overlap without a gap.
      pen.Shape(12, 16, 40, 20, [](Vector2 p) { return std::max(Len(p, {32, 36}) - 19, p.y - 35); }, kWhite);
      pen.Box(20, 22, 12, 8, 3, Hex(0xC8772F));
      pen.Box(32, 24, 12, 7, 3, Hex(0xC8772F));
      pen.Circle(42, 22, 2.5f, kLeaf);
      break;
    case 1:  // a pot of stew
      // The handles go in first: they reach x = 14 and 50, and the pot's body from 12 to 52 covers
      // their inner ends.
      pen.Box(6, 30, 8, 5, 2, Hex(0x5D6D7E));
      pen.Box(50, 30, 8, 5, 2, Hex(0x5D6D7E));
      pen.Box(12, 26, 40, 24, 6, Hex(0x7F8C8D));
      pen.Ellipse(32, 27, 19, 4, Hex(0xA0522D), false);
      pen.Circle(26, 27, 2.5f, Hex(0xFF9F43), false);
      pen.Circle(36, 26, 2.5f, kLeaf, false);
      for (float x : {24.f, 34.f}) pen.Wave({{x, 20}, {x + 2, 14}, {x, 8}}, 2, Hex(0xFFFFFF, 0.8f));
      break;
    case 2:  // a fish pie with a lattice
      // From 180 to 360 degrees is the upper half, which gives the domed crust; the box drawn over
      // its base at y = 38 makes the edge of the dish.
      pen.Pie(32, 40, 22, 180, 360, Hex(0xE9A23B));
      for (float x : {20.f, 28.f, 36.f, 44.f}) pen.Line(x, 22, x + 4, 40, 2, Hex(0xC47F1F));
      pen.Box(10, 38, 44, 8, 3, Hex(0xD99A4E));
      pen.Poly({{26, 30}, {34, 26}, {38, 30}, {34, 34}}, Hex(0x9FD8FF), false);
      break;
    case 3:  // a heap of vegetables
      pen.Circle(22, 38, 9, Hex(0x2E9E4F));
      pen.Circle(20, 30, 6, Hex(0x2E9E4F));
      pen.Poly({{30, 20}, {36, 22}, {30, 46}}, Hex(0xFF8C1A));
      pen.Line(33, 21, 36, 14, 2, kLeaf);
      pen.Circle(42, 38, 8, Hex(0xEE5253));
      pen.Circle(36, 42, 5, Hex(0xFECA57));
      break;
    case 4:  // a holiday roast turkey
      pen.Line(14, 36, 8, 28, 4, kWhite);
      pen.Line(50, 36, 56, 28, 4, kWhite);
      pen.Ellipse(32, 36, 20, 14, Hex(0xB8652A));
      pen.Ellipse(24, 30, 6, 3, Hex(0xD9883F), false);
      pen.Circle(16, 44, 3, kLeaf, false);
      pen.Circle(48, 44, 3, Hex(0xEE5253), false);
      break;
    case 5:  // a silver dome
      // The cover is the upper half of a circle of radius 22, cut at y = 44, with its top at y =
      // 22 just under the knob.
      pen.Shape(10, 14, 44, 32, [](Vector2 p) { return std::max(Len(p, {32, 44}) - 22, p.y - 44); },
                Hex(0xD5DBE1));
      pen.Circle(32, 19, 3.5f, Hex(0xB5BCC2));
      pen.Shine(22, 32, 3, 6, 0.7f);
      break;
    default:  // the royal banquet: a crown over the plate
      pen.Circle(22, 42, 7, Hex(0xC8772F));
      pen.Circle(42, 42, 7, Hex(0xEE5253));
      pen.Poly({{14, 34}, {14, 14}, {23, 24}, {32, 8}, {41, 24}, {50, 14}, {50, 34}}, kGold);
      for (float x : {23.f, 32.f, 41.f}) pen.Circle(x, 29, 2.2f, Hex(0xEE5253), false);
      break;
  }
  pen.Sparkle(54, 10, 7, Hex(0xFFF3B0));
  pen.Sparkle(9, 20, 4, Hex(0xFFF3B0));
}

using Painter = void (*)(Pen&, int);
// Indexed by category number, so the order here must match the categories. Within a category, an
// item number without its own case gets the default drawing: adding a food without adding a case
// would repeat that picture.
constexpr Painter kPainters[kFoodCategories] = {Potion, Dessert, Fruit, Cake, FastFood, IceCream, Drink, Special};

// The locked look: the same drawing in pale grey, a little faded.
Color Locked(Color c) {
  // The weights add up to 1, so the brightness is squeezed into 0.45 to 0.85: black becomes 0.45,
  // white 0.85 and pure red 0.57. Dark lines therefore stay visible but soft.
  const float v = 0.45f + 0.4f * (0.3f * c.r + 0.59f * c.g + 0.11f * c.b);
  return Color(v, v, v, c.a * 0.8f);
}

// Painted when a food is first shown; the locked atlas is the same atlas recoloured.
void DrawAll(UIAtlasBuilder& b) {
  // The category and item are captured by value because the drawing may run after these loops have
  // ended. Each picture gets its own pen and a square of kPixels.
  for (int c = 0; c < kFoodCategories; ++c)
    for (int i = 0; i < kFoodsInCategory[c]; ++i)
      b.DrawLater(FoodSpriteName(c, i), kPixels, kPixels, [c, i](UiPainter& painter) {
        Pen pen(painter);
        kPainters[c](pen, i);
      });
}

// Has no drawings of its own, so a change to a food's picture carries over to its locked look. It
// needs the food atlas to be registered under kFoodAtlas.
void DrawLocked(UIAtlasBuilder& b) { b.DeriveFrom(kFoodAtlas, Locked); }

// The bowl's texture: the food's picture from the atlas, so that it is painted once.
std::shared_ptr<Texture2D> MakeTexture(int category, int item) {
  const std::string name = FoodSpriteName(category, item);
  UIAtlasRef atlas = UIAtlas::Find(kFoodAtlas);
  const UISpriteData* sprite = atlas ? atlas->GetSprite(name) : nullptr;
  // Returns null when the atlas is not found or has no sprite of that name, so the code below can
  // rely on both.
  if (!sprite) return nullptr;
  const UiImage& pixels = *atlas->texture();
  auto texture = std::make_shared<Texture2D>(sprite->width, sprite->height);
  texture->name = name;
  // Pictures keep their rows from the top, textures from the bottom.
  const size_t row = static_cast<size_t>(sprite->width) * 4;
  const int h = sprite->height;
  // Copies the sprite's rectangle one row at a time, because its rows are not adjacent in the
  // wider atlas. Row y goes to h - 1 - y, which turns the picture over: with a height of 64, row 0
  // lands in row 63. Both sides use 4 bytes per pixel.
  for (int y = 0; y < h; ++y)
    std::memcpy(&texture->rawData()[(h - 1 - y) * row],
                &pixels.pixels()[(static_cast<size_t>(sprite->y + y) * pixels.width() + sprite->x) * 4], row);
  texture->Apply();
  return texture;
}
}  // namespace

// The one source of a food's name. The atlas sprite, the registered texture and the texture's own
// name all use it, so they cannot drift apart.
std::string FoodSpriteName(int category, int item) { return FoodId{category, item}.SpriteName(); }

// May be called again: atlases and textures already registered under these names are kept. Nothing
// is painted here, as each texture is registered with a function that makes it on request.
void RegisterFoodArt() {
  if (!UIAtlas::IsRegistered(kFoodAtlas))
    UIAtlas::Register(kFoodAtlas, DrawAll, S);
  if (!UIAtlas::IsRegistered(kFoodLockedAtlas))
    UIAtlas::Register(kFoodLockedAtlas, DrawLocked, S);
  for (int c = 0; c < kFoodCategories; ++c)
    for (int i = 0; i < kFoodsInCategory[c]; ++i) {
      const std::string name = FoodSpriteName(c, i);
      // The lambda holds copies of the two numbers, since it is called after the loop has moved
      // on.
      if (!TextureRegistry::Has(name)) TextureRegistry::Register(name, [c, i] { return MakeTexture(c, i); });
    }
}

}  // namespace content
