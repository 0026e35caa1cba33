#pragma once
// The drag hint of the living room: once ever, after the pet has been named, a finger over the
// pet invites the player to drag it. It goes after 5 s or at the first drag, whichever comes
// first, and is stored as ended ("GuideDrag"); an ended hint never shows again. While it shows,
// GameData::IsGuide is set (the pet's drag ends it through Hide).

#include "Utilities/SceneLinks.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

class UIGuide : public engine::Behaviour, public SceneLinks::DragGuide {
 public:
  // How long the finger shows at most.
  static constexpr float kShowSeconds = 5;

  // The hint of the current scene; empty once its scene has gone.
  static inline Link<UIGuide> instance;

  // The pet, handed over by the pet spawner.
  engine::Ref<engine::Transform> Player;
  engine::Ref<engine::GameObject> Finger;
  engine::Ref<engine::Camera> MainCamera;
  engine::Ref<engine::Camera> UICameraControl;

  // Shows the finger, unless the hint has ended before (then the component switches off).
  void Show();
  // Ends the hint for good.
  void Hide() override;

  void SetPlayer(engine::GameObject* player) override;

  void Awake() override;
  void Start() override;
  // Keeps the finger over the pet.
  void Update() override;
  void OnDestroy() override;
};
