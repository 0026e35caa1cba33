/*
 * Counts seconds in a routine and shows them; the isRunning flag stops Awake and Start, which both
 * call Run, from starting the clock twice.
 */
#include "LittleGame/GameDrawLine/Timer2.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/elements/Text.h"

using namespace engine;

void Timer2::Awake() {
  if (!uiText.get()) uiText = GetComponent<Text>();
  Run();
}

void Timer2::Run() {
  if (isRunning) return;
  isRunning = true;
  timeInSeconds = 0;
  StartRoutine("Wait", Wait());
}

void Timer2::Stop() {
  if (!isRunning) return;
  isRunning = false;
  StopRoutine("Wait");
}

void Timer2::ApplyTime() {
  if (Text* text = uiText.get()) text->SetText("Time : " + std::to_string(timeInSeconds.get()));
}

Routine Timer2::Wait() {
  while (isRunning) {
    // The count goes up before the first wait, so the first text shown is 1, not 0.
    timeInSeconds.get() += 1;
    ApplyTime();
    co_await WaitForSeconds{1};
  }
}
