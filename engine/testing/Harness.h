#pragma once
// A headless engine for tests: a temporary data folder, a stepped clock (1/60 s a frame), a
// manual wall clock, and the player's hands (pointer, touches, keys).
//
//   Harness h;
//   h.Load("IndoorScene");
//   h.Tap({240, 400});
//   h.Advance(1.0);
//   EXPECT_EQ(h.Prefs().GetInt("GameData_current_coin", 0), 90);
//   h.Restart();  // a new process on the same saved store

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/time/WallClock.h"

namespace engine {
class Engine;
class GameObject;
class HeadlessPlatform;
class PrefsStore;
class World;
}  // namespace engine

namespace engine::testing {

struct HarnessOptions {
  // Keep an existing data folder (and do not remove it afterwards) instead of a fresh one.
  std::filesystem::path dataDir;
  // Register the game's scenes and prefabs. Defaults to the installer set by SetContent.
  std::function<void()> content;
};

class Harness {
 public:
  explicit Harness(HarnessOptions options = {});
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  // The function that registers the content (scenes, prefabs) and the content folder that text
  // resources are read from; the test main sets both.
  static void SetContent(std::function<void()> install, std::filesystem::path contentDir = {});

  // Requests the scene and runs the frame at whose end it loads. Its Start calls come with the
  // next frame.
  void Load(const std::string& scene);
  void Step(int frames = 1);
  // Steps whole frames until at least `seconds` of unscaled time have passed.
  void Advance(double seconds);
  // Steps frames until the condition holds or `maxSeconds` have passed; returns the condition.
  bool RunUntil(const std::function<bool()>& condition, double maxSeconds = 10);
  void SetFrameSeconds(double seconds);

  // The pointer (touch 0 and the mouse) and further fingers, in screen pixels from the
  // bottom-left. Each takes effect at the next frame.
  void Press(Vector2 position, int finger = 0);
  void Move(Vector2 position, int finger = 0);
  void Release(Vector2 position, int finger = 0);
  // Press, one frame, release, one frame.
  void Tap(Vector2 position, int finger = 0);
  // Press at `from`, move in `frames` steps to `to` (a frame each), release.
  void Drag(Vector2 from, Vector2 to, int frames = 10, int finger = 0);
  void KeyDown(KeyCode key);
  void KeyUp(KeyCode key);
  // Down for one frame, then up for one frame.
  void PressKey(KeyCode key);
  void Type(const std::string& text);

  // An object by slash path from a root of the loaded scenes, inactive ones included.
  GameObject* Find(const std::string& path) const;

  // A new process on the same data folder: the world goes, statics reset, the store reopens.
  void Restart();

  Engine& engine() { return *engine_; }
  World& world();
  HeadlessPlatform& platform();
  PrefsStore& Prefs();
  LogCapture& Log() { return *log_; }
  ManualClock& Clock() { return *clock_; }
  const std::filesystem::path& DataDir() const { return dataDir_; }

 private:
  std::filesystem::path dataDir_;
  bool ownsDataDir_ = false;
  std::unique_ptr<LogCapture> log_;
  std::shared_ptr<ManualClock> clock_;
  std::unique_ptr<Engine> engine_;
  HeadlessPlatform* platform_ = nullptr;
};

}  // namespace engine::testing
