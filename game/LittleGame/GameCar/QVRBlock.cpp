/*
 * Answers a tagged collider in a fixed order: messages, animation, touch count, sound. The sound
 * plays on another object found by tag, so it does not depend on a block that has just been
 * destroyed.
 */
#include "LittleGame/GameCar/QVRBlock.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

using namespace engine;

namespace Kelmot {

// Decided once from the starting count, because the count itself falls to 0 as touches are used
// up.
void QVRBlock::Start() { isRemovable = removeAfterTouches > 0; }

void QVRBlock::OnTriggerEnter(Collider* other) {
  if (!other || !other->gameObject()->CompareTag(touchTargetTag)) return;
  for (const Types::TouchFunction& f : touchFunctions) {
    if (f.targetTag.empty() || f.functionName.empty()) continue;
    if (GameObject* target = GameObject::FindWithTag(f.targetTag))
      target->SendMessage(f.functionName, f.functionParameter);
  }
  if (auto* animation = GetComponent<Animation>(); animation && hitAnimation) {
    animation->Stop();
    animation->Play(hitAnimation->name);
  }
  if (isRemovable) {
    removeAfterTouches -= 1;
    if (removeAfterTouches <= 0) {
      if (GameObject* effect = deathEffect.get())
        Object::Instantiate(effect, transform()->position() + Vector3(0, 0.5f, 0), kIdentity);
      // The method carries on after this call, so the last touch still reaches the sound below.
      Object::Destroy(gameObject());
    }
  }
  if (!soundHit || soundSourceTag.empty()) return;
  if (GameObject* holder = GameObject::FindWithTag(soundSourceTag))
    if (auto* source = holder->GetComponent<AudioSource>()) source->PlayOneShot(soundHit);
}

}  // namespace Kelmot
