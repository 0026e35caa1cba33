#pragma once
// A full-screen fade that clears: the screen starts covered by the background (or plain
// BaseColor) and clears linearly over Duration seconds of game time, drawn in the
// immediate-mode GUI pass. A fade of 0 s or less is complete at once. When done, it removes
// itself if AutoDestroy is set.

#include <memory>

#include "engine/core/Math.h"
#include "engine/gui/GUIBehaviour.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/draw/UiTexture.h"

class FadeIn : public engine::GUIBehaviour {
 public:
  std::shared_ptr<engine::Texture2D> BackGround;
  bool AutoDestroy = true;
  engine::Color BaseColor{0, 0, 0, 1};
  float Duration = 2;
  bool Done = false;
  float EndTime = 0;  // game-clock time

  void Start() override;
  void OnGUI() override;
  // Restarts the fade with a new duration.
  void StartFadeIn(float duration);

 private:
  engine::UiTexture texture_;
  engine::Color color_{1, 1, 1, 1};
};
