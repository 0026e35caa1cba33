#pragma once
// Game time is real time x timeScale. A frame's time is clamped to 1/3 s, so a long hitch
// advances game time by at most that. Fixed steps are 0.02 s of game time and catch up with
// the clamped frame time; inside a fixed step deltaTime reads 0.02. Headless, real time is the
// stepped unscaled clock.

namespace engine {

class Time {
 public:
  static float deltaTime();          // scaled; 0.02 inside a fixed step
  static float unscaledDeltaTime();  // clamped frame time
  static float smoothDeltaTime();    // scaled, smoothed over recent frames
  static float fixedDeltaTime() { return 0.02f; }
  static double time();              // game time since start-up
  static double unscaledTime();
  static double realtimeSinceStartup();
  static double fixedTime();
  static long frameCount();
  static float timeScale();
  static void SetTimeScale(float scale);  // negative values are refused
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);  // -1: the platform's default
  static bool inFixedTimeStep();
};

}  // namespace engine
