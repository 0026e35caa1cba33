/*
 * Each frame, asks its controller for the default idle once the last fired clip has played
 * through.
 */
#include "Pet/GLAniLillteGameControl.h"

#include "Pet/GLAniController.h"
#include "engine/core/GameObject.h"

void GLAniLillteGameControl::Awake() { _anictl = engine::Object::FindObjectOfType<GLAniController>(); }

void GLAniLillteGameControl::PrcoessAniCtl() {
  GLAniController* ctl = _anictl.get();
  if (ctl && ctl->IsAnimationPlaying()) ctl->MStartIdleAnimation();
}
