#pragma once
// The running engine's state: the scenes, every behaviour in call order, routines, delayed
// calls, pending destroys and scene loads, the clock, and the systems (physics, navigation,
// animation, tweens, rendering, audio, interface) that modules add the first time they are used.
//
// A frame:
//  1. Platform events become Input state; a new screen size is announced (screenResized());
//     work posted to the main-loop queue runs.
//  2. Behaviours created since the last frame get Start.
//  3. Fixed steps: FixedUpdate, then each system's FixedStep (the physics step, contact calls),
//     then routines waiting for the fixed step.
//  4. Update; routines and delayed calls that are due; systems' AfterUpdate (navigation,
//     animators, tweens); LateUpdate.
//  5. Systems' Render (cameras, OnPostRender, the interface, the GUI pass, the visibility test).
//  6. End-of-frame routines; destroyed objects go; a requested scene load happens.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/MainQueue.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/time/Routine.h"

namespace engine {

class Behaviour;
class GameObject;
class Platform;

// A module's per-frame work. Systems run in ascending Order() within each phase.
class System {
 public:
  virtual ~System() = default;
  virtual int Order() const { return 0; }
  virtual void FixedStep() {}
  virtual void AfterUpdate() {}
  virtual void Render() {}
  virtual void EndOfFrame() {}
  // Before the old scene's objects are taken down, and after the new one is built.
  virtual void SceneUnloading(Scene&) {}
  virtual void SceneLoaded(Scene&) {}
  virtual void ApplicationPause(bool) {}
};

class World {
 public:
  explicit World(Platform* platform);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The current world; set while one exists.
  static World& Get();
  static World* Current();

  Platform& platform() { return *platform_; }

  // Raised at the start of the first frame that sees the screen at a new size (the window
  // resized, the orientation swapped), before that frame's Start and Update calls, so that
  // whatever fits itself to the screen does so before anything reads or draws it. The world's
  // first frame only notes the size. Subscriptions are weak.
  Event<>& screenResized() { return screenResized_; }

  // One whole frame of `frameSeconds` of real time.
  void Frame(double frameSeconds);

  // Systems: one per type, created on first use.
  template <class T>
  T& GetSystem() {
    auto it = systems_.find(std::type_index(typeid(T)));
    if (it != systems_.end()) return static_cast<T&>(*it->second);
    auto owned = std::make_unique<T>();
    T& ref = *owned;
    AddSystem(std::type_index(typeid(T)), std::move(owned));
    return ref;
  }
  template <class T>
  T* FindSystem() {
    auto it = systems_.find(std::type_index(typeid(T)));
    return it == systems_.end() ? nullptr : static_cast<T*>(it->second.get());
  }

  Scene& activeScene() { return *active_; }
  Scene& keptScene() { return *kept_; }
  Scene& assetScene() { return *assets_; }
  // The scene new objects go into.
  Scene& targetScene() { return *target_; }
  void SetTargetScene(Scene* scene) { target_ = scene ? scene : active_.get(); }

  // Scene loading (see SceneManager.h).
  void RequestLoad(const std::string& name);
  std::shared_ptr<AsyncOperation> RequestLoadAsync(const std::string& name);

  // The pause and restore of the application (minimise, focus), to every behaviour and system.
  void ApplicationPause(bool paused);

  // Defers Awake and OnEnable of new objects until the outermost deferral ends.
  void BeginDeferral() { ++deferral_; }
  void EndDeferral();

  // ---- used by the core classes ----
  uint64_t NextSeq() { return ++seq_; }
  void Register(Behaviour* b);
  void OnComponentAttached(GameObject* go, Component* c);
  void ActivateTree(GameObject* go, bool initial);
  void DeactivateTree(GameObject* go);
  void Destroy(Object* object, float delay);
  void DestroyImmediate(Object* object);
  void DontDestroyOnLoad(GameObject* go);
  void MoveToScene(GameObject* root, Scene* scene);
  void StopBehaviourWork(Behaviour* b);  // routines and delayed calls
  std::vector<Component*> LoadedComponents();
  std::vector<GameObject*> LoadedObjects();

  RoutineHandle StartRoutine(Behaviour* owner, std::string name, Routine routine);
  void StopRoutines(Behaviour* owner, const std::string* name);
  void StopRoutine(Behaviour* owner, const RoutineHandle& handle);
  bool HasRoutine(const Behaviour* owner, std::string_view name) const;
  void AddInvoke(Behaviour* owner, std::string name, double delay, double rate, std::function<void()> fn);
  void CancelInvokes(Behaviour* owner, const std::string* name);
  bool HasInvoke(const Behaviour* owner, const std::string* name) const;

  // ---- the clock ----
  struct Clock {
    float deltaTime = 0, unscaledDeltaTime = 0, smoothDeltaTime = 1.0f / 60;
    double time = 0, unscaledTime = 0, fixedTime = 0, realtime = 0;
    long frameCount = 0;
    float timeScale = 1;
    int targetFrameRate = -1;
    bool inFixedStep = false;
    double fixedAccumulator = 0;
    long fixedStepCount = 0;
    bool inEndOfFrame = false;
  };
  Clock clock;

 private:
  struct RoutineEntry;
  struct InvokeEntry;
  struct DelayedDestroy {
    RefBase object;
    double due;
  };
  struct PendingLoad {
    std::string name;
    std::shared_ptr<AsyncOperation> op;  // null for an immediate load
  };

  void AddSystem(std::type_index type, std::unique_ptr<System> system);
  void AnnounceScreenSize();
  void RunStarts();
  void RunFixedSteps();
  void ResumeRoutines(WaitKind phase);
  void RunInvokes();
  void ProcessDestroys();
  void ProcessLoads();
  void LoadNow(const std::string& name);
  void TearDown(Scene& scene);
  void RemoveObject(GameObject* go, bool immediate);
  void RemoveComponent(Component* c, bool immediate);
  void AwakeObject(GameObject* go);
  void MarkDestroying(Object* object);
  void Unlist(Behaviour* b);
  void Compact();
  bool StepRoutine(RoutineEntry& e, WaitKind phase);
  bool Ready(const RoutineWait& w, WaitKind phase) const;
  void DestroyChain(RoutineEntry& e);
  void FreeGone();
  template <class F>
  void ForEachActive(F&& f);

  Platform* platform_;
  std::unique_ptr<Scene> active_, kept_, assets_;
  Scene* target_;
  std::map<std::type_index, std::unique_ptr<System>> systems_;
  std::vector<System*> systemOrder_;
  std::vector<Behaviour*> behaviours_;  // sorted by (execution order, creation); null once gone
  std::vector<Behaviour*> added_;       // created since the last Start pass
  std::vector<std::unique_ptr<RoutineEntry>> routines_;
  std::vector<std::unique_ptr<InvokeEntry>> invokes_;
  std::vector<RefBase> destroyQueue_;
  std::vector<DelayedDestroy> delayedDestroys_;
  std::vector<std::unique_ptr<Object>> graveyard_;  // gone objects, freed at the end of the frame
  std::vector<std::unique_ptr<Scene>> oldScenes_;
  std::vector<GameObject*> pendingAwake_;
  std::vector<PendingLoad> loads_;
  std::shared_ptr<AsyncOperation> asyncOp_;
  int deferral_ = 0;
  uint64_t seq_ = 0;
  bool inFrame_ = false;
  Event<> screenResized_;
  int screenWidth_ = -1, screenHeight_ = -1;  // as the last frame saw it; -1 before the first
};

}  // namespace engine
