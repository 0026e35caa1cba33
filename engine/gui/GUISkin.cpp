#include "engine/gui/GUISkin.h"

#include "engine/ui/InterfaceArt.h"

namespace engine {

GUISkin GUISkin::Default() {
  GUISkin s;
  s.label.textColor = InterfaceArt::kChocolate;
  s.button.fill = InterfaceArt::kOrange;
  s.button.rounding = 12;
  s.button.textColor = Color::white;
  s.button.alignment = TextAnchor::MiddleCenter;
  s.box.fill = Color(0, 0, 0, 0.4f);
  s.box.rounding = 8;
  s.box.alignment = TextAnchor::UpperCenter;
  s.horizontalSlider.fill = Color::Hex(0xE9DCC9);
  s.horizontalSlider.rounding = 6;
  s.horizontalSlider.fixedHeight = 12;
  s.horizontalSliderThumb.fill = Color::white;
  s.horizontalSliderThumb.rounding = 10;
  s.horizontalSliderThumb.fixedWidth = 20;
  s.horizontalSliderThumb.fixedHeight = 20;
  return s;
}

}  // namespace engine
