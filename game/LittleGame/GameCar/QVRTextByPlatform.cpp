/*
 * Start picks one of two texts by the platform, once; an object without a UILabel is left alone.
 */
#include "LittleGame/GameCar/QVRTextByPlatform.h"

#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "engine/ui/widgets/UILabel.h"

using namespace engine;

namespace Kelmot {

void QVRTextByPlatform::Start() {
  if (auto* label = GetComponent<UILabel>()) label->SetText(Application::isMobilePlatform() ? phoneText : desktopText);
}

}  // namespace Kelmot
