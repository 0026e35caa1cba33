/*
 * Paints the shared interface sprites from simple shapes into the atlas builder it is given.
 * InterfaceArt::Draw requests one named picture after another; raised boxes, bars and icons go
 * through helpers that fix their proportions, while the other pictures give their own size and
 * painter. Apart from a few pixel-sized shapes, coordinates are written in units and become pixels
 * through P, R or S, with y growing downward. Within a picture later fills cover earlier ones, so
 * their order is part of the design.
 */
#include "content/ui/InterfaceArt.h"

#include <cmath>
#include <vector>

#include "engine/ui/widgets/UIAtlasBuilder.h"

namespace content {
namespace {

using namespace engine;

constexpr float S = InterfaceArt::kPixelsPerUnit;
constexpr int kIcon = 48;  // icon size in units
const Color kWhite = Color::white;
const Color kInk = InterfaceArt::kChocolate;

Vector2 P(float x, float y) { return {x * S, y * S}; }
Rect R(float x, float y, float w, float h) { return {x * S, y * S, w * S, h * S}; }

// Gives every icon a square of 48 units, 96 pixels at 2 pixels per unit, so a painter can count on
// (24, 24) being the centre.
void Icon(UIAtlasBuilder& b, const char* name, const std::function<void(UiPainter&)>& paint) {
  b.Draw(name, static_cast<int>(kIcon * S), static_cast<int>(kIcon * S), paint);
}

// Takes its centre and radii in pixels, already scaled. Outer and inner corners alternate,
// starting straight up at -90 degrees; with 5 points the step is 36 degrees, so the first inner
// corner lies at -54.
std::vector<Vector2> Star(Vector2 c, float outer, float inner, int points = 5) {
  std::vector<Vector2> v;
  for (int i = 0; i < points * 2; ++i) {
    float a = (-90 + i * 180.0f / points) * Mathf::Deg2Rad;
    float r = i % 2 == 0 ? outer : inner;
    v.push_back(c + Vector2(std::cos(a), std::sin(a)) * r);
  }
  return v;
}

// Angles start at the right-hand side and grow clockwise on screen, because y points down: 0 to
// 180 sags through the bottom, 180 to 360 arches over the top. Both ends are included, so there is
// one point more than `steps`.
std::vector<Vector2> Arc(Vector2 c, float r, float a0, float a1, int steps = 24) {
  std::vector<Vector2> v;
  for (int i = 0; i <= steps; ++i) {
    float a = (a0 + (a1 - a0) * i / steps) * Mathf::Deg2Rad;
    v.push_back(c + Vector2(std::cos(a), std::sin(a)) * r);
  }
  return v;
}

// The corners stay in units until they are turned and are scaled only then, which is why the pivot
// is a bare (24, 24). At 90 degrees the tip (42, 24) lands on (24, 42), lower on the screen, so
// the arrow points down.
void Arrow(UiPainter& p, float angleDeg) {
  // An arrow pointing right, turned about the icon's centre.
  std::vector<Vector2> shape{{6, 20}, {26, 20}, {26, 10}, {42, 24}, {26, 38}, {26, 28}, {6, 28}};
  float a = angleDeg * Mathf::Deg2Rad;
  for (auto& q : shape) {
    // Copied before `q` is overwritten, since both new coordinates need the old x and y.
    Vector2 d = q - Vector2(24, 24);
    q = Vector2(24 + d.x * std::cos(a) - d.y * std::sin(a), 24 + d.x * std::sin(a) + d.y * std::cos(a)) * S;
  }
  p.FillPolygon(shape, kInk);
}

void Speaker(UiPainter& p) {
  p.FillRoundedRect(R(8, 18, 10, 12), 2 * S, kInk);
  p.FillPolygon({P(14, 18), P(26, 8), P(26, 40), P(14, 30)}, kInk);
}

// The radius of 7.5 units is half the body's height of 15, which makes the ends full half circles.
// The borders are in pixels: 16 at the sides and 14 above and below leave 32 by 4 of the 64 by 32
// picture to stretch.
void Pill(UIAtlasBuilder& b, const char* name, Color c) {
  b.Draw(name, static_cast<int>(32 * S), static_cast<int>(16 * S), [c](UiPainter& p) {
    p.FillRoundedRect(R(0.5f, 0.5f, 31, 15), 7.5f * S, c);
    p.FillRoundedRect(R(3, 1.5f, 26, 4), 2 * S, InterfaceArt::Shade(c, 0.35f));
  }, {static_cast<int>(8 * S), static_cast<int>(7 * S), static_cast<int>(8 * S), static_cast<int>(7 * S)});
}

}  // namespace

// The size of `t` is the share of white or black mixed in, so -0.2 gives a fifth of black. Alpha
// is kept as it was, whatever the mix.
Color InterfaceArt::Shade(Color c, float t) {
  Color target = t >= 0 ? Color(1, 1, 1, c.a) : Color(0, 0, 0, c.a);
  Color out = Color::Lerp(c, target, std::fabs(t));
  out.a = c.a;
  return out;
}

// The slice borders are worked out from the same measures as the picture, so that corners, top
// edge and shadow stay out of the stretched middle. For "panel" they are 38 pixels at the sides,
// 46 at the bottom, where the shadow needs room, and 40 at the top. A larger radius needs a larger
// size, or no middle is left.
void InterfaceArt::DrawRaisedBox(UIAtlasBuilder& b, const char* name, Color body, float radius, int size, float scale) {
  int px = static_cast<int>(size * scale);
  float shadowDrop = 4 * scale, edge = 3 * scale, r = radius * scale, blur = 2 * scale;
  // For a 48-unit box at scale 2 the picture is 96 pixels and the body runs from y 1 to 84. Its
  // shadow, 8 lower, ends at 92 and leaves the last 4 pixels for the blur.
  Rect bodyRect{blur, 1, px - 2 * blur, px - shadowDrop - blur - 1};
  b.Draw(name, px, px, [=](UiPainter& p) {
    Rect shadow = bodyRect;
    shadow.y += shadowDrop;
    p.FillSoftRoundedRect(shadow, r, blur, Color(0, 0, 0, 0.25f));
    // The lighter top edge shows above a body drawn 3 units lower.
    p.FillRoundedRect(bodyRect, r, Shade(body, 0.35f));
    Rect lower{bodyRect.x, bodyRect.y + edge, bodyRect.width, bodyRect.height - edge};
    // Distances are negative inside a shape, so the larger of two keeps only what lies in both:
    // the rounded body, and everything below the line `edge` pixels under its top. The corners
    // thus still follow the full body's outline.
    p.FillDistance(bodyRect, [=](Vector2 q) {
      return std::max(UiPainter::RoundedRectDistance(q, bodyRect, r), lower.y - q.y);
    }, body);
  }, {static_cast<int>(r + blur + 2), static_cast<int>(r + shadowDrop + blur + 2), static_cast<int>(r + blur + 2),
      static_cast<int>(r + edge + 2)});
}

void InterfaceArt::Draw(UIAtlasBuilder& b) {
  // ---- panels and buttons ----
  DrawRaisedBox(b, "panel", kCream, 16, 48);
  // White cannot get any lighter, so the top edge does not show here, nor on button_white or in
  // the highlight of bar_fill.
  DrawRaisedBox(b, "panel_white", kWhite, 16, 48);
  DrawRaisedBox(b, "button_orange", kOrange, 12, 40);
  DrawRaisedBox(b, "button_green", kGreen, 12, 40);
  DrawRaisedBox(b, "button_blue", kBlue, 12, 40);
  DrawRaisedBox(b, "button_red", kRed, 12, 40);
  DrawRaisedBox(b, "button_white", kWhite, 12, 40);
  DrawRaisedBox(b, "ButtonDown", Shade(kCream, -0.08f), 12, 40);
  DrawRaisedBox(b, "ButtonDownSelect", kOrange, 12, 40);

  // ---- bars ----
  Pill(b, "bar_bg", Color::Hex(0xE9DCC9));
  Pill(b, "bar_fill", kWhite);
  Pill(b, "bar_blue", kBlue);
  Pill(b, "bar_orange", kOrange);
  Pill(b, "bar_violet", kViolet);
  Pill(b, "bar_yellow", kYellow);
  Pill(b, "bar_teal", kTeal);
  Pill(b, "bar_green", kGreen);
  Pill(b, "bar_red", kRed);

  // ---- plain shapes ----
  b.Draw("white", 8, 8, [](UiPainter& p) { p.Clear(kWhite); });
  // These small shapes are sized in pixels, not units: 4 by 16 pixels are 2 by 8 units.
  b.Draw("caret", 4, 16, [](UiPainter& p) { p.Clear(kWhite); });
  b.Draw("circle", 64, 64, [](UiPainter& p) { p.FillCircle({32, 32}, 31.5f, kWhite); });
  b.Draw("rounded", 48, 48, [](UiPainter& p) { p.FillRoundedRect({0, 0, 48, 48}, 24, kWhite); },
         {26, 26, 26, 26});
  b.Draw("bubble", static_cast<int>(48 * S), static_cast<int>(56 * S), [](UiPainter& p) {
    p.FillSoftRoundedRect(R(2, 4, 44, 40), 14 * S, S, Color(0, 0, 0, 0.2f));
    p.FillRoundedRect(R(2, 2, 44, 40), 14 * S, kWhite);
    // The tail starts at y 40 while the bubble ends at 42; the overlap hides the joint.
    p.FillPolygon({P(18, 40), P(30, 40), P(24, 54)}, kWhite);
  }, {static_cast<int>(16 * S), static_cast<int>(16 * S), static_cast<int>(16 * S), static_cast<int>(16 * S)});
  b.Draw("toggle_off", static_cast<int>(64 * S), static_cast<int>(36 * S), [](UiPainter& p) {
    p.FillRoundedRect(R(1, 1, 62, 34), 17 * S, Color::Hex(0xC8BBAA));
    // The knob sits 13 units left of the middle at 32, and in toggle_on 13 units right of it, at
    // 45. Both pictures share size and track, so only knob and colour change when they are
    // swapped.
    p.FillCircle(P(19, 18), 13 * S, kWhite);
  });
  b.Draw("toggle_on", static_cast<int>(64 * S), static_cast<int>(36 * S), [](UiPainter& p) {
    p.FillRoundedRect(R(1, 1, 62, 34), 17 * S, kGreen);
    p.FillCircle(P(45, 18), 13 * S, kWhite);
  });
  b.Draw("checkbox", static_cast<int>(40 * S), static_cast<int>(40 * S), [](UiPainter& p) {
    p.FillRoundedRect(R(2, 2, 36, 36), 8 * S, kWhite);
    p.StrokeRoundedRect(R(2, 2, 36, 36), 8 * S, 3 * S, kOrange);
  });
  // Has the same 40-unit square as "checkbox", so the two line up when centred on each other.
  b.Draw("check", static_cast<int>(40 * S), static_cast<int>(40 * S),
         [](UiPainter& p) { p.Polyline({P(9, 21), P(17, 29), P(32, 11)}, 5 * S, kGreen); });
  b.Draw("warning", static_cast<int>(32 * S), static_cast<int>(32 * S), [](UiPainter& p) {
    p.FillCircle(P(16, 16), 15 * S, kRed);
    p.Line(P(16, 8), P(16, 18), 4 * S, kWhite);
    p.FillCircle(P(16, 24), 2.3f * S, kWhite);
  });

  // ---- icons ----
  Icon(b, "paw", [](UiPainter& p) {
    p.FillEllipse(P(24, 31), {11 * S, 9 * S}, kInk);
    p.FillEllipse(P(11, 20), {4 * S, 5 * S}, kInk);
    p.FillEllipse(P(19, 12), {4 * S, 5.5f * S}, kInk);
    p.FillEllipse(P(29, 12), {4 * S, 5.5f * S}, kInk);
    p.FillEllipse(P(37, 20), {4 * S, 5 * S}, kInk);
  });
  Icon(b, "bone", [](UiPainter& p) {
    Color bone = Color::Hex(0xFBEFD5), rim = Color::Hex(0xC9A77C);
    // The whole bone is painted in the rim colour first and then again slightly thinner. Finishing
    // one colour before the next keeps rim lines from crossing where shaft and knobs meet.
    for (auto [c, r] : {std::pair{rim, 6.5f}, std::pair{bone, 5.0f}}) {
      p.Line(P(13, 35), P(35, 13), r * 1.4f * S, c);
      for (Vector2 k : {P(8, 34), P(14, 40), P(34, 8), P(40, 14)}) p.FillCircle(k, r * S, c);
    }
  });
  Icon(b, "coin", [](UiPainter& p) {
    p.FillCircle(P(24, 24), 21 * S, Color::Hex(0xE0A526));
    p.FillCircle(P(24, 24), 17 * S, kGold);
    p.StrokeCircle(P(24, 24), 13 * S, 1.5f * S, Color::Hex(0xE0A526));
    p.FillPolygon(Star(P(24, 24.5f), 8 * S, 3.5f * S), Color::Hex(0xFFE08A));
  });
  Icon(b, "star", [](UiPainter& p) {
    // The centre is at 26 because a star reaches further up than down: this one spans y 5 to 43,
    // which is even about 24.
    p.FillPolygon(Star(P(24, 26), 21 * S, 9 * S), Color::Hex(0xE8A93B));
    p.FillPolygon(Star(P(24, 26), 18 * S, 7.5f * S), kYellow);
  });
  Icon(b, "house", [](UiPainter& p) {
    p.FillRect(R(11, 22, 26, 20), kCream);
    p.FillPolygon({P(4, 24), P(24, 6), P(44, 24)}, kOrange);
    p.FillRoundedRect(R(20, 30, 8, 12), 2 * S, kInk);
  });
  Icon(b, "food", [](UiPainter& p) {
    p.FillPolygon({P(6, 26), P(42, 26), P(36, 40), P(12, 40)}, kOrange);
    p.FillRect(R(6, 24, 36, 3), InterfaceArt::Shade(kOrange, -0.2f));
    p.FillEllipse(P(24, 24), {14 * S, 5 * S}, Color::Hex(0xB5651D));
    // The top of the handle doubles as the fork's middle prong, between the two at x 30 and 38.
    p.Line(P(34, 4), P(34, 20), 2.5f * S, kInk);
    for (float x : {30.0f, 38.0f}) p.Line(P(x, 4), P(x, 11), 2 * S, kInk);
    p.Line(P(30, 11), P(38, 11), 2 * S, kInk);
  });
  Icon(b, "moon", [](UiPainter& p) {
    Vector2 c = P(22, 24), cut = P(31, 18);
    float r = 18 * S, rc = 15 * S;
    // A disc with a bite taken out: `rc` minus the distance to `cut` is positive within the bite,
    // and the maximum lets that win over the disc. The rectangle is exactly the box around the
    // disc.
    p.FillDistance(R(4, 6, 36, 36), [=](Vector2 q) { return std::max(glm::length(q - c) - r, rc - glm::length(q - cut)); },
                   kYellow);
  });
  Icon(b, "ball", [](UiPainter& p) {
    // A beach ball: six coloured wedges and a white cap.
    Vector2 c = P(24, 24);
    float r = 19 * S;
    Color wedges[] = {kRed, kWhite, kYellow, kWhite, kBlue, kWhite};
    // The wedges run clockwise from the top, and the sixth ends at 270 degrees, where the first
    // began.
    for (int i = 0; i < 6; ++i) p.FillPie(c, r, -90 + i * 60.0f, -30 + i * 60.0f, wedges[i]);
    p.FillCircle(c, 4 * S, kWhite);
    p.StrokeCircle(c, r, 1.5f * S, InterfaceArt::Shade(kBlue, -0.3f));
  });
  Icon(b, "shirt", [](UiPainter& p) {
    p.FillPolygon({P(16, 6), P(32, 6), P(44, 14), P(39, 23), P(34, 20), P(34, 42), P(14, 42), P(14, 20), P(9, 23),
                   P(4, 14)},
                  kBlue);
    // The neckline is painted cream, not cut out, so it stays cream over any background.
    p.FillEllipse(P(24, 7), {5 * S, 3 * S}, kCream);
  });
  Icon(b, "sofa", [](UiPainter& p) {
    p.FillRoundedRect(R(9, 12, 30, 18), 4 * S, InterfaceArt::Shade(kOrange, -0.1f));
    p.FillRoundedRect(R(4, 20, 40, 16), 4 * S, kOrange);
    // The arms come after the seat to cover its ends, and their darker shade sets them apart.
    p.FillRoundedRect(R(3, 18, 8, 18), 4 * S, InterfaceArt::Shade(kOrange, -0.2f));
    p.FillRoundedRect(R(37, 18, 8, 18), 4 * S, InterfaceArt::Shade(kOrange, -0.2f));
    p.FillRect(R(8, 36, 4, 5), kInk);
    p.FillRect(R(36, 36, 4, 5), kInk);
  });
  Icon(b, "camera", [](UiPainter& p) {
    p.FillRoundedRect(R(4, 14, 40, 26), 5 * S, Color::Hex(0x5D6D7E));
    p.FillRoundedRect(R(16, 9, 16, 8), 2 * S, Color::Hex(0x5D6D7E));
    p.FillCircle(P(24, 27), 9 * S, kWhite);
    p.FillCircle(P(24, 27), 6 * S, Color::Hex(0x34495E));
    p.FillCircle(P(37, 19), 2 * S, kYellow);
  });
  Icon(b, "gamepad", [](UiPainter& p) {
    p.FillRoundedRect(R(3, 14, 42, 22), 11 * S, Color::Hex(0x6C5CE7));
    p.FillRect(R(10, 23, 12, 4), kWhite);
    p.FillRect(R(14, 19, 4, 12), kWhite);
    p.FillCircle(P(32, 22), 3 * S, kYellow);
    p.FillCircle(P(38, 28), 3 * S, kRed);
  });
  Icon(b, "speaker", [](UiPainter& p) {
    Speaker(p);
    // Both waves are centred on the cone's mouth at (26, 24) and open 45 degrees to either side.
    p.Polyline(Arc(P(26, 24), 8 * S, -45, 45, 12), 2.5f * S, kInk);
    p.Polyline(Arc(P(26, 24), 14 * S, -45, 45, 16), 2.5f * S, kInk);
  });
  Icon(b, "speaker_off", [](UiPainter& p) {
    Speaker(p);
    p.Line(P(31, 17), P(43, 31), 3 * S, kRed);
    p.Line(P(43, 17), P(31, 31), 3 * S, kRed);
  });
  Icon(b, "microphone", [](UiPainter& p) {
    p.FillRoundedRect(R(17, 4, 14, 24), 7 * S, kInk);
    // The cradle's lowest point is y 20 + 12 = 32, where the stem begins.
    p.Polyline(Arc(P(24, 20), 12 * S, 0, 180, 20), 3 * S, kInk);
    p.Line(P(24, 32), P(24, 41), 3 * S, kInk);
    p.Line(P(16, 42), P(32, 42), 3 * S, kInk);
  });
  Icon(b, "gear", [](UiPainter& p) {
    Color grey = Color::Hex(0x7F8C8D);
    for (int i = 0; i < 8; ++i) {
      float a = i * 45 * Mathf::Deg2Rad;
      Vector2 d(std::cos(a), std::sin(a));
      // The teeth start well inside the disc of radius 14, so no gap can show at their roots; 5
      // units of each stick out.
      p.Line(P(24, 24) + d * (8.0f * S), P(24, 24) + d * (19.0f * S), 7 * S, grey);
    }
    p.FillCircle(P(24, 24), 14 * S, grey);
    p.FillCircle(P(24, 24), 6 * S, kWhite);
  });
  Icon(b, "question", [](UiPainter& p) {
    p.FillCircle(P(24, 24), 21 * S, kBlue);
    p.Polyline(Arc(P(24, 18), 7 * S, 180, 405, 20), 4 * S, kWhite);
    // Starts where the hook ends: 405 degrees is 45 past a full turn, and 0.7071 is the sine and
    // cosine of 45.
    p.Line(P(24 + 7 * 0.7071f, 18 + 7 * 0.7071f), P(24, 28), 4 * S, kWhite);
    p.FillCircle(P(24, 35), 2.6f * S, kWhite);
  });
  Icon(b, "arrow_right", [](UiPainter& p) { Arrow(p, 0); });
  Icon(b, "arrow_down", [](UiPainter& p) { Arrow(p, 90); });
  Icon(b, "arrow_left", [](UiPainter& p) { Arrow(p, 180); });
  Icon(b, "arrow_up", [](UiPainter& p) { Arrow(p, 270); });
  Icon(b, "close", [](UiPainter& p) {
    p.FillCircle(P(24, 24), 20 * S, kRed);
    p.Line(P(16, 16), P(32, 32), 5 * S, kWhite);
    p.Line(P(32, 16), P(16, 32), 5 * S, kWhite);
  });
  Icon(b, "lock", [](UiPainter& p) {
    p.Polyline(Arc(P(24, 20), 9 * S, 180, 360, 18), 4 * S, Color::Hex(0x95A5A6));
    // The shackle's legs reach y 24, below the top of the body at 22, which is drawn later and
    // hides their ends.
    p.Line(P(15, 20), P(15, 24), 4 * S, Color::Hex(0x95A5A6));
    p.Line(P(33, 20), P(33, 24), 4 * S, Color::Hex(0x95A5A6));
    p.FillRoundedRect(R(9, 22, 30, 22), 4 * S, kGold);
    p.FillCircle(P(24, 31), 3 * S, kInk);
    p.Line(P(24, 31), P(24, 37), 2.5f * S, kInk);
  });
  Icon(b, "plus", [](UiPainter& p) {
    p.FillCircle(P(24, 24), 20 * S, kGreen);
    p.Line(P(24, 14), P(24, 34), 5 * S, kWhite);
    p.Line(P(14, 24), P(34, 24), 5 * S, kWhite);
  });
  Icon(b, "heart", [](UiPainter& p) {
    p.FillCircle(P(16, 18), 10 * S, kRed);
    p.FillCircle(P(32, 18), 10 * S, kRed);
    // At y 22 the lobes' outer edges lie at about x 7 and 41, so the triangle carries on their
    // outline without a step.
    p.FillPolygon({P(7, 22), P(41, 22), P(24, 41)}, kRed);
  });
  Icon(b, "cart", [](UiPainter& p) {
    p.Polyline({P(3, 8), P(10, 8), P(15, 30), P(38, 30)}, 3 * S, kInk);
    p.FillPolygon({P(12, 13), P(44, 13), P(40, 26), P(15, 26)}, kOrange);
    p.FillCircle(P(18, 38), 4 * S, kInk);
    p.FillCircle(P(35, 38), 4 * S, kInk);
  });
  Icon(b, "bofang", [](UiPainter& p) {
    p.FillCircle(P(24, 24), 21 * S, kGreen);
    // The triangle's centre of mass is near x 24, so it looks centred although its box is not.
    p.FillPolygon({P(19, 13), P(35, 24), P(19, 35)}, kWhite);
  });
  Icon(b, "zanting", [](UiPainter& p) {
    p.FillCircle(P(24, 24), 21 * S, kOrange);
    p.FillRoundedRect(R(16, 13, 6, 22), 2 * S, kWhite);
    p.FillRoundedRect(R(26, 13, 6, 22), 2 * S, kWhite);
  });
}

}  // namespace content
