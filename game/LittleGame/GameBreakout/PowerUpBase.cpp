/*
 * Moves the power-up each frame and, on the first touch of the paddle, starts a routine that
 * carries out the whole pickup. caught_ ties the paths together: once set, further triggers are
 * ignored and leaving the view no longer destroys the object, because the routine decides that.
 */
#include "LittleGame/GameBreakout/PowerUpBase.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"

using namespace engine;

void PowerUpBase::Update() {
  transform()->SetPosition(transform()->position() + Vector3(0, 0, -DropSpeed * Time::deltaTime()));
}

void PowerUpBase::OnTriggerEnter(Collider* other) {
  if (caught_ || !other || other->gameObject()->name != "Paddle") return;
  caught_ = true;
  StartRoutine("Pickup", Pickup());
}

Routine PowerUpBase::Pickup() {
  OnPickup();
  if (Collider* collider = GetComponent<Collider>()) collider->SetEnabled(false);
  if (Renderer* renderer = GetComponent<Renderer>()) renderer->SetEnabled(false);
  float length = 0;
  if (AudioSource* source = GetComponent<AudioSource>(); source && Sound) {
    // Sound and wait both follow the clock: at speed 0.5 a 1 s clip lasts 2 real seconds, and so
    // does the wait below.
    source->SetPitch(Time::timeScale());
    source->SetClip(Sound);
    source->Play();
    length = Sound->length();
  }
  co_await WaitForSeconds{length};
  if (!KeepsAfterPickup()) Object::Destroy(gameObject());
}

void PowerUpBase::OnBecameInvisible() {
  // A caught one hides itself; only a missed one has fallen out of the view.
  if (!caught_) Object::Destroy(gameObject());
}
