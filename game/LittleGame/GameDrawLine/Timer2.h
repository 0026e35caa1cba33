#pragma once
// A count-up clock shown as "Time : n", one second a step. A display only.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/ProcessStatic.h"
#include "engine/time/Routine.h"

namespace engine {
class Text;
}

class Timer2 : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> uiText;  // its own text when unset
  static inline engine::ProcessStatic<int> timeInSeconds{0};
  bool isRunning = false;

  // Starts from 0 when not running; does nothing while running.
  void Run();
  void Stop();
  void ApplyTime();

  void Awake() override;
  void Start() override { Run(); }

 private:
  engine::Routine Wait();
};
