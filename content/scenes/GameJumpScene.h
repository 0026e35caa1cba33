#pragma once

namespace content {

// The jump game "GameJump": hop a little dog across lanes of moving platforms.
void BuildGameJump();

}  // namespace content
