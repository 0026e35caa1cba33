/*
 * Builds the "AudioManager" object with a music source and a sound source as its children, then
 * hands the manager both sources and the clips it plays from.
 */
#include "content/scenes/SceneAudio.h"

#include "GameManager/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipRegistry.h"
#include "engine/core/GameObject.h"

namespace content {

using namespace engine;

void MakeAudio(const char* music) {
  GameObject* go = GameObject::Create("AudioManager");
  auto* manager = go->AddComponent<AudioManager>();
  auto* musicSource = GameObject::Create("Music", go->transform())->AddComponent<AudioSource>();
  musicSource->SetLoop(true);
  auto* soundSource = GameObject::Create("Sound", go->transform())->AddComponent<AudioSource>();
  // A track that does not load is left out, so musicList stays empty instead of holding a null
  // clip.
  if (auto clip = ClipRegistry::Load(music)) manager->musicList.push_back(clip);
  manager->musicSource = musicSource;
  manager->soundSource = soundSource;
  manager->buttonClick = ClipRegistry::Load("Sounds/ButtonClick");
  manager->buyClick = ClipRegistry::Load("Sounds/PurchaseChime");
}

}  // namespace content
