/*
 * Start draws each angle and each scale axis separately, then picks a single colour for the whole
 * object.
 */
#include "LittleGame/GameCar/QVRRandomizeTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

using namespace engine;

namespace Kelmot {

void QVRRandomizeTransform::Start() {
  auto draw = [](Vector2 range) { return Random::Range(range.x, range.y); };
  transform()->SetLocalEulerAngles({draw(rotationRangeX), draw(rotationRangeY), draw(rotationRangeZ)});
  // A uniform scale draws each axis from the x range; the axes still differ a little.
  const Vector2 y = uniformScale ? scaleRangeX : scaleRangeY;
  // The ranges are shared, not the drawn values: 1 to 1.3 may give 1.05, 1.2 and 1.1.
  const Vector2 z = uniformScale ? scaleRangeX : scaleRangeZ;
  transform()->SetLocalScale({draw(scaleRangeX), draw(y), draw(z)});
  if (colorList.empty()) return;
  // Drawn once, outside the loop, so the renderers below all get the same colour.
  const Color color = colorList[static_cast<size_t>(Random::Range(0, static_cast<int>(colorList.size())))];
  for (Renderer* r : GetComponentsInChildren<Renderer>(true))
    if (r->material()) r->material()->SetColor(color);
}

}  // namespace Kelmot
