/*
 * Looks for a widget on the object itself, not on its children, and logs a warning if there is
 * none; null is ignored.
 */
#include "engine/ui/widgets/UIEventReceiver.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/widgets/UIWidget.h"

namespace engine {

void UIEventReceiver::CheckTappable(const GameObject* go, const char* what) {
  if (go && !go->GetComponent<UIWidget>())
    Log::Warning(Cat("[ui] ", what, " on \"", go->name, "\" has no widget on its object, so nothing can tap it"));
}

}  // namespace engine
