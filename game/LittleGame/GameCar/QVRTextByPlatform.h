#pragma once
// The start display's invitation, in the words of the device: "TAP TO START" on phones, "CLICK
// TO START" on desktops, put into the label on its object.

#include <string>

#include "engine/core/Behaviour.h"

namespace Kelmot {

class QVRTextByPlatform : public engine::Behaviour {
 public:
  std::string phoneText = "TAP TO START";
  std::string desktopText = "CLICK TO START";

  void Start() override;
};

}  // namespace Kelmot
