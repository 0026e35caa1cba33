/*
 * Gives objects their identity and liveness token, and copies object trees so that references
 * inside the tree follow the copies. While a CloneContext is active on a thread, each RefBase
 * copied there records itself with it. Instantiate copies the game objects, then their components,
 * filling a map from originals to copies, and FixUp finally rebinds the recorded references
 * through that map. Destruction and lookup are passed to the current World and do nothing, or
 * return an empty list, when there is none.
 */
#include "engine/core/Object.h"

#include <atomic>

#include "engine/core/CloneContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {
std::atomic<uint64_t> g_nextId{1};
thread_local CloneContext* g_clone = nullptr;
}  // namespace

// ---- CloneContext ----

CloneContext::CloneContext() : previous_(g_clone) { g_clone = this; }
// Contexts nest like a stack, so they must end in the reverse order of their creation.
CloneContext::~CloneContext() { g_clone = previous_; }
CloneContext* CloneContext::Active() { return g_clone; }

void CloneContext::FixUp() {
  for (RefBase* ref : refs_) {
    Object* target = ref->object_;
    // References to objects outside the copied tree are not in the map and keep their target.
    // Rebind sets the fields directly without recording, so refs_ does not change during the loop.
    auto it = map_.find(target);
    if (it != map_.end()) ref->Rebind(it->second);
  }
  refs_.clear();
}

// ---- RefBase ----

RefBase::RefBase(Object* object) {
  // Building from a raw pointer does not record the reference; only copying one does.
  if (object) {
    life_ = object->life_;
    object_ = object;
  }
}

RefBase::RefBase(const RefBase& other) : life_(other.life_), object_(other.object_) {
  if (g_clone) g_clone->Record(this);
}

RefBase& RefBase::operator=(const RefBase& other) {
  life_ = other.life_;
  object_ = other.object_;
  if (g_clone) g_clone->Record(this);
  return *this;
}

RefBase::~RefBase() {
  // A recorded reference may be a temporary, and FixUp must not write to one that no longer
  // exists.
  if (g_clone) g_clone->Forget(this);
}

void RefBase::Rebind(Object* object) {
  object_ = object;
  life_ = object ? object->life_ : nullptr;
}

// ---- Object ----

Object::Object() : life_(std::make_shared<ObjectLife>()), id_(g_nextId++) { life_->object = this; }

// Delegating to the default constructor gives the copy a new id and token. With a shared token,
// the end of one object would empty references to the other.
Object::Object(const Object&) : Object() {}

Object::~Object() { MarkGone(); }

void Object::MarkGone() {
  if (life_) life_->object = nullptr;
}

void Object::Destroy(Object* object, float delay) {
  if (!object) return;
  if (World* w = World::Current()) w->Destroy(object, delay);
}

void Object::DestroyImmediate(Object* object) {
  if (!object) return;
  if (World* w = World::Current()) w->DestroyImmediate(object);
}

void Object::DontDestroyOnLoad(Object* object) {
  GameObject* go = dynamic_cast<GameObject*>(object);
  if (!go) {
    if (auto* c = dynamic_cast<Component*>(object)) go = c->gameObject();
  }
  if (!go) return;
  if (World* w = World::Current()) w->DontDestroyOnLoad(go);
}

GameObject* Object::Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                                Transform* parent) {
  // The inner call has already closed its deferral by the time the pose is applied.
  GameObject* copy = Instantiate(original, parent, false);
  if (copy) copy->transform()->SetPositionAndRotation(position, rotation);
  return copy;
}

namespace {

// Copies a single object; the caller walks the children and copies the components. The transform
// is mapped here because the component loop skips it.
GameObject* CopyTree(const GameObject* original, Transform* parent, CloneContext& ctx, World& world) {
  GameObject* copy = GameObject::Create(original->name, nullptr);
  copy->tag = original->tag;
  copy->layer = original->layer;
  ctx.Map(const_cast<GameObject*>(original), copy);
  Transform* t = copy->transform();
  const Transform* ot = original->transform();
  ctx.Map(const_cast<Transform*>(ot), t);
  if (parent) t->SetParent(parent, false);
  t->SetLocalPosition(ot->localPosition());
  t->SetLocalRotation(ot->localRotation());
  t->SetLocalScale(ot->localScale());
  (void)world;
  if (!original->activeSelf()) copy->SetActive(false);
  return copy;
}

}  // namespace

GameObject* Object::Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
  if (!original) {
    Log::Error("Instantiate: the object to copy is null");
    return nullptr;
  }
  World* world = World::Current();
  if (!world) return nullptr;
  Scene* previousTarget = &world->targetScene();
  // Keeps the copy out of an assets scene; the previous target is put back at the end.
  if (previousTarget->IsAssets()) world->SetTargetScene(nullptr);
  world->BeginDeferral();
  GameObject* root = nullptr;
  {
    // The enclosing block ends the context before EndDeferral, so references copied from then on
    // are not recorded in it.
    CloneContext ctx;
    // Objects first (so every Ref into the tree can be mapped), then the components.
    std::vector<std::pair<const GameObject*, GameObject*>> pairs;
    std::vector<std::pair<const GameObject*, Transform*>> stack{{original, parent}};
    while (!stack.empty()) {
      auto [orig, p] = stack.back();
      stack.pop_back();
      GameObject* copy = CopyTree(orig, p, ctx, *world);
      pairs.emplace_back(orig, copy);
      const auto& kids = orig->transform()->children();
      // Children are pushed in reverse so that they pop in their original order, and a parent is
      // always copied before its children. The first pair is therefore the root.
      for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.emplace_back((*it)->gameObject(), copy->transform());
    }
    root = pairs.front().second;
    for (auto& [orig, copy] : pairs) {
      for (auto& c : orig->components()) {
        if (dynamic_cast<const Transform*>(c.get())) continue;
        // A component without a clone function is logged and left out, and the rest of the tree is
        // still copied.
        if (!c->clone_) {
          Log::Error(Cat("Instantiate: a component of '", orig->name, "' cannot be copied"));
          continue;
        }
        std::unique_ptr<Component> cc = c->clone_(*c);
        Component* raw = cc.get();
        ctx.Map(c.get(), raw);
        copy->AttachComponent(std::move(cc), c->clone_);
      }
    }
    // This must wait until every component is mapped, as a reference may point to one copied later
    // than its owner.
    ctx.FixUp();
  }
  // Only position and rotation are carried over from the original's world pose; the scale stays
  // the copied local one.
  if (worldPositionStays && parent) {
    const Transform* ot = original->transform();
    root->transform()->SetPositionAndRotation(ot->position(), ot->rotation());
  }
  world->EndDeferral();
  world->SetTargetScene(previousTarget);
  return root;
}

namespace detail {
std::vector<Component*> LoadedComponents() {
  World* w = World::Current();
  return w ? w->LoadedComponents() : std::vector<Component*>{};
}
}  // namespace detail

}  // namespace engine
