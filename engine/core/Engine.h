#pragma once
// The engine as the executable and the test harness start it: a platform, the world, the
// preference store in the data folder and the content roots.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Platform;
class World;
class PrefsStore;

struct EngineOptions {
  std::optional<std::filesystem::path> dataDir;     // default: the platform's data folder
  std::optional<std::filesystem::path> contentDir;  // --content DIR
  std::filesystem::path builtInContentDir;          // the source tree's content folder
};

class Engine {
 public:
  Engine(std::unique_ptr<Platform> platform, EngineOptions options);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // One frame with the platform's frame time. False once the platform asked to quit.
  bool Frame();
  // Frames until the platform quits or `maxFrames` have run; a negative count is no limit, and 0
  // runs none.
  void Run(long maxFrames = -1);

  Platform& platform() { return *platform_; }
  World& world() { return *world_; }
  PrefsStore& prefs() { return *prefs_; }
  const std::filesystem::path& dataDir() const { return dataDir_; }

  // Takes the world down (every scene, the kept one too) and starts a new one on the same
  // platform and data folder, with every registered process static reset.
  void Restart();

 private:
  void StartWorld();
  void StopWorld();

  std::unique_ptr<Platform> platform_;
  EngineOptions options_;
  std::filesystem::path dataDir_;
  std::unique_ptr<PrefsStore> prefs_;
  std::unique_ptr<World> world_;
};

}  // namespace engine
