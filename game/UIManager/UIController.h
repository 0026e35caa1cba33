#pragma once
// The room controller, one in every room scene. At the room's first frame it refreshes the
// progress displays and has the needs catch up with the time the game was closed; from then on
// it saves the exit-time stamp 2 s after the start and every 30 s of game time, so a game that
// is killed has a stamp at most 30 s old. The back key (Escape) quits at once when pressed in the room;
// one still held from the scene before does not.
//
// IsMouseOverUI is what the room's touch handlers ask before they react: true when the pointer
// lies on a widget, or while an advertisement covers the screen.

#include "Utilities/SceneLinks.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/time/Routine.h"

class UIController : public engine::Behaviour {
 public:
  // The room's controller; empty once its room has gone.
  static inline Link<UIController> instance;

  // The waits of WaitToSaveData, in seconds of game time.
  static constexpr float FirstSaveDelay = 2;
  static constexpr float SaveInterval = 30;

  // Saves the stamp of now, "month-seconds-unixseconds" (see ExitTimeStamp).
  void SaveCurrentTime();

  // The pointer lies on the interface (or an advertisement covers the screen).
  static bool IsMouseOverUI();

  // Before the pet and every other room behaviour.
  int ExecutionOrder() const override { return -100; }
  void Awake() override;
  void OnDestroy() override;
  void Start() override;
  void Update() override;

  engine::Routine WaitToSaveData();
};
