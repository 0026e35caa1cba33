/*
 * Registers the interface atlas with InterfaceArt::Draw as its painter, then gives UIFactory its
 * sprites and colours and the immediate-mode GUI its default skin.
 */
#include "content/ui/InterfaceLook.h"

#include "content/ui/InterfaceArt.h"
#include "engine/gui/GUISkin.h"
#include "engine/ui/widgets/UIAtlas.h"
#include "engine/ui/widgets/UIFactory.h"

namespace content {
namespace {

using namespace engine;

UIFactory::Look FactoryLook() {
  UIFactory::Look look;
  look.labelColor = InterfaceArt::kChocolate;
  look.captionColor = Color::white;
  // Sprites are named by string, so each must match a name drawn in InterfaceArt::Draw.
  look.button = "button_orange";
  look.barBackground = "bar_bg";
  look.barForeground = "bar_green";
  look.toggleOff = "toggle_off";
  look.toggleOn = "toggle_on";
  // The size in units at which both toggle pictures are drawn, which keeps their proportions.
  look.toggleSize = {64, 36};
  look.field = "button_white";
  return look;
}

// Orange rounded buttons with white text, chocolate labels, a cream slider with a white thumb.
GUISkin Skin() {
  GUISkin s = GUISkin::Plain();
  s.label.textColor = InterfaceArt::kChocolate;
  s.button.fill = InterfaceArt::kOrange;
  s.horizontalSlider.fill = Color::Hex(0xE9DCC9);
  return s;
}

}  // namespace

void InstallInterfaceLook() {
  UIAtlas::Register(UIAtlas::kInterface, &InterfaceArt::Draw, InterfaceArt::kPixelsPerUnit);
  UIFactory::SetLook(FactoryLook());
  GUISkin::SetDefault(Skin());
}

}  // namespace content
