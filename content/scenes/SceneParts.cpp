/*
 * Builds small pieces that scene builders place into the current scene: the audio objects, a
 * camera that only clears, coloured primitives and a spark effect. The functions share no state
 * and do not call each other, so a builder can use them in whatever order it likes. Shape and
 * MakeSparkBurst return what they made, so the caller can adjust it further.
 */
#include "content/scenes/SceneParts.h"

#include "GameManager/AudioManager.h"
#include "content/ui/InterfaceArt.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace content {

using namespace engine;

void MakeAudio(const char* music) {
  GameObject* go = GameObject::Create("AudioManager");
  auto* manager = go->AddComponent<AudioManager>();
  auto* musicSource = GameObject::Create("Music", go->transform())->AddComponent<AudioSource>();
  musicSource->SetLoop(true);
  auto* soundSource = GameObject::Create("Sound", go->transform())->AddComponent<AudioSource>();
  // The result is tested before it is stored, so a missing track gives an empty list and not a
  // null entry.
  if (auto clip = ClipRegistry::Load(music)) manager->musicList.push_back(clip);
  manager->musicSource = musicSource;
  manager->soundSource = soundSource;
  manager->buttonClick = ClipRegistry::Load("Sounds/ButtonClick");
  manager->buyClick = ClipRegistry::Load("Sounds/PurchaseChime");
}

void MakeBackdropCamera(Color background) {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  auto* camera = cam->AddComponent<Camera>();
  camera->clearFlags = CameraClearFlags::SolidColor;
  camera->backgroundColor = background;
  // An empty mask selects no layer, so objects in the scene are not drawn by this camera and only
  // the background colour is left.
  camera->cullingMask = 0;
}

GameObject* Shape(PrimitiveType type, const std::string& name, GameObject* parent, Vector3 pos, Vector3 scale,
                  Color color, Vector3 euler) {
  GameObject* go = Primitives::CreateObject(type, name);
  // Passing false keeps the local values as they are instead of preserving the world placement, so
  // pos, euler and scale below are read in the parent's space.
  if (parent) go->transform()->SetParent(parent->transform(), false);
  go->transform()->SetLocalPosition(pos);
  go->transform()->SetLocalEulerAngles(euler);
  go->transform()->SetLocalScale(scale);
  go->GetComponent<MeshRenderer>()->material()->SetColor(color);
  return go;
}

// Unlike Shape, this needs a real parent, because its transform is read without a check.
ParticleSystem* MakeSparkBurst(GameObject* parent, const std::string& name, float lifetime, float speed, float size) {
  auto* ps = GameObject::Create(name, parent->transform())->AddComponent<ParticleSystem>();
  ps->playOnAwake = false;
  ps->loop = false;
  ps->startLifetime = lifetime;
  ps->startLifetimeVariation = 0.3f;
  ps->startSpeed = speed;
  ps->startSpeedVariation = 0.4f;
  ps->startSize = size;
  ps->startColor = InterfaceArt::kYellow;
  ps->shape = ParticleShape::Sphere;
  ps->shapeRadius = 0.2f;
  // In world space, sparks already in flight stay on their own paths when the parent moves.
  ps->simulationSpace = ParticleSimulationSpace::World;
  ps->endSizeFactor = 0.2f;
  // White with zero alpha leaves the yellow hue alone and takes only the opacity to nothing. The
  // size factor above works alongside it: a spark of size 0.5 ends at 0.1.
  ps->endColorFactor = Color(1, 1, 1, 0);
  return ps;
}

}  // namespace content
