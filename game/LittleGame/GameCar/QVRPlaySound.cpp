/*
 * Start draws an index and hands it to PlaySound, which looks the tagged object up again at each
 * call.
 */
#include "LittleGame/GameCar/QVRPlaySound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

using namespace engine;

namespace Kelmot {

void QVRPlaySound::Start() {
  if (playOnStart && !audioList.empty()) PlaySound(Random::Range(0, static_cast<int>(audioList.size())));
}

void QVRPlaySound::PlaySound(int soundIndex) {
  // The range test comes before the slot test because it guards the indexing; an empty slot plays
  // nothing.
  if (soundIndex < 0 || soundIndex >= static_cast<int>(audioList.size()) || !audioList[static_cast<size_t>(soundIndex)])
    return;
  GameObject* holder = GameObject::FindWithTag(audioSourceTag);
  if (auto* source = holder ? holder->GetComponent<AudioSource>() : nullptr)
    source->PlayOneShot(audioList[static_cast<size_t>(soundIndex)]);
}

}  // namespace Kelmot
