/*
 * Matches a state by name or path without building a joined string.
 */
#include "engine/anim/AnimatorStateInfo.h"

namespace engine {

bool AnimatorStateInfo::IsName(std::string_view n) const {
  if (name.empty() || n.empty()) return false;
  if (n == name) return true;
  // "Base Layer.Idle" needs 10 + 1 + 4 characters; checking the size first keeps the index in
  // range.
  return n.size() == layerName.size() + 1 + name.size() && n.substr(0, layerName.size()) == layerName &&
         n[layerName.size()] == '.' && n.substr(layerName.size() + 1) == name;
}

}  // namespace engine
