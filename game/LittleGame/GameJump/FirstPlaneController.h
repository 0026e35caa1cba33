#pragma once
// The jump game's starting platform. It waits 20 units back until the play button, slides into
// place while the figure drops onto it, and from 0.5 s after the first hop moves away along -z,
// destroying itself once out of view.

#include "LittleGame/GameJump/GameEvent.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/time/Routine.h"

class PlayerController;

class FirstPlaneController : public engine::Behaviour {
 public:
  engine::Ref<PlayerController> playerController;
  engine::Vector3 initialPos{0};

  engine::Routine WaitAndAppear();
  engine::Routine WaitAndHide();
  void OnNewGameEvent(GameEvent event);

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnBecameInvisible() override;
};
