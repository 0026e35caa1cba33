/*
 * Keeps the ambient light, its intensity and the sky material in one State that each accessor
 * reaches through S(), so a change shows at the next read.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/ProcessStatic.h"
#include "engine/render/Material.h"

namespace engine {
namespace {
struct State {
  Color ambient = RenderSettings::kDefaultAmbient;
  float ambientIntensity = 1;
  std::shared_ptr<Material> skybox;
};
State& S() {
  static ProcessStatic<State> state;
  return state.get();
}
}  // namespace

Color RenderSettings::ambientLight() { return S().ambient; }
void RenderSettings::SetAmbientLight(const Color& c) { S().ambient = c; }
float RenderSettings::ambientIntensity() { return S().ambientIntensity; }
void RenderSettings::SetAmbientIntensity(float v) { S().ambientIntensity = v; }
std::shared_ptr<Material> RenderSettings::skybox() { return S().skybox; }
void RenderSettings::SetSkybox(std::shared_ptr<Material> m) { S().skybox = std::move(m); }
// Replacing the whole State also lets go of the sky material held here.
void RenderSettings::Reset() { S() = State(); }

}  // namespace engine
