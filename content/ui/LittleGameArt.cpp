/*
 * Paints nine square pictures for the little games and registers them as an atlas of their own.
 * Each painter is a plain function that Draw hands to the builder under a sprite name, and
 * RegisterLittleGameArt passes Draw to UIAtlas with the same pixels-per-unit figure the painters
 * scale by. Later shapes cover earlier ones.
 */
#include "content/ui/LittleGameArt.h"

#include "content/ui/InterfaceArt.h"
#include "engine/ui/draw/UiPainter.h"
#include "engine/ui/widgets/UIAtlas.h"
#include "engine/ui/widgets/UIAtlasBuilder.h"

namespace content {
namespace {

using namespace engine;
using Art = InterfaceArt;
constexpr float S = Art::kPixelsPerUnit;
constexpr int kPicture = 64;

// Pictures count y from the top, in units of the 64-unit square.
Vector2 P(float x, float y) { return {x * S, y * S}; }
Rect R(float x, float y, float w, float h) { return {x * S, y * S, w * S, h * S}; }
const Color kInk = Art::kChocolate;
const Color kWhite = Color::white;

void Guitar(UiPainter& p) {
  p.Line(P(34, 30), P(54, 8), 5 * S, Color::Hex(0x8A5A30));
  p.FillRoundedRect(R(50, 4, 10, 9), 3 * S, kInk);
  // Both circles are painted in ink 2.5 units larger, then in orange, which leaves one outline
  // around the joined body and no line across its waist. The neck came first, so the body hides
  // its lower end.
  for (auto [c, grow] : {std::pair{kInk, 2.5f}, std::pair{Art::kOrange, 0.0f}}) {
    p.FillCircle(P(21, 45), (14 + grow) * S, c);
    p.FillCircle(P(31, 34), (9.5f + grow) * S, c);
  }
  p.FillCircle(P(24, 41), 4.5f * S, kInk);
  p.Line(P(14, 50), P(22, 56), 4 * S, kInk);
}

void Tiles2048(UiPainter& p) {
  p.FillRoundedRect(R(6, 6, 52, 52), 8 * S, Color::Hex(0xBBADA0));
  const Color tiles[4] = {Color::Hex(0xEEE4DA), Art::kOrange, Art::kYellow, Art::kRed};
  for (int i = 0; i < 4; ++i) {
    // The remainder gives the column and the quotient the row. Tiles of 21 units at a step of 23
    // leave gaps of 2; the last one ends at 54, 4 short of the board's edge, like the margin at
    // the start.
    const float x = 10 + static_cast<float>(i % 2) * 23, y = 10 + static_cast<float>(i / 2) * 23;
    p.FillRoundedRect(R(x, y, 21, 21), 4 * S, tiles[i]);
  }
  // A "2" stroke on the first tile.
  p.Line(P(16, 16), P(25, 16), 2.5f * S, kInk);
  p.Line(P(25, 16), P(25, 20.5f), 2.5f * S, kInk);
  p.Line(P(25, 20.5f), P(16, 20.5f), 2.5f * S, kInk);
  p.Line(P(16, 20.5f), P(16, 25), 2.5f * S, kInk);
  p.Line(P(16, 25), P(25, 25), 2.5f * S, kInk);
}

void Piano(UiPainter& p) {
  p.FillRoundedRect(R(4, 12, 56, 42), 6 * S, kInk);
  for (int k = 0; k < 6; ++k) p.FillRoundedRect(R(7 + static_cast<float>(k) * 8.5f, 15, 7.5f, 36), 2 * S, kWhite);
  // Each black key is centred on the gap between two white ones: for k = 0 the gap is at x 15 and
  // the key spans 12.5 to 17.5. Leaving out 2 splits them into two pairs.
  for (int k : {0, 1, 3, 4}) p.FillRect(R(12.5f + static_cast<float>(k) * 8.5f, 15, 5, 21), kInk);
}

void Lines(UiPainter& p) {
  const Color a = Art::kBlue, b = Art::kRed;
  p.Line(P(12, 12), P(12, 34), 6 * S, a);
  p.Line(P(12, 34), P(40, 34), 6 * S, a);
  p.Line(P(52, 12), P(30, 12), 6 * S, b);
  p.Line(P(30, 12), P(30, 22), 6 * S, b);
  // The end dots are twice as wide as the lines. The red one at (30, 22) reaches down to y 28 and
  // stays clear of the blue line, whose upper edge is at 31.
  for (auto [c, pt] : {std::pair{a, P(12, 12)}, std::pair{a, P(40, 34)}, std::pair{b, P(52, 12)},
                       std::pair{b, P(30, 22)}})
    p.FillCircle(pt, 6 * S, c);
  p.FillCircle(P(18, 52), 6 * S, Art::kGreen);
  p.FillCircle(P(50, 52), 6 * S, Art::kGreen);
  p.Line(P(18, 52), P(50, 52), 6 * S, Art::kGreen);
}

void Math(UiPainter& p) {
  // Four tiles of 27 units with a gap of 2 have their centres at 17.5 and 46.5 on both axes, and
  // the signs are placed around those points.
  p.FillRoundedRect(R(4, 4, 27, 27), 6 * S, Art::kBlue);
  p.FillRoundedRect(R(33, 4, 27, 27), 6 * S, Art::kOrange);
  p.FillRoundedRect(R(4, 33, 27, 27), 6 * S, Art::kGreen);
  p.FillRoundedRect(R(33, 33, 27, 27), 6 * S, Art::kViolet);
  p.Line(P(10, 17.5f), P(25, 17.5f), 4 * S, kWhite);  // plus
  p.Line(P(17.5f, 10), P(17.5f, 25), 4 * S, kWhite);
  p.Line(P(39, 17.5f), P(54, 17.5f), 4 * S, kWhite);  // minus
  p.Line(P(11, 40), P(24, 53), 4 * S, kWhite);  // times
  p.Line(P(24, 40), P(11, 53), 4 * S, kWhite);
  p.Line(P(39, 46.5f), P(54, 46.5f), 4 * S, kWhite);  // divide
  p.FillCircle(P(46.5f, 40.5f), 2.4f * S, kWhite);
  p.FillCircle(P(46.5f, 52.5f), 2.4f * S, kWhite);
}

void Memory(UiPainter& p) {
  // The ink shape is 2 units larger than the card on every side and so becomes its outline.
  p.FillRoundedRect(R(5, 10, 26, 40), 5 * S, kInk);
  p.FillRoundedRect(R(7, 12, 22, 36), 4 * S, Art::kBlue);
  p.FillCircle(P(18, 30), 5 * S, Color::Hex(0x8FC1FF));
  p.FillRoundedRect(R(33, 14, 26, 40), 5 * S, kInk);
  p.FillRoundedRect(R(35, 16, 22, 36), 4 * S, kWhite);
  // A heart on the face-up card.
  p.FillCircle(P(42.5f, 30), 4 * S, Art::kRed);
  p.FillCircle(P(49.5f, 30), 4 * S, Art::kRed);
  // The top corners lie on the outer edges of the two circles at y 31.5, so the heart's sides run
  // on smoothly.
  p.FillPolygon({P(38.8f, 31.5f), P(53.2f, 31.5f), P(46, 40)}, Art::kRed);
}

void Breakout(UiPainter& p) {
  const Color rows[3] = {Art::kRed, Art::kOrange, Art::kYellow};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c)
      p.FillRoundedRect(R(5 + static_cast<float>(c) * 14, 6 + static_cast<float>(r) * 8, 12, 6), 1.5f * S, rows[r]);
  p.FillCircle(P(38, 42), 4.5f * S, Art::kBlue);
  p.FillRoundedRect(R(18, 52, 28, 6), 3 * S, kInk);
}

void Car(UiPainter& p) {
  p.FillRoundedRect(R(4, 28, 56, 18), 7 * S, Art::kRed);
  p.FillPolygon({P(16, 29), P(22, 14), P(42, 14), P(50, 29)}, Art::kRed);
  p.FillPolygon({P(21, 28), P(25, 18), P(31, 18), P(31, 28)}, Color::Hex(0xCFE8FF));
  p.FillPolygon({P(35, 28), P(35, 18), P(41, 18), P(46, 28)}, Color::Hex(0xCFE8FF));
  // The wheels are centred on the car's lower edge at y 46, so half of each hangs below it.
  for (float x : {17.0f, 47.0f}) {
    p.FillCircle(P(x, 46), 8 * S, kInk);
    p.FillCircle(P(x, 46), 3.5f * S, Color::Hex(0xCCCCCC));
  }
}

void Jump(UiPainter& p) {
  p.FillRoundedRect(R(4, 52, 22, 6), 3 * S, Art::kGreen);
  p.FillRoundedRect(R(36, 32, 24, 6), 3 * S, Art::kGreen);
  // The arc of the jump, dotted.
  for (int i = 0; i < 6; ++i) {
    const float t = static_cast<float>(i) / 5;
    // The middle term lifts the path into an arc and is zero at both ends; the last term raises
    // the landing by 16. The dots thus run from (15, 48) to (48, 32), the height of the upper
    // platform's top.
    const float x = 15 + t * 33, y = 48 - 40 * t * (1 - t) - 16 * t;
    p.FillCircle(P(x, y), 1.8f * S, Art::kYellow);
  }
  p.FillCircle(P(48, 22), 7 * S, Art::kOrange);
  p.FillCircle(P(46, 20), 2 * S, kWhite);
}

void Draw(UIAtlasBuilder& b) {
  const int px = static_cast<int>(kPicture * S);
  b.Draw("game_guitar", px, px, Guitar);
  b.Draw("game_2048", px, px, Tiles2048);
  b.Draw("game_piano", px, px, Piano);
  b.Draw("game_lines", px, px, Lines);
  b.Draw("game_math", px, px, Math);
  b.Draw("game_memory", px, px, Memory);
  b.Draw("game_breakout", px, px, Breakout);
  b.Draw("game_car", px, px, Car);
  b.Draw("game_jump", px, px, Jump);
}

}  // namespace

void RegisterLittleGameArt() {
  // The check makes repeated calls harmless: once the atlas is registered, nothing more is done.
  if (!UIAtlas::IsRegistered(kLittleGameAtlas)) UIAtlas::Register(kLittleGameAtlas, Draw, Art::kPixelsPerUnit);
}

}  // namespace content
