#pragma once

namespace engine {

// A banner size in density-independent units (pixels ÷ (dots per inch ÷ 160)).
struct AdSize {
  // As a width: the whole width of the screen.
  static constexpr int FullWidth = -1;
  int width = 320;
  int height = 50;
};

}  // namespace engine
