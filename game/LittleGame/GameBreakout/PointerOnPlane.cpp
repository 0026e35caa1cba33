/*
 * Casts the main camera's pointer ray onto a horizontal plane; on failure `point` is left
 * untouched, so a caller's earlier value survives.
 */
#include "LittleGame/GameBreakout/PointerOnPlane.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"

bool PointerOnPlane(float y, engine::Vector3& point) {
  using namespace engine;
  Camera* camera = Camera::main();
  if (!camera) return false;
  const Ray ray = camera->ScreenPointToRay(Input::mousePosition());
  const Plane plane(Vector3(0, 1, 0), Vector3(0, y, 0));
  float enter = 0;
  if (!plane.Raycast(ray, enter)) return false;
  point = ray.GetPoint(enter);
  return true;
}
