#pragma once

namespace content {

// "Splash": the first screen of a start (the game's name over a paw, on cream).
void BuildSplash();
// "Loading": the percentage bar into the saved room, with the kept controllers.
void BuildLoading();

}  // namespace content
