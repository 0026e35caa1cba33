/*
 * Both handlers ask the interface at the moment of the call, before a clip is played.
 */
#include "Util/TouchResSpot.h"

#include "UIManager/UIController.h"
#include "Util/HotspotSound.h"

void TouchResSpot::Click() {
  if (!UIController::IsMouseOverUI()) HotspotSound::Play(clip_click);
}

void TouchResSpot::Touch() {
  if (!UIController::IsMouseOverUI()) HotspotSound::Play(clip_touch);
}
