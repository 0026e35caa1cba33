/*
 * Holds one default skin for the process and hands out copies, with Plain() standing in until
 * SetDefault is called. Changing a returned copy leaves the default as it was.
 */
#include "engine/gui/GUISkin.h"

#include <optional>

namespace engine {
namespace {

// Constructed on first use, so it is ready even for a call during static initialisation.
std::optional<GUISkin>& SetSkin() {
  static std::optional<GUISkin> skin;
  return skin;
}

}  // namespace

GUISkin GUISkin::Default() { return SetSkin() ? *SetSkin() : Plain(); }

void GUISkin::SetDefault(const GUISkin& skin) { SetSkin() = skin; }

GUISkin GUISkin::Plain() {
  GUISkin s;
  s.label.textColor = Color::black;
  s.button.fill = Color::Hex(0x808080);
  s.button.rounding = 12;
  s.button.textColor = Color::white;
  s.button.alignment = TextAnchor::MiddleCenter;
  s.box.fill = Color(0, 0, 0, 0.4f);
  s.box.rounding = 8;
  s.box.alignment = TextAnchor::UpperCenter;
  s.horizontalSlider.fill = Color::Hex(0xE0E0E0);
  s.horizontalSlider.rounding = 6;
  // With a thumb 20 high, both centred, the thumb stands out 4 above and below.
  s.horizontalSlider.fixedHeight = 12;
  s.horizontalSliderThumb.fill = Color::white;
  s.horizontalSliderThumb.rounding = 10;
  s.horizontalSliderThumb.fixedWidth = 20;
  s.horizontalSliderThumb.fixedHeight = 20;
  return s;
}

}  // namespace engine
