#pragma once

namespace content {

// "GameDrawLine": the draw-lines game, one level a load.
void BuildGameDrawLine();

}  // namespace content
