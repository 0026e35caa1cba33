#pragma once

namespace engine {

// A plain advertisement request, without extras; make a fresh one for every load.
struct AdRequest {};

}  // namespace engine
