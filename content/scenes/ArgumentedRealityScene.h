#pragma once
// "ArgumentedReality", the camera view: the camera picture on a quad far behind the pet (the
// quad's collider takes the drags that turn the pet), the pet at three times its size in front
// of it, the view's buttons, the first-visit information panel and the photo preview.
//
// The main camera stands at (0, 0, -10) looking along +z; the pet stands at (0, -3, 0) facing
// it; the quad, 24 x 30 units upright, fills the view at z 16.

namespace content {

void BuildArgumentedReality();

}  // namespace content
