#pragma once
// Widens a camera's view on screens whose aspect differs from the layout's 800 : 480: the view
// angle (or orthographic size) becomes startFOV x the larger of the two aspects / the smaller,
// at most maxFOV. A screen of exactly the layout's aspect keeps startFOV. Optionally scales a
// background by the screen's aspect over the layout's, axis by axis. Runs at the first frame
// and again at once whenever the screen changes size (the view fills the whole screen, also
// where the interface is letter-boxed).

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

class CameraAdjust : public engine::Behaviour {
 public:
  float width = 480;
  float height = 800;
  float rate1 = 1;
  float rate2 = 0;
  float startFOV = 60;
  float maxFOV = 100;
  float currentFOV = 0;
  // The camera on the same object (found at creation when not set).
  engine::Ref<engine::Camera> CurrentCamera;
  bool IsSetBg = false;
  engine::Ref<engine::Transform> BgTrans;
  engine::Vector3 BgScale{1, 1, 1};

  // Fits the camera to the present screen.
  void SetState();

  void Awake() override;
  void Start() override { SetState(); }
};
