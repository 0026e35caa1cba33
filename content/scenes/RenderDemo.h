#pragma once

namespace content {

// A small still life that shows what the renderer draws: primitives under the warm light, a
// line, a particle puff, 3D text and an orthographic overlay. The screenshot script renders it.
void BuildRenderDemo();

}  // namespace content
