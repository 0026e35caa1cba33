/*
 * Both handlers pass their clip straight to HotspotSound, without any condition.
 */
#include "Util/TouchSpot.h"

#include "Util/HotspotSound.h"

void TouchSpot::Click() { HotspotSound::Play(clip_click); }

void TouchSpot::Touch() { HotspotSound::Play(clip_touch); }
