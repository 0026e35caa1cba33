#pragma once
// The first screen of a start: records the screen's safe area and the banner estimate, settles
// the microphone permission (asking the player when it is not granted yet) and then loads
// "Loading". A refused permission only keeps the talk-back silent; the start goes on.

#include "engine/core/Behaviour.h"

class UISplash : public engine::Behaviour {
 public:
  // The permission question is settled and "Loading" may be loaded.
  bool canLoadScene = false;

  // The banner's expected height in layout units (a layout 480 units wide) on a screen of
  // `width` x `height` pixels at `dpi` dots per inch: 50 density-independent units when the
  // screen is more than 400 of them high, else 30. A reading of 0 or less counts as 160; a
  // screen without a size gives the 50 the layout starts with.
  static float EstimateBannerHeight(float width, float height, float dpi);

  void Awake() override;
  void Start() override;
  void Update() override;
};
