#pragma once
// The game's interface atlas ("Interface", registered by InstallInterfaceLook), drawn by code: rounded
// panels and buttons with a soft shadow and a lighter top edge, bars, toggles, tabs and the
// icons every screen shares. Sprite names:
//   panels (sliced):  panel, panel_white
//   buttons (sliced): button_orange, button_green, button_blue, button_red, button_white,
//                     ButtonDown, ButtonDownSelect (tabs)
//   bars (sliced):    bar_bg, bar_fill (white, for tinting), bar_blue, bar_orange, bar_violet,
//                     bar_yellow, bar_teal, bar_green, bar_red
//   plain:            white, circle, rounded (white, sliced), bubble (sliced), toggle_off,
//                     toggle_on, checkbox, check, warning, caret
//   icons (48 units): paw, bone, coin, star, house, food, moon, ball, shirt, sofa, camera,
//                     gamepad, speaker, speaker_off, microphone, gear, question, arrow_left,
//                     arrow_right, arrow_up, arrow_down, close, lock, plus, heart, cart,
//                     bofang (play), zanting (pause)

#include "engine/core/Math.h"

namespace engine {
class UIAtlasBuilder;
}

namespace content {

class InterfaceArt {
 public:
  static constexpr float kPixelsPerUnit = 2;

  // The palette.
  static constexpr engine::Color kCream = engine::Color::Hex(0xFFF6E5);
  static constexpr engine::Color kOrange = engine::Color::Hex(0xFF9F43);
  static constexpr engine::Color kGreen = engine::Color::Hex(0x2ECC71);
  static constexpr engine::Color kBlue = engine::Color::Hex(0x54A0FF);
  static constexpr engine::Color kRed = engine::Color::Hex(0xEE5253);
  static constexpr engine::Color kChocolate = engine::Color::Hex(0x4A3428);
  static constexpr engine::Color kViolet = engine::Color::Hex(0x8E7CC3);
  static constexpr engine::Color kYellow = engine::Color::Hex(0xFECA57);
  static constexpr engine::Color kTeal = engine::Color::Hex(0x1DD1A1);
  static constexpr engine::Color kGold = engine::Color::Hex(0xF9C74F);

  // Adds every sprite of the atlas to the builder.
  static void Draw(engine::UIAtlasBuilder& builder);

  // The shape of a panel or button: soft shadow 4 units down, body, lighter 3-unit top edge.
  // `scale` is pixels per unit; the body fills the picture but for the shadow's room.
  static void DrawRaisedBox(engine::UIAtlasBuilder& builder, const char* name, engine::Color body, float radiusUnits,
                            int sizeUnits, float scale = kPixelsPerUnit);
  // A colour made lighter (t > 0, toward white) or darker (t < 0, toward black).
  static engine::Color Shade(engine::Color c, float t);
};

}  // namespace content
