#pragma once
// What the last frame's rendering did, for tests and the benchmark.

namespace engine {

struct RenderStats {
  int camerasRendered = 0;
  int renderersSeen = 0;   // renderer-camera pairs that passed the view test
  int drawItems = 0;       // draws handed to the GL renderer
  int drawCalls = 0;       // GL draw calls issued (0 headless)
};

}  // namespace engine
