/*
 * Paints the piano screen's pictures in code and keeps them for the rest of the process. The first
 * Get runs Draw, which fills one PianoArt by way of the picture functions; later calls return that
 * same set. Most pictures go through Picture, but the coin is copied out of the interface atlas,
 * so that atlas must be registered before the first Get, or the set keeps a 1 × 1 coin for good.
 */
#include "content/ui/PianoArt.h"

#include <functional>
#include <vector>

#include "content/ui/InterfaceArt.h"
#include "engine/core/Log.h"
#include "engine/ui/draw/UiPainter.h"
#include "engine/ui/widgets/UIAtlas.h"

namespace content {
namespace {

using namespace engine;
using Art = InterfaceArt;

const Color kInk = Art::kChocolate;
const Color kWhite = Color::white;
const Color kWood = Color::Hex(0x5C4334);
const Color kWoodDark = Color::Hex(0x3A281E);
const Color kFelt = Art::Shade(Art::kOrange, -0.2f);
const Color kEbony = Color::Hex(0x33241C);
const Color kEbonyDark = Color::Hex(0x1F1510);

// The painter writes straight into the new image and lives only for this call, so paint must not
// keep a reference to it.
UiImageRef Picture(int width, int height, const std::function<void(UiPainter&)>& paint) {
  UiImageRef image = UiImage::Make(width, height);
  UiPainter p(*image);
  paint(p);
  return image;
}

// The icons and buttons are drawn on a 48-unit square, 2 pixels a unit.
constexpr float S = 2;
// A button picture is 96 pixels wide. Button writes that as kButton * 2, so the factor there and S
// have to change together.
constexpr int kButton = 48;
// P and R convert positions and sizes only, with y counted down from the top: P(24, 10) is pixel
// (48, 20). Line widths and corner radii are not converted and need their own * S.
Vector2 P(float x, float y) { return {x * S, y * S}; }
Rect R(float x, float y, float w, float h) { return {x * S, y * S, w * S, h * S}; }

// A sprite of the interface atlas as a picture of its own, so the coin is the game's one coin.
UiImageRef FromInterface(const char* name) {
  // A missing atlas and a missing sprite take the same way out: a warning and a 1 × 1 image, so
  // the caller gets a picture in either case. Past that check the atlas is known to exist too.
  UIAtlasRef atlas = UIAtlas::Find(UIAtlas::kInterface);
  const UISpriteData* sprite = atlas ? atlas->GetSprite(name) : nullptr;
  if (!sprite) {
    Log::Warning(std::string("The piano's ") + name + " picture is missing from the interface atlas");
    return UiImage::Make(1, 1);
  }
  // Pixel (0, 0) of the new image comes from (sprite->x, sprite->y) in the atlas texture, so only
  // the sprite's own rectangle is copied.
  UiImageRef image = UiImage::Make(sprite->width, sprite->height);
  for (int y = 0; y < sprite->height; ++y)
    for (int x = 0; x < sprite->width; ++x)
      image->SetPixel(x, y, atlas->texture()->GetPixel(sprite->x + x, sprite->y + y));
  return image;
}

// Painted from back to front, so later strips cover earlier ones: a dark line at y 112, the felt
// from 114 to the lower edge at 128, then a lighter edge on the felt's first 3 pixels.
UiImageRef Header() {
  return Picture(512, 128, [](UiPainter& p) {
    p.FillRoundedRectGradient({0, 0, 512, 128}, 0, kWood, kWoodDark);
    p.FillRect({0, 0, 512, 4}, Art::Shade(kWood, 0.25f));
    // A little grain in the wood.
    for (float y : {30.0f, 52.0f, 77.0f, 96.0f}) p.FillRect({0, y, 512, 1.5f}, Color(0, 0, 0, 0.08f));
    p.FillRect({0, 112, 512, 2}, Color(0, 0, 0, 0.3f));
    p.FillRect({0, 114, 512, 14}, kFelt);
    p.FillRect({0, 114, 512, 3}, Art::Shade(kFelt, 0.25f));
  });
}

// An ivory key: square at the top, where it runs under the felt, rounded at the front.
UiImageRef WhiteKey(Color top, Color bottom) {
  // The key's shape starts 24 pixels above the image, so its upper rounded corners are cut off and
  // the top looks square. It ends at y 318, which leaves 2 pixels of the gap colour at the front
  // and 1.5 at each side.
  return Picture(64, 320, [=](UiPainter& p) {
    p.FillRect({0, 0, 64, 320}, Color::Hex(0xB9AC9E));  // the gap between keys
    p.FillRoundedRectGradient({1.5f, -24, 61, 342}, 9, top, bottom);
    p.FillRoundedRect({4, 300, 56, 14}, 6, Art::Shade(bottom, -0.06f));
    // The felt's shadow: ten strips of 1.5 pixels, fading from an alpha of 0.3 in the first to
    // 0.03 in the last, at y 15.
    for (int i = 0; i < 10; ++i)
      p.FillRect({1.5f, static_cast<float>(i) * 1.5f, 61, 1.5f}, Color(0, 0, 0, 0.03f * (10 - i)));
  });
}

// An ebony key, narrower than its rectangle (the rectangle reaches half into each neighbour),
// with a soft shadow on the ivory beside it and a lighter front bevel.
UiImageRef BlackKey(Color top, Color bottom, Color bevel, float bevelHeight) {
  // The body covers x 9 to 55 of the 64 pixels and the shadow reaches x 57, so it shows on the
  // right. The bevel always ends at y 192: a height of 18 starts it at 174, the pressed key's 8 at
  // 184, which makes the front look lower.
  return Picture(64, 200, [=](UiPainter& p) {
    p.FillSoftRoundedRect({13, -20, 44, 216}, 6, 3, Color(0, 0, 0, 0.25f));
    p.FillRoundedRectGradient({9, -20, 46, 214}, 6, top, bottom);
    p.FillRoundedRect({12, 192 - bevelHeight, 40, bevelHeight}, 5, bevel);
  });
}

// A round-cornered raised button: a soft shadow below, a lighter top edge, the icon on top.
UiImageRef Button(Color body, Color icon, const std::function<void(UiPainter&, Color)>& paint) {
  return Picture(kButton * 2, kButton * 2, [=](UiPainter& p) {
    const Rect box = R(2, 1, 44, 42);
    Rect shadow = box;
    shadow.y += 4 * S;
    p.FillSoftRoundedRect(shadow, 12 * S, 2 * S, Color(0, 0, 0, 0.25f));
    p.FillRoundedRect(box, 12 * S, Art::Shade(body, 0.35f));
    const Rect lower{box.x, box.y + 3 * S, box.width, box.height - 3 * S};
    // The larger of the two distances keeps only what lies inside both shapes: the rounded box and
    // the area below lower.y. The box starts at pixel 2 and lower.y is 8, so the top 6 pixels keep
    // the lighter colour painted before.
    p.FillDistance(
        box, [=](Vector2 q) { return std::max(UiPainter::RoundedRectDistance(q, box, 12 * S), lower.y - q.y); }, body);
    paint(p, icon);
  });
}

// The three lines split the 30-unit frame into four keys of 7.5 each, and the black keys are
// centred on those lines.
void PianoIcon(UiPainter& p, Color c) {
  p.StrokeRoundedRect(R(9, 10, 30, 24), 3 * S, 2.5f * S, c);
  for (float x : {16.5f, 24.0f, 31.5f}) p.Line(P(x, 11), P(x, 33), 1.5f * S, c);
  for (float x : {16.5f, 24.0f, 31.5f}) p.FillRect(R(x - 2.2f, 11, 4.4f, 13), c);
}

void HarpIcon(UiPainter& p, Color c) {
  p.Line(P(13, 9), P(13, 36), 3 * S, c);                                        // the pillar
  p.Polyline({P(13, 9), P(20, 7), P(27, 10), P(34, 15), P(37, 17)}, 3 * S, c);  // the neck
  p.Line(P(37, 17), P(13, 36), 3 * S, c);                                       // the soundboard
  // Each string runs from the neck to the soundboard, 1 unit short of both. The top is chosen by
  // range to follow the bent neck; the bottom lies on the straight line from (13, 36) to (37, 17).
  // For x = 23 that gives 8.6 and about 28.1, so the string goes from 9.6 to 27.1.
  for (float x : {18.0f, 23.0f, 28.0f, 33.0f}) {
    const float top = x < 20 ? 7.8f : x < 27 ? 8.6f : x < 34 ? 13.4f : 15.8f;
    const float bottom = 36 - (x - 13) * 19.0f / 24.0f;
    p.Line(P(x, top + 1), P(x, bottom - 1), 1.2f * S, c);
  }
}

// The shape is a bell: knob, dome, flared skirt, rim and clapper. All parts have one colour and
// merge into a single outline.
void MusicBoxIcon(UiPainter& p, Color c) {
  p.FillCircle(P(24, 10), 2.5f * S, c);
  p.FillCircle(P(24, 21), 10 * S, c);
  p.FillPolygon({P(14, 21), P(34, 21), P(38, 33), P(10, 33)}, c);
  p.FillRoundedRect(R(8, 32, 32, 4.5f), 2 * S, c);
  p.FillCircle(P(24, 39), 3.2f * S, c);
}

void PedalIcon(UiPainter& p, Color c) {
  p.Line(P(24, 7), P(24, 22), 3 * S, c);
  p.FillRoundedRect(R(11, 21, 26, 9), 3.5f * S, c);
  p.Line(P(9, 36), P(39, 36), 3 * S, c);
  // The notes ring on: two small waves beside the rod.
  p.Polyline({P(31, 9), P(33, 12), P(31, 15)}, 1.8f * S, c);
  p.Polyline({P(35, 7), P(38, 12), P(35, 17)}, 1.8f * S, c);
}

// The arrow is symmetrical about y 22, the middle of the button's body (1 to 43), and not about
// 24, the middle of the whole picture, which also holds the shadow.
void BackArrow(UiPainter& p, Color c) {
  std::vector<Vector2> arrow{P(38, 19), P(22, 19), P(22, 11), P(9, 22), P(22, 33), P(22, 25), P(38, 25)};
  p.FillPolygon(arrow, c);
}

PianoArt Draw() {
  PianoArt art;
  art.header = Header();
  art.whiteKey = WhiteKey(kWhite, Color::Hex(0xF4EDE3));
  art.whiteKeyDown = WhiteKey(Color::Hex(0xF2E2CC), Color::Hex(0xFFC98A));
  art.blackKey = BlackKey(kEbony, kEbonyDark, Color::Hex(0x5A4436), 18);
  art.blackKeyDown = BlackKey(Color::Hex(0x6B4126), Color::Hex(0x8A4F22), Art::Shade(Art::kOrange, -0.1f), 8);
  art.sustainOn = Button(Art::kGreen, kWhite, PedalIcon);
  art.sustainOff = Button(kWhite, Art::Shade(kInk, 0.35f), PedalIcon);
  // The order here is the first index of art.instrument: piano, harp, music box. The second index
  // picks the colours: 0 is a white icon on orange, 1 a dark icon on white. Code that reads the
  // array depends on both.
  const std::function<void(UiPainter&, Color)> icons[3] = {PianoIcon, HarpIcon, MusicBoxIcon};
  for (int n = 0; n < 3; ++n) {
    art.instrument[n][0] = Button(Art::kOrange, kWhite, icons[n]);
    art.instrument[n][1] = Button(kWhite, kInk, icons[n]);
  }
  art.back = Button(Art::kOrange, kWhite, BackArrow);
  // A radius of 23 is half the height of 46, so the ends are full half circles.
  art.coinBackground = Picture(128, 48, [](UiPainter& p) {
    p.FillRoundedRect({1, 1, 126, 46}, 23, Art::kCream);
    p.StrokeRoundedRect({1, 1, 126, 46}, 23, 2, Art::Shade(kInk, 0.3f));
  });
  art.coin = FromInterface("coin");
  // The white disc inside the orange one leaves a ring 10 pixels wide. The shadow is centred 6
  // pixels lower and shows below the disc's edge at y 56.
  art.thumb = Picture(64, 64, [](UiPainter& p) {
    p.FillSoftRoundedRect({8, 12, 48, 48}, 24, 4, Color(0, 0, 0, 0.25f));
    p.FillCircle({32, 30}, 26, Art::kOrange);
    p.FillCircle({32, 30}, 16, kWhite);
  });
  return art;
}

}  // namespace

// A local static is initialised on the first call only, even when several threads arrive together,
// and the returned reference stays valid until the program exits.
const PianoArt& PianoArt::Get() {
  static const PianoArt art = Draw();
  return art;
}

}  // namespace content
