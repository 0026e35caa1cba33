#pragma once
// Scenes are C++ builders registered by name. LoadScene takes effect at the end of the frame;
// the first request of a frame wins; an empty or unknown name is refused with an error; loading
// the active scene's own name reloads it. A load takes the old scene down first (every behaviour
// gets OnDisable, then OnDestroy, in creation order) and only then runs the new builder.
// Every activation is logged as "[scene] NAME".

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/time/Routine.h"

namespace engine {

class Scene;

// A background load. While activation is held, progress rises to exactly 0.9 and stays there;
// allowing activation replaces the scene at that frame's end, after which isDone is true.
class AsyncOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation = true;
  const std::string& sceneName() const { return scene_; }

  struct Awaiter {
    std::shared_ptr<AsyncOperation> op;
    bool await_ready() const noexcept { return !op || op->done_; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
  };

 private:
  friend class World;
  std::string scene_;
  float progress_ = 0;
  bool done_ = false;
};

inline AsyncOperation::Awaiter operator co_await(std::shared_ptr<AsyncOperation> op) {
  return AsyncOperation::Awaiter{std::move(op)};
}

class SceneRegistry {
 public:
  using Builder = std::function<void()>;
  // Registration is process-wide; content lists its scenes in one place.
  static void Register(const std::string& name, Builder builder);
  static bool Has(const std::string& name);
  static const Builder* Get(const std::string& name);
  static std::vector<std::string> Names();
  static void Clear();
};

class SceneManager {
 public:
  static void LoadScene(const std::string& name);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  static Scene& GetActiveScene();
  static const std::string& ActiveSceneName();
};

}  // namespace engine
