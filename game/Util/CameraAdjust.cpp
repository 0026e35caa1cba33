/*
 * Fits the camera, and a background if wanted, to the screen's aspect. Awake hooks SetState to the
 * resize event and Start makes the first fit.
 */
#include "Util/CameraAdjust.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/Screen.h"

void CameraAdjust::Awake() {
  if (!CurrentCamera) CurrentCamera = gameObject()->GetComponent<engine::Camera>();
  engine::Screen::resized().Add(this, &CameraAdjust::SetState);
}

void CameraAdjust::SetState() {
  const float sw = static_cast<float>(engine::Screen::width());
  const float sh = static_cast<float>(engine::Screen::height());
  if (width <= 0 || height <= 0 || sw <= 0 || sh <= 0) {
    engine::Log::Warning("CameraAdjust: no size to fit to; the camera keeps its view");
    return;
  }
  rate1 = height / width;
  rate2 = sh / sw;
  // Larger over smaller keeps the factor at 1 or above. A 1080 x 2160 screen has aspect 2 against
  // the layout's 1.667, so 60 becomes 72.
  currentFOV = std::max(rate1, rate2) * startFOV / std::min(rate1, rate2);
  if (currentFOV > maxFOV) currentFOV = maxFOV;
  if (engine::Camera* camera = CurrentCamera.get()) {
    if (camera->orthographic)
      camera->orthographicSize = currentFOV;
    else
      camera->fieldOfView = currentFOV;
  }
  if (IsSetBg) {
    if (engine::Transform* bg = BgTrans.get()) bg->SetLocalScale(BgScale * (rate2 / rate1));
  }
}
