#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"

// One string of the guitar: its colour and its key. The play logic paints the string's parts
// in this colour at its first frame.
class StringButton : public engine::Component {
 public:
  engine::Color Color = engine::Color::white;
  engine::KeyCode Key = engine::KeyCode::None;
};
