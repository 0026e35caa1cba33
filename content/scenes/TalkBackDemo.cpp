/*
 * Lays out a small test scene for the talk-back: camera with listener, light, audio manager and a
 * sphere that stands for the dog. BuildTalkBackDemo creates the pet control first, then attaches
 * the talk-back and passes the state machine and the body's renderer to a view component. From
 * then on the view drives nothing but the opening of the close-up; each frame it reads the
 * machine's state and reports a change by log line and colour.
 */
#include "content/scenes/TalkBackDemo.h"

#include <string>

#include "GameManager/AudioManager.h"
#include "Pet/PetControl.h"
#include "VocarySystem/RepeatStateMachine.h"
#include "content/prefabs/TalkBackPrefab.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipRegistry.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"

namespace content {
namespace {

using namespace engine;

// Opens the close-up and shows the talk-back's state on the stand-in's colour.
class TalkBackDemoView : public Behaviour {
 public:
  // Both references are filled in by the builder after the component is added, and Update tests
  // each before using it.
  Ref<RepeatStateMachine> talk;
  Ref<MeshRenderer> body;

  void Start() override {
    if (PetControl* pet = PetControl::Instance.get()) pet->Enter_Interactive();
  }
  void Update() override {
    RepeatStateMachine* t = talk.get();
    // Returning on an unchanged state keeps the log to one line per change instead of one per
    // frame.
    if (!t || t->currentState() == shown_) return;
    shown_ = t->currentState();
    // The state's numeric value is the index here, so the names must stay in the enum's order and
    // a new state needs a new entry, or the lookup reads the wrong name or past the end.
    static const char* names[] = {"Idle", "Listen", "Speak", "PlayAction", "Pause", "Stop", "Restart"};
    Log::Info(std::string("talk-back: ") + names[static_cast<int>(shown_)]);
    // Tan is the colour for every state other than Listen and Speak, so leaving either of those
    // restores it.
    Color c = Color::Hex(0xC8A27A);
    if (shown_ == RepeatStateMachine::RepeatStates::Listen) c = Color::Hex(0x54A0FF);
    if (shown_ == RepeatStateMachine::RepeatStates::Speak) c = Color::Hex(0xFF9F43);
    if (body) body->material()->SetColor(c);
  }

 private:
  // Starting from Restart makes the first Update report whatever other state the machine is in,
  // such as Idle, and colour the body at once.
  RepeatStateMachine::RepeatStates shown_ = RepeatStateMachine::RepeatStates::Restart;
};

}  // namespace

void BuildTalkBackDemo() {
  RenderSettings::SetAmbientLight(Color(0.36f, 0.40f, 0.50f));
  GameObject* cam = GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  cam->AddComponent<Camera>();
  cam->AddComponent<AudioListener>();
  cam->transform()->SetPosition({0, 1.2f, -4});
  cam->transform()->SetEulerAngles({10, 0, 0});
  GameObject* sun = GameObject::Create("Sun");
  sun->AddComponent<Light>()->intensity = 1.0f;
  sun->transform()->SetEulerAngles({50, -30, 0});

  GameObject* sound = GameObject::Create("Sound");
  auto* manager = sound->AddComponent<AudioManager>();
  auto* music = GameObject::Create("Music", sound->transform())->AddComponent<AudioSource>();
  music->SetLoop(true);
  // Neither source starts by itself on waking; they are handed to the manager, with the track in
  // its musicList.
  music->SetPlayOnAwake(false);
  auto* effects = GameObject::Create("Effects", sound->transform())->AddComponent<AudioSource>();
  effects->SetPlayOnAwake(false);
  manager->musicSource = music;
  manager->soundSource = effects;
  manager->musicList = {ClipRegistry::Load("Sounds/MusicLoop")};

  GameObject* dog = GameObject::Create("Dog");
  GameObject* body = Primitives::CreateObject(PrimitiveType::Sphere, "Body");
  body->transform()->SetParent(dog->transform(), false);
  body->transform()->SetLocalScale({1.2f, 1, 1});
  dog->AddComponent<PetControl>()->CurrenScene = PetControl::SceneType::Dress;
  auto* view = GameObject::Create("TalkBackDemo")->AddComponent<TalkBackDemoView>();
  // AddTalkBack takes the dog with its PetControl already attached, and the machine it returns is
  // the one the view watches.
  view->talk = AddTalkBack(*dog, body);
  view->body = body->GetComponent<MeshRenderer>();
}

}  // namespace content
