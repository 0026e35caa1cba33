#pragma once
// What the advertising placeholders look like, for whoever draws them: each part of a card or
// banner strip is an object carrying one of these, with its rectangle in screen pixels from the
// bottom-left, its colours and its text. The stand-ins lay the parts out; nothing here draws.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class AdPart : public Component {
 public:
  enum class Role { Backdrop, Panel, Label, Button, Strip };

  Role role = Role::Panel;
  Rect rect;
  Color fill = Color::clear;
  Color textColor = Color::Hex(0x4A3428);
  std::string text;
  float fontSize = 20;      // pixels
  bool bold = false;
  float cornerRadius = 0;   // pixels
};

}  // namespace engine
