/*
 * Drives the game one frame at a time and owns its scenes, behaviours, routines, delayed calls and
 * systems. Frame fixes the order: starts, fixed steps, updates, drawing, then destroys and scene
 * loads. Calls into game code may add, stop or destroy things, so loops go by index over lists
 * whose entries are nulled or flagged, and Compact removes those later. Destroyed objects pass
 * through the graveyard and are freed by FreeGone, which lets raw pointers last out the frame.
 * Awake and OnEnable run at once, or wait for EndDeferral while a scene is being built.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
World* g_world = nullptr;
// Absorbs rounding in summed times: adding 0.1 ten times gives slightly less than 1.0 in double
// arithmetic, yet a call due at 1.0 should run then.
constexpr double kTimeEpsilon = 1e-7;

// A lower order goes first and seq breaks ties: order -5 with seq 9 comes before order 0 with seq
// 2.
bool CallOrder(const Behaviour* a, const Behaviour* b, int oa, int ob, uint64_t sa, uint64_t sb) {
  (void)a;
  (void)b;
  return oa != ob ? oa < ob : sa < sb;
}
}  // namespace

// One started coroutine and the children it awaits. The owner reference tells whether the owner
// still lives; ownerRaw is only compared, not followed. A null handle means the coroutine is
// destroyed and Compact may drop the entry.
struct World::RoutineEntry {
  RefBase owner;
  const Behaviour* ownerRaw = nullptr;
  std::string name;
  Routine::Handle handle;
  std::shared_ptr<RoutineState> state;
  bool stopped = false;
  // Set while the coroutine executes, because destroying its frame then would pull it out from
  // under the running code.
  bool running = false;
};

// A delayed call. A rate above 0 repeats it, otherwise it runs once; due is on the scaled clock.
struct World::InvokeEntry {
  RefBase owner;
  const Behaviour* ownerRaw = nullptr;
  std::string name;
  double due = 0;
  double rate = -1;
  long frame = 0;
  std::function<void()> fn;
  bool cancelled = false;
};

World::World(Platform* platform)
    : platform_(platform),
      active_(std::make_unique<Scene>("", Scene::Kind::Normal)),
      kept_(std::make_unique<Scene>("DontDestroyOnLoad", Scene::Kind::Kept)),
      assets_(std::make_unique<Scene>("Assets", Scene::Kind::Assets)),
      target_(active_.get()) {
  if (g_world) Log::Warning("A second World was made while one exists; the newer one is current");
  g_world = this;
}

World::~World() {
  TearDown(*active_);
  TearDown(*kept_);
  // Templates got no lifecycle calls, so they are marked and retired without OnDisable or
  // OnDestroy.
  for (auto& go : assets_->objects_) MarkDestroying(go.get());
  for (auto& go : assets_->objects_) {
    for (auto& c : go->components_) c->MarkGone();
    go->MarkGone();
    graveyard_.push_back(std::move(go));
  }
  assets_->objects_.clear();
  // Coroutine frames go before the objects are freed, so destructors of their locals still find
  // the objects' memory in place.
  for (auto& e : routines_) DestroyChain(*e);
  routines_.clear();
  invokes_.clear();
  // Runs while the world is still current and its systems exist, as destructors may call back into
  // it.
  FreeGone();
  systemOrder_.clear();
  systems_.clear();
  // A newer World may have taken over as current; it must stay so.
  if (g_world == this) g_world = nullptr;
}

World& World::Get() {
  assert(g_world && "no World is running");
  return *g_world;
}

World* World::Current() { return g_world; }

void World::AddSystem(std::type_index type, std::unique_ptr<System> system) {
  System* raw = system.get();
  systems_[type] = std::move(system);
  systemOrder_.push_back(raw);
  // The stable sort keeps systems of equal Order in the order they were added.
  std::stable_sort(systemOrder_.begin(), systemOrder_.end(),
                   [](System* a, System* b) { return a->Order() < b->Order(); });
}

// ---- the frame ----

template <class F>
void World::ForEachActive(F&& f) {
  // Behaviours added by a call wait in added_ until the next RunStarts, and removed ones leave a
  // null slot, so the indexes hold throughout the pass.
  size_t n = behaviours_.size();
  for (size_t i = 0; i < n; ++i) {
    Behaviour* b = behaviours_[i];
    if (b && b->started_ && b->isActiveAndEnabled()) f(b);
  }
}

void World::Frame(double frameSeconds) {
  inFrame_ = true;
  Clock& c = clock;
  c.frameCount++;
  // A long frame is cut to a third of a second: 0.5 s moves time by about 0.333 at scale 1, while
  // realtime still moves by 0.5.
  double clamped = std::min(std::max(frameSeconds, 0.0), 1.0 / 3.0);
  c.unscaledDeltaTime = static_cast<float>(clamped);
  c.deltaTime = static_cast<float>(clamped * c.timeScale);
  c.time += clamped * c.timeScale;
  c.unscaledTime += clamped;
  c.realtime += std::max(frameSeconds, 0.0);
  // Four parts old value to one part new: 0.020 followed by a frame of 0.030 gives 0.022.
  c.smoothDeltaTime = c.smoothDeltaTime * 0.8f + c.deltaTime * 0.2f;

  // 1. input and work handed over from other threads
  Input::NewFrame(c.unscaledDeltaTime);
  AnnounceScreenSize();
  MainQueue::Drain();
  // 2. Start
  RunStarts();
  // 3. fixed steps
  RunFixedSteps();
  // 4. Update, routines, delayed calls, systems, LateUpdate
  ForEachActive([](Behaviour* b) { b->Update(); });
  // Timed and conditional waits resume in this phase too, after all Updates and before delayed
  // calls.
  ResumeRoutines(WaitKind::NextFrame);
  RunInvokes();
  for (size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->AfterUpdate();
  ForEachActive([](Behaviour* b) { b->LateUpdate(); });
  // 5. drawing
  for (size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->Render();
  // 6. end of frame
  c.inEndOfFrame = true;
  // The flag around this pass lets SetWait see that an end-of-frame wait began here, so it holds
  // until the next frame instead of ending at once.
  ResumeRoutines(WaitKind::EndOfFrame);
  c.inEndOfFrame = false;
  for (size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->EndOfFrame();
  // Destroys come before loads, so objects queued this frame get their callbacks while their scene
  // is still active. Compact follows once no pass is walking the lists, and memory is freed last.
  ProcessDestroys();
  ProcessLoads();
  Compact();
  FreeGone();
  inFrame_ = false;
}

void World::AnnounceScreenSize() {
  const ScreenSize s = platform_->Screen();
  // A negative width means no size has been seen yet; the first one is recorded without a log line
  // or event.
  const bool first = screenWidth_ < 0;
  if (!first && s.width == screenWidth_ && s.height == screenHeight_) return;
  if (!first) Log::Info(Cat("[screen] ", s.width, "x", s.height));
  screenWidth_ = s.width;
  screenHeight_ = s.height;
  if (!first) screenResized_.Raise();
}

void World::RunStarts() {
  if (!added_.empty()) {
    // Null slots must go first, since the sort and merge below dereference their entries.
    std::erase(behaviours_, nullptr);
    std::erase(added_, nullptr);
    auto key = [](Behaviour* b) { return std::pair<int, uint64_t>(b->ExecutionOrder(), b->seq_); };
    std::stable_sort(added_.begin(), added_.end(), [&](Behaviour* a, Behaviour* b) { return key(a) < key(b); });
    std::vector<Behaviour*> merged;
    merged.reserve(behaviours_.size() + added_.size());
    // behaviours_ is already in call order, so only the newcomers were sorted and one merge pass
    // joins them.
    std::merge(behaviours_.begin(), behaviours_.end(), added_.begin(), added_.end(), std::back_inserter(merged),
               [&](Behaviour* a, Behaviour* b) {
                 return CallOrder(a, b, a->ExecutionOrder(), b->ExecutionOrder(), a->seq_, b->seq_);
               });
    behaviours_ = std::move(merged);
    added_.clear();
  }
  size_t n = behaviours_.size();
  for (size_t i = 0; i < n; ++i) {
    Behaviour* b = behaviours_[i];
    // A behaviour that is inactive or disabled now stays listed and gets Start in a later frame,
    // once it is active.
    if (b && !b->started_ && b->awoken_ && b->isActiveAndEnabled()) {
      // Set before the call so that Start runs once per behaviour, and so the later passes of this
      // frame include it.
      b->started_ = true;
      b->Start();
    }
  }
}

void World::RunFixedSteps() {
  Clock& c = clock;
  c.fixedAccumulator += c.unscaledDeltaTime > 0 ? static_cast<double>(c.unscaledDeltaTime) * c.timeScale : 0.0;
  const double step = Time::fixedDeltaTime();
  // With a step of 0.02 and 0.05 gathered, two steps run and about 0.01 carries over to the next
  // frame.
  while (c.fixedAccumulator >= step - kTimeEpsilon) {
    c.fixedAccumulator -= step;
    c.fixedTime += step;
    c.fixedStepCount++;
    c.inFixedStep = true;
    ForEachActive([](Behaviour* b) { b->FixedUpdate(); });
    for (size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->FixedStep();
    // The step count has already risen, so a routine that began waiting before this step is ready
    // now, after behaviours and systems have stepped.
    ResumeRoutines(WaitKind::FixedUpdate);
    c.inFixedStep = false;
  }
  // The tolerance can start a step slightly early and leave a tiny negative rest.
  if (c.fixedAccumulator < 0) c.fixedAccumulator = 0;
}

// ---- behaviours and activation ----

void World::Register(Behaviour* b) { added_.push_back(b); }

void World::OnComponentAttached(GameObject* go, Component* c) {
  if (!go->scene_ || go->scene_->IsAssets()) return;
  auto* b = dynamic_cast<Behaviour*>(c);
  if (b) Register(b);
  // During a build the object is queued once however many components it gets; EndDeferral wakes
  // them all together.
  if (deferral_ > 0) {
    if (!go->queuedAwake_) {
      go->queuedAwake_ = true;
      pendingAwake_.push_back(go);
    }
    return;
  }
  // On an inactive object nothing is called yet; ActivateTree does it when the object becomes
  // active.
  if (b && go->activeInHierarchy() && !go->IsDestroying()) {
    b->awoken_ = true;
    b->Awake();
    // Awake may have destroyed, disabled or deactivated the behaviour, or already led to its
    // OnEnable, so all of this is checked again.
    if (b->IsAlive() && !b->IsDestroying() && b->enabled_ && !b->enabledCalled_ && go->activeInHierarchy()) {
      b->enabledCalled_ = true;
      b->OnEnable();
    }
  }
}

namespace {
// The behaviours of an object as they are now; a call may add or remove components.
std::vector<Ref<Behaviour>> BehavioursOf(GameObject* go) {
  std::vector<Ref<Behaviour>> out;
  for (auto& c : go->components())
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) out.emplace_back(b);
  return out;
}
}  // namespace

// Wakes one object's behaviours in component order, with each Awake followed by its own OnEnable
// before the next behaviour. awoken_ makes Awake a single event, while enabledCalled_ pairs
// OnEnable with OnDisable and so can repeat.
void World::AwakeObject(GameObject* go) {
  RefBase keep(go);
  for (auto& ref : BehavioursOf(go)) {
    Behaviour* b = ref.get();
    if (!b || b->IsDestroying()) continue;
    if (!b->awoken_) {
      b->awoken_ = true;
      b->Awake();
    }
    // The call may have destroyed or deactivated the whole object; the remaining behaviours then
    // get nothing.
    if (!keep.GetObject() || go->IsDestroying() || !go->activeInHierarchy()) return;
    b = ref.get();
    if (b && !b->IsDestroying() && b->enabled_ && !b->enabledCalled_) {
      b->enabledCalled_ = true;
      b->OnEnable();
    }
    if (!keep.GetObject() || go->IsDestroying() || !go->activeInHierarchy()) return;
  }
}

void World::EndDeferral() {
  // Deferrals nest, and only the outermost end releases the queue.
  if (--deferral_ > 0) return;
  deferral_ = 0;
  // Objects made during the build, in creation order; Awake may make more (they wake at once).
  std::vector<RefBase> queue;
  queue.reserve(pendingAwake_.size());
  // References replace raw pointers here because an Awake may destroy objects further down the
  // queue.
  for (GameObject* go : pendingAwake_) queue.emplace_back(go);
  pendingAwake_.clear();
  for (auto& ref : queue) {
    auto* go = static_cast<GameObject*>(ref.GetObject());
    if (!go) continue;
    go->queuedAwake_ = false;
    // Objects still inactive are dropped from the queue without Awake; they get it when they are
    // first activated.
    if (go->IsDestroying() || !go->activeInHierarchy() || go->scene_->IsAssets()) continue;
    AwakeObject(go);
  }
}

void World::ActivateTree(GameObject* go, bool initial) {
  (void)initial;
  // Inactive descendants are queued as well, because the builder may still activate them;
  // EndDeferral checks again. The flag prevents double entries.
  if (deferral_ > 0) {
    std::vector<GameObject*> stack{go};
    while (!stack.empty()) {
      GameObject* g = stack.back();
      stack.pop_back();
      if (!g->queuedAwake_) {
        g->queuedAwake_ = true;
        pendingAwake_.push_back(g);
      }
      for (Transform* t : g->transform_->children()) stack.push_back(t->gameObject());
    }
    return;
  }
  RefBase keep(go);
  AwakeObject(go);
  if (!keep.GetObject() || go->IsDestroying() || !go->activeInHierarchy()) return;
  std::vector<RefBase> kids;
  // The children are copied as references, since waking one may reparent or destroy its siblings.
  for (Transform* t : go->transform_->children()) kids.emplace_back(t->gameObject());
  for (auto& k : kids) {
    auto* child = static_cast<GameObject*>(k.GetObject());
    // A child switched off itself stays asleep, and so does everything below it.
    if (child && child->activeSelf_ && go->activeInHierarchy()) ActivateTree(child, false);
  }
}

void World::DeactivateTree(GameObject* go) {
  for (auto& ref : BehavioursOf(go)) {
    Behaviour* b = ref.get();
    if (!b) continue;
    // Only routines stop here. Delayed calls go on running while their owner is inactive, until
    // they are cancelled or the owner is destroyed.
    StopRoutines(b, nullptr);
    if (b->enabledCalled_) {
      // Cleared before the call, so a nested deactivation cannot send OnDisable twice.
      b->enabledCalled_ = false;
      b->OnDisable();
    }
  }
  std::vector<RefBase> kids;
  for (Transform* t : go->transform_->children()) kids.emplace_back(t->gameObject());
  for (auto& k : kids) {
    auto* child = static_cast<GameObject*>(k.GetObject());
    if (child && child->activeSelf_) DeactivateTree(child);
  }
}

void World::ApplicationPause(bool paused) {
  ForEachActive([paused](Behaviour* b) { b->OnApplicationPause(paused); });
  for (size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->ApplicationPause(paused);
}

// ---- destroying ----

void World::MarkDestroying(Object* object) {
  // Flags the object and everything below it at once and stops their routines and delayed calls.
  // The callbacks and the removal itself come later, in RemoveObject or RemoveComponent.
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    go->destroying_ = true;
    for (auto& c : go->components_) MarkDestroying(c.get());
    for (Transform* t : go->transform_->children()) MarkDestroying(t->gameObject());
    return;
  }
  object->destroying_ = true;
  if (auto* b = dynamic_cast<Behaviour*>(object)) StopBehaviourWork(b);
}

void World::Destroy(Object* object, float delay) {
  if (!object || object->IsDestroying() || !object->IsAlive()) return;
  if (dynamic_cast<Transform*>(object)) {
    Log::Error("Destroying a Transform is not permitted; destroy its GameObject instead");
    return;
  }
  // Until the delay ends the object is not marked and lives on as usual. Asked at time 10 with
  // delay 2, it goes at the end of the first frame whose scaled time reaches 12.
  if (delay > 0) {
    delayedDestroys_.push_back({RefBase(object), clock.time + delay});
    return;
  }
  MarkDestroying(object);
  destroyQueue_.emplace_back(object);
}

void World::DestroyImmediate(Object* object) {
  // An object already queued by Destroy is accepted and removed now; ProcessDestroys then passes
  // over the queued entry. The memory still waits for FreeGone.
  if (!object || !object->IsAlive()) return;
  if (dynamic_cast<Transform*>(object)) {
    Log::Error("Destroying a Transform is not permitted; destroy its GameObject instead");
    return;
  }
  MarkDestroying(object);
  if (auto* go = dynamic_cast<GameObject*>(object))
    RemoveObject(go, true);
  else if (auto* c = dynamic_cast<Component*>(object))
    RemoveComponent(c, true);
}

void World::Unlist(Behaviour* b) {
  // Slots are nulled, not erased, because a pass over the list may be under way.
  for (auto& p : behaviours_)
    if (p == b) p = nullptr;
  for (auto& p : added_)
    if (p == b) p = nullptr;
}

void World::RemoveObject(GameObject* go, bool immediate) {
  (void)immediate;
  if (!go->IsAlive()) return;
  std::vector<GameObject*> tree;
  std::vector<GameObject*> stack{go};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    tree.push_back(g);
    auto& kids = g->transform_->children();
    // Pushing children in reverse makes the stack pop them in order, so the tree list runs parent
    // first, then child by child.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back((*it)->gameObject());
  }
  bool calls = go->scene_ && !go->scene_->IsAssets();
  if (calls) {
    std::vector<Ref<Behaviour>> all;
    for (GameObject* g : tree)
      for (auto& ref : BehavioursOf(g)) all.push_back(ref);
    // All OnDisable calls in the tree finish before the first OnDestroy.
    for (auto& ref : all)
      if (Behaviour* b = ref.get(); b && b->enabledCalled_) {
        b->enabledCalled_ = false;
        b->OnDisable();
      }
    // A behaviour that never awoke gets no OnDestroy.
    for (auto& ref : all)
      if (Behaviour* b = ref.get(); b && b->awoken_) b->OnDestroy();
  }
  // Only the top object is unlinked from outside; links within the removed tree stay as they are.
  if (Transform* p = go->transform_->parent()) std::erase(p->children_, go->transform_);
  go->transform_->parent_ = nullptr;
  for (GameObject* g : tree) {
    for (auto& c : g->components_) {
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) Unlist(b);
      c->MarkGone();
    }
    g->MarkGone();
    Scene* s = g->scene_;
    if (!s) continue;
    auto it = std::find_if(s->objects_.begin(), s->objects_.end(), [g](auto& p) { return p.get() == g; });
    if (it != s->objects_.end()) {
      // Ownership moves to the graveyard because a method of this object may still be on the call
      // stack.
      graveyard_.push_back(std::move(*it));
      s->objects_.erase(it);
    }
  }
}

void World::RemoveComponent(Component* c, bool immediate) {
  (void)immediate;
  if (!c->IsAlive()) return;
  GameObject* go = c->gameObject_;
  auto* b = dynamic_cast<Behaviour*>(c);
  bool calls = go && go->scene_ && !go->scene_->IsAssets();
  if (b && calls) {
    if (b->enabledCalled_) {
      b->enabledCalled_ = false;
      b->OnDisable();
    }
    if (b->awoken_) b->OnDestroy();
  }
  // The component leaves the call lists before it is marked gone, so no later pass reaches it.
  if (b) Unlist(b);
  c->MarkGone();
  if (!go) return;
  auto it = std::find_if(go->components_.begin(), go->components_.end(), [c](auto& p) { return p.get() == c; });
  if (it != go->components_.end()) {
    graveyard_.push_back(std::move(*it));
    go->components_.erase(it);
  }
}

void World::ProcessDestroys() {
  for (size_t i = 0; i < delayedDestroys_.size(); ++i) {
    if (delayedDestroys_[i].due <= clock.time + kTimeEpsilon) {
      if (Object* o = delayedDestroys_[i].object.GetObject()) Destroy(o, 0);
      // Emptying the reference marks the entry for removal below, which also drops entries whose
      // object went in some other way.
      delayedDestroys_[i].object = RefBase();
    }
  }
  std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return !d.object.GetObject(); });
  // OnDestroy may destroy more: keep going until the queue is empty.
  while (!destroyQueue_.empty()) {
    std::vector<RefBase> batch;
    // Swapping lets callbacks add to the queue without disturbing this loop; the outer loop then
    // takes the new entries.
    batch.swap(destroyQueue_);
    for (auto& ref : batch) {
      Object* o = ref.GetObject();
      if (!o) continue;
      if (auto* go = dynamic_cast<GameObject*>(o))
        RemoveObject(go, false);
      else if (auto* c = dynamic_cast<Component*>(o))
        RemoveComponent(c, false);
    }
  }
}

void World::FreeGone() {
  // Freeing may run destructors that call back into the world; take the lists first.
  while (!graveyard_.empty() || !oldScenes_.empty()) {
    auto dead = std::move(graveyard_);
    graveyard_.clear();
    auto scenes = std::move(oldScenes_);
    oldScenes_.clear();
    // Objects are freed before their old scenes, as they still point to them.
    dead.clear();
    scenes.clear();
  }
}

void World::Compact() {
  // A routine that is running keeps its entry, since the code that resumed it still uses it.
  std::erase_if(routines_, [](auto& e) { return !e->handle && !e->running; });
  std::erase_if(invokes_, [](auto& e) { return e->cancelled; });
  std::erase(behaviours_, nullptr);
}

void World::DontDestroyOnLoad(GameObject* go) {
  GameObject* root = go->transform_->root()->gameObject();
  if (root != go) Log::Warning(Cat("DontDestroyOnLoad: '", go->name, "' is not a root; its root '", root->name, "' is kept"));
  // Moving the root takes its whole tree along; templates stay in the asset store.
  if (root->scene_ == kept_.get() || root->scene_->IsAssets()) return;
  MoveToScene(root, kept_.get());
}

void World::MoveToScene(GameObject* root, Scene* scene) {
  std::vector<GameObject*> stack{root};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    for (Transform* t : g->transform_->children()) stack.push_back(t->gameObject());
    Scene* from = g->scene_;
    if (from == scene || !from) continue;
    auto it = std::find_if(from->objects_.begin(), from->objects_.end(), [g](auto& p) { return p.get() == g; });
    if (it == from->objects_.end()) continue;
    std::unique_ptr<GameObject> owned = std::move(*it);
    from->objects_.erase(it);
    // Inserting by seq keeps the list sorted, which LoadedObjects relies on: 5 moved into [3, 8]
    // gives [3, 5, 8].
    auto pos = std::upper_bound(scene->objects_.begin(), scene->objects_.end(), g->seq_,
                                [](uint64_t s, auto& p) { return s < p->seq_; });
    scene->objects_.insert(pos, std::move(owned));
    g->scene_ = scene;
  }
}

std::vector<GameObject*> World::LoadedObjects() {
  std::vector<GameObject*> out;
  out.reserve(active_->objects_.size() + kept_->objects_.size());
  auto& a = active_->objects_;
  auto& k = kept_->objects_;
  size_t i = 0, j = 0;
  // Merges two lists already sorted by seq, so kept objects appear among the active scene's ones
  // by creation order. Templates are left out.
  while (i < a.size() || j < k.size()) {
    if (j >= k.size() || (i < a.size() && a[i]->seq_ < k[j]->seq_))
      out.push_back(a[i++].get());
    else
      out.push_back(k[j++].get());
  }
  return out;
}

std::vector<Component*> World::LoadedComponents() {
  std::vector<Component*> out;
  for (GameObject* go : LoadedObjects()) {
    // Inactive objects are skipped, but disabled components on active objects are included.
    if (!go->activeInHierarchy()) continue;
    for (auto& c : go->components_) out.push_back(c.get());
  }
  return out;
}

// ---- routines ----

void World::StopBehaviourWork(Behaviour* b) {
  StopRoutines(b, nullptr);
  CancelInvokes(b, nullptr);
}

// Runs the routine up to its first wait before returning, so a short one may already be finished
// when the caller gets the handle.
RoutineHandle World::StartRoutine(Behaviour* owner, std::string name, Routine routine) {
  auto e = std::make_unique<RoutineEntry>();
  e->owner = RefBase(owner);
  e->ownerRaw = owner;
  e->name = std::move(name);
  e->handle = routine.Release();
  e->state = std::make_shared<RoutineState>();
  // The entry is allocated separately, so this pointer holds even if the routine starts others and
  // routines_ grows.
  RoutineEntry* raw = e.get();
  routines_.push_back(std::move(e));
  RoutineHandle handle(raw->state);
  raw->running = true;
  raw->handle.resume();
  raw->running = false;
  // A routine that stopped itself could only be flagged while running; its frame is destroyed
  // here.
  if (raw->stopped || raw->handle.promise().done) DestroyChain(*raw);
  return handle;
}

void World::DestroyChain(RoutineEntry& e) {
  // Marked finished even when destruction must wait, so holders of the handle see the stop at
  // once.
  if (e.state) e.state->finished = true;
  if (!e.handle || e.running) return;
  std::vector<Routine::Handle> chain{e.handle};
  while (chain.back().promise().child) chain.push_back(chain.back().promise().child);
  // Innermost first: a parent's frame must outlive the child it awaits.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) it->destroy();
  e.handle = nullptr;
}

void World::StopRoutines(Behaviour* owner, const std::string* name) {
  for (size_t i = 0; i < routines_.size(); ++i) {
    RoutineEntry& e = *routines_[i];
    if (e.ownerRaw != owner || e.stopped || !e.handle) continue;
    // Without a name, all of the owner's routines stop.
    if (name && e.name != *name) continue;
    e.stopped = true;
    DestroyChain(e);
  }
}

void World::StopRoutine(Behaviour* owner, const RoutineHandle& handle) {
  for (size_t i = 0; i < routines_.size(); ++i) {
    RoutineEntry& e = *routines_[i];
    if (e.ownerRaw == owner && e.state == handle.state() && !e.stopped) {
      e.stopped = true;
      DestroyChain(e);
    }
  }
}

bool World::HasRoutine(const Behaviour* owner, std::string_view name) const {
  for (auto& e : routines_)
    if (e->ownerRaw == owner && !e->stopped && e->handle && e->name == name) return true;
  return false;
}

bool World::Ready(const RoutineWait& w, WaitKind phase) const {
  const Clock& c = clock;
  // Frame-based waits need a later frame than the one they began in, so a routine resumes at most
  // once per frame from them. A Child wait falls to the default, as its parent is resumed by
  // StepRoutine instead.
  switch (w.kind) {
    case WaitKind::NextFrame:
      return phase == WaitKind::NextFrame && c.frameCount > w.frame;
    case WaitKind::Seconds:
      return phase == WaitKind::NextFrame && c.frameCount > w.frame && c.time + kTimeEpsilon >= w.until;
    case WaitKind::Realtime:
      return phase == WaitKind::NextFrame && c.frameCount > w.frame && c.realtime + kTimeEpsilon >= w.until;
    case WaitKind::Condition:
      return phase == WaitKind::NextFrame && c.frameCount > w.frame && (!w.ready || w.ready());
    case WaitKind::EndOfFrame:
      // A wait begun in Update ends this same frame; one begun in the end-of-frame phase ends in
      // the next.
      return phase == WaitKind::EndOfFrame && (!w.fromEndOfFrame || c.frameCount > w.frame);
    case WaitKind::FixedUpdate:
      // For this kind, until holds the step count at which the wait began, not a time.
      return phase == WaitKind::FixedUpdate && c.fixedStepCount > static_cast<long>(w.until);
    case WaitKind::None:
      return phase == WaitKind::NextFrame;
    default:
      return false;
  }
}

bool World::StepRoutine(RoutineEntry& e, WaitKind phase) {
  // Follows child waits from the outermost routine to the innermost, which alone can be resumed.
  std::vector<Routine::Handle> chain{e.handle};
  while (chain.back().promise().wait.kind == WaitKind::Child && chain.back().promise().child)
    chain.push_back(chain.back().promise().child);
  Routine::Handle leaf = chain.back();
  if (!Ready(leaf.promise().wait, phase)) return false;
  e.running = true;
  // Reset before resuming, because the routine sets its next wait while it runs.
  leaf.promise().wait = {};
  leaf.resume();
  // When a child finishes, its parent goes on in the same step, and so on upwards until one waits
  // again. The outermost frame is left for the caller to destroy.
  while (!e.stopped) {
    Routine::Handle cur = chain.back();
    if (!cur.promise().done || chain.size() == 1) break;
    chain.pop_back();
    Routine::Handle parent = chain.back();
    cur.destroy();
    // Cleared before the parent runs, so DestroyChain cannot follow a handle to a destroyed frame.
    parent.promise().child = nullptr;
    parent.promise().wait = {};
    parent.resume();
  }
  e.running = false;
  return e.stopped || e.handle.promise().done;
}

void World::ResumeRoutines(WaitKind phase) {
  // Routines started during this pass have already run their first part, so they are left for a
  // later one.
  size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineEntry& e = *routines_[i];
    if (!e.handle || e.stopped) continue;
    Object* owner = e.owner.GetObject();
    if (!owner || owner->IsDestroying()) {
      e.stopped = true;
      DestroyChain(e);
      continue;
    }
    if (StepRoutine(e, phase)) DestroyChain(e);
  }
}

void World::AddInvoke(Behaviour* owner, std::string name, double delay, double rate, std::function<void()> fn) {
  auto e = std::make_unique<InvokeEntry>();
  e->owner = RefBase(owner);
  e->ownerRaw = owner;
  e->name = std::move(name);
  // A negative delay counts as 0, and even then the call waits for a later frame: added in frame
  // 10, it runs in frame 11 at the earliest.
  e->due = clock.time + std::max(0.0, delay);
  e->rate = rate;
  e->frame = clock.frameCount;
  e->fn = std::move(fn);
  invokes_.push_back(std::move(e));
}

void World::RunInvokes() {
  size_t n = invokes_.size();
  for (size_t i = 0; i < n; ++i) {
    InvokeEntry& e = *invokes_[i];
    if (e.cancelled) continue;
    Object* owner = e.owner.GetObject();
    if (!owner || owner->IsDestroying()) {
      e.cancelled = true;
      continue;
    }
    if (clock.frameCount <= e.frame || clock.time + kTimeEpsilon < e.due) continue;
    if (e.rate > 0) {
      // Counting from the due time, not from now, avoids drift. With due 1.0 and rate 0.1, a jump
      // to time 1.25 runs it once and sets 1.1, so missed calls catch up one per frame.
      e.due += e.rate;
      e.frame = clock.frameCount;
    } else {
      // Flagged before the call, so HasInvoke is already false inside it and a new call of the
      // same name stands on its own.
      e.cancelled = true;
    }
    auto fn = e.fn;  // the call may cancel or add invokes
    fn();
  }
}

void World::CancelInvokes(Behaviour* owner, const std::string* name) {
  // Entries are only flagged, because RunInvokes may be walking the list.
  for (auto& e : invokes_)
    if (e->ownerRaw == owner && (!name || e->name == *name)) e->cancelled = true;
}

bool World::HasInvoke(const Behaviour* owner, const std::string* name) const {
  for (auto& e : invokes_)
    if (e->ownerRaw == owner && !e->cancelled && (!name || e->name == *name)) return true;
  return false;
}

namespace detail {
void SetWait(Routine::Handle h, WaitKind kind, double until, std::function<bool()> ready) {
  RoutineWait& w = h.promise().wait;
  World* world = World::Current();
  w.kind = kind;
  w.until = until;
  w.ready = std::move(ready);
  // Remembers where the wait began, so Ready can hold it past the current frame. Without a world
  // the frame is 0.
  w.frame = world ? world->clock.frameCount : 0;
  w.fromEndOfFrame = world && world->clock.inEndOfFrame;
  if (kind == WaitKind::FixedUpdate && world) w.until = static_cast<double>(world->clock.fixedStepCount);
}
}  // namespace detail

// ---- scene loading ----

void World::RequestLoad(const std::string& name) {
  if (name.empty() || !SceneRegistry::Has(name)) {
    Log::Error(Cat("LoadScene: there is no scene named '", name, "'"));
    return;
  }
  for (auto& l : loads_)
    if (!l.op) return;  // the first request of a frame wins
  loads_.push_back({name, nullptr});
}

std::shared_ptr<AsyncOperation> World::RequestLoadAsync(const std::string& name) {
  if (name.empty() || !SceneRegistry::Has(name)) {
    Log::Error(Cat("LoadSceneAsync: there is no scene named '", name, "'"));
    return nullptr;
  }
  // Asking again for the pending scene shares its operation. A different name replaces it, and the
  // earlier operation no longer advances.
  if (asyncOp_ && !asyncOp_->done_ && asyncOp_->scene_ == name) return asyncOp_;
  asyncOp_ = std::make_shared<AsyncOperation>();
  asyncOp_->scene_ = name;
  return asyncOp_;
}

void World::ProcessLoads() {
  if (!loads_.empty()) {
    std::string name = loads_.front().name;
    loads_.clear();
    asyncOp_.reset();  // a direct load replaces a background one, which never completes
    LoadNow(name);
    return;
  }
  if (asyncOp_) {
    std::shared_ptr<AsyncOperation> op = asyncOp_;
    // Progress goes 0.3, 0.6, 0.9 over three frame ends, so a background load activates at the
    // third one at the earliest.
    op->progress_ = std::min(0.9f, op->progress_ + 0.3f);
    if (op->progress_ >= 0.9f && op->allowSceneActivation) {
      // Cleared before loading, so a background load requested by the old scene's callbacks or the
      // new builder is not lost.
      asyncOp_.reset();
      LoadNow(op->scene_);
      op->progress_ = 1.0f;
      op->done_ = true;
    }
  }
}

void World::TearDown(Scene& scene) {
  std::vector<Behaviour*> list;
  // Everything is marked before the first callback, so any of them sees the whole scene as going
  // away.
  for (auto& go : scene.objects_) {
    go->destroying_ = true;
    for (auto& c : go->components_) {
      c->destroying_ = true;
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) list.push_back(b);
    }
  }
  for (Behaviour* b : list) StopBehaviourWork(b);
  // All OnDisable calls come before all OnDestroy calls. The plain pointers hold because removed
  // objects stay in memory until FreeGone.
  for (Behaviour* b : list)
    if (b->enabledCalled_) {
      b->enabledCalled_ = false;
      b->OnDisable();
    }
  for (Behaviour* b : list)
    if (b->awoken_) b->OnDestroy();
  // One pass empties the slots of this scene's behaviours, leaving those of kept objects in place.
  for (auto& p : behaviours_)
    if (p && p->gameObject_->scene_ == &scene) p = nullptr;
  for (auto& p : added_)
    if (p && p->gameObject_->scene_ == &scene) p = nullptr;
  for (auto& go : scene.objects_) {
    for (auto& c : go->components_) c->MarkGone();
    go->MarkGone();
    go->queuedAwake_ = false;
  }
  // Objects still queued for Awake must leave the queue, or it would keep pointers to freed
  // memory.
  std::erase_if(pendingAwake_, [&](GameObject* g) { return g->scene_ == &scene; });
  for (auto& go : scene.objects_) graveyard_.push_back(std::move(go));
  scene.objects_.clear();
}

void World::LoadNow(const std::string& name) {
  const SceneRegistry::Builder* builder = SceneRegistry::Get(name);
  // Checked before anything is taken down, so a name without a builder leaves the current scene
  // running.
  if (!builder) {
    Log::Error(Cat("LoadScene: there is no scene named '", name, "'"));
    return;
  }
  // Systems hear of the unload while the old objects still exist, so they can let go of them.
  for (size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->SceneUnloading(*active_);
  TearDown(*active_);
  // The old scene outlives this call because its retired objects still point to it.
  oldScenes_.push_back(std::move(active_));
  active_ = std::make_unique<Scene>(name, Scene::Kind::Normal);
  target_ = active_.get();
  Log::Info(Cat("[scene] ", name));
  // Objects made by the builder wait for Awake until it returns, so they can find each other fully
  // built. Their Start comes with the next RunStarts.
  BeginDeferral();
  (*builder)();
  EndDeferral();
  for (size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->SceneLoaded(*active_);
}

}  // namespace engine
