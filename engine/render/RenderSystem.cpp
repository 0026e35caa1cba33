/*
 * Keeps the registered renderers, cameras and lights and draws a frame from them. Render() tidies
 * the lists, gathers the lighting once and runs the active cameras by depth. RenderCamera culls,
 * collects, sorts and draws, then calls OnPostRender, from which another camera may be rendered;
 * the stacks rendering_ and views_ keep track of that nesting. Without a GL renderer the culling,
 * visibility marks and callbacks still run, but nothing is collected or drawn. TestVisibility uses
 * the marks the cameras left, so it belongs after them.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/render/VisibilityPass.h"

namespace engine {
namespace {

// Empties the slot instead of erasing it, so a loop over the list keeps its place when something
// unregisters meanwhile. Loops therefore test for null, and Render() drops the empty slots.
template <class T>
void Remove(std::vector<T*>& list, T* item) {
  for (auto& p : list)
    if (p == item) p = nullptr;
}

// The range check comes first because shifting by a negative count or by 32 and more is undefined.
bool InMask(int mask, int layer) { return layer >= 0 && layer < 32 && (static_cast<uint32_t>(mask) >> layer) & 1u; }

// Weighs the channels by perceived brightness: pure blue at intensity 5 gives 0.57 and still loses
// to pure green at intensity 1 with 0.587.
float Luminance(const Color& c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

}  // namespace

RenderSystem::RenderSystem() {
  // The visibility test runs after the interface and GUI have drawn.
  if (World* w = World::Current()) w->GetSystem<VisibilityPass>();
}

RenderSystem::~RenderSystem() = default;

void RenderSystem::AddRenderer(Renderer* r) { renderers_.push_back(r); }
void RenderSystem::RemoveRenderer(Renderer* r) { Remove(renderers_, r); }
void RenderSystem::AddCamera(Camera* c) { cameras_.push_back(c); }
void RenderSystem::RemoveCamera(Camera* c) {
  Remove(cameras_, c);
  if (current_ == c) current_ = nullptr;
}
void RenderSystem::AddLight(Light* l) { lights_.push_back(l); }
void RenderSystem::RemoveLight(Light* l) { Remove(lights_, l); }

Camera* RenderSystem::MainCamera() const {
  for (Camera* c : cameras_)
    if (c && c->isActiveAndEnabled() && c->CompareTag("MainCamera")) return c;
  return nullptr;
}

std::vector<Camera*> RenderSystem::CamerasInOrder() const {
  std::vector<Camera*> out;
  for (Camera* c : cameras_)
    if (c && c->isActiveAndEnabled()) out.push_back(c);
  // Lower depths draw first; cameras of equal depth keep the order they were registered in.
  std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  return out;
}

GlRenderer* RenderSystem::gl() const {
  World* w = World::Current();
  if (!w || w->platform().Headless()) return nullptr;
  return GlRenderer::Active();
}

SceneLighting RenderSystem::GatherLighting() const {
  SceneLighting s;
  float ai = RenderSettings::ambientIntensity();
  Color a = RenderSettings::ambientLight();
  s.ambient = Color(a.r * ai, a.g * ai, a.b * ai, 1);
  // Starting below zero lets even a black directional light be chosen. On a tie the earlier light
  // stays.
  float best = -1;
  for (Light* l : lights_) {
    if (!l || !l->isActiveAndEnabled() || l->intensity <= 0) continue;
    Color c(l->color.r * l->intensity, l->color.g * l->intensity, l->color.b * l->intensity, 1);
    if (l->type == LightType::Directional) {
      float lum = Luminance(c);
      if (lum > best) {
        best = lum;
        s.hasDirectional = true;
        s.directional = c;
        // Negated because this vector points toward the light, while forward is the way it shines.
        s.toDirectional = -l->transform()->forward();
      }
    } else if (s.pointCount < SceneLighting::kMaxPointLights) {
      // Once the array is full, further point lights are left out by registration order, not by
      // distance or brightness.
      int i = s.pointCount++;
      s.pointPosition[i] = l->transform()->position();
      s.pointRange[i] = std::max(l->range, 1e-3f);
      s.pointColor[i] = c;
    }
  }
  return s;
}

void RenderSystem::Render() {
  std::erase(renderers_, nullptr);
  std::erase(cameras_, nullptr);
  std::erase(lights_, nullptr);
  // Also discards what cameras rendered between frames added to the counts.
  stats_ = RenderStats();
  GlRenderer* g = gl();
  if (g) {
    ScreenSize screen = World::Get().platform().Screen();
    g->BeginFrame(screen.width, screen.height);
  }
  lighting_ = GatherLighting();
  for (Camera* c : CamerasInOrder()) RenderCamera(*c, true);
  // Queued meshes last for one pass and are cleared only after the last camera, since an entry
  // without a camera is offered to each of them.
  queued_.clear();
  if (g) stats_.drawCalls = g->drawCalls();
  last_ = stats_;
}

// Fills in the sort keys first, reading each item's mesh and material, so the caller must have
// removed items lacking either.
void RenderSystem::SortItems(const RenderView& view, std::vector<DrawItem>& items) const {
  for (size_t i = 0; i < items.size(); ++i) {
    DrawItem& d = items[i];
    d.queue = d.material->renderQueue();
    d.depth = view.Depth(Vector3(d.model * Vector4(d.mesh->bounds().center, 1)));
    d.sequence = static_cast<uint32_t>(i);
  }
  std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
    // Items above GeometryLast go after all others, whatever their depth. Sorting layer and order
    // count only among these.
    bool ta = a.queue > RenderQueue::GeometryLast, tb = b.queue > RenderQueue::GeometryLast;
    if (ta != tb) return tb;
    if (!ta) {
      if (a.queue != b.queue) return a.queue < b.queue;
      // The order of shaders has no meaning; comparing them just brings draws with the same shader
      // together.
      if (a.material->shader() != b.material->shader()) return a.material->shader() < b.material->shader();
      if (a.depth != b.depth) return a.depth < b.depth;  // near first: the depth test skips hidden work
      return a.sequence < b.sequence;
    }
    if (a.queue != b.queue) return a.queue < b.queue;
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    if (a.depth != b.depth) return a.depth > b.depth;  // far first
    return a.sequence < b.sequence;
  });
}

void RenderSystem::RenderCamera(Camera& camera, bool frameCamera) {
  // Stops endless recursion when a camera's OnPostRender asks for that same camera.
  if (std::find(rendering_.begin(), rendering_.end(), &camera) != rendering_.end()) {
    Log::Warning(Cat("Camera '", camera.name(), "' cannot render while it is rendering"));
    return;
  }
  GlRenderer* g = gl();
  rendering_.push_back(&camera);
  views_.push_back(camera.MakeView());
  // A copy, because a nested render pushes onto views_ and may move its elements.
  const RenderView view = views_.back();
  Frustum frustum(view.viewProjection);
  std::vector<DrawItem> items;
  for (size_t i = 0; i < renderers_.size(); ++i) {
    Renderer* r = renderers_[i];
    if (!r || !r->isActiveAndEnabled() || !InMask(camera.cullingMask, r->gameObject()->layer)) continue;
    if (!r->drawsSomething() || !frustum.Intersects(r->bounds())) continue;
    stats_.renderersSeen++;
    // Only the frame's own pass counts as being seen; a camera rendered by hand leaves visibility
    // alone.
    if (frameCamera) r->MarkSeen();
    if (g) r->Collect(view, items);
  }
  if (g) {
    for (auto& q : queued_) {
      if ((q.camera && q.camera != &camera) || !InMask(camera.cullingMask, q.layer)) continue;
      if (!q.mesh || !q.material || !frustum.Intersects(q.mesh->bounds().Transformed(q.matrix))) continue;
      DrawItem d;
      // The item borrows plain pointers; queued_ holds the owners until the pass is over.
      d.mesh = q.mesh.get();
      d.submesh = q.submesh;
      d.material = q.material.get();
      d.model = q.matrix;
      items.push_back(d);
    }
    std::erase_if(items, [](const DrawItem& d) { return !d.mesh || !d.material || d.mesh->subMeshCount() == 0; });
    SortItems(view, items);
    auto sky = RenderSettings::skybox();
    // A camera rendered by code outside the frame's pass takes the lights as they are now.
    if (rendering_.size() == 1 && !frameCamera) lighting_ = GatherLighting();
    g->BeginView(view, camera.clearFlags, camera.backgroundColor, sky.get(), lighting_);
    for (const DrawItem& d : items) g->Draw(d, view);
    stats_.drawItems += static_cast<int>(items.size());
  }
  stats_.camerasRendered++;

  Camera* previous = current_;
  current_ = &camera;
  if (GameObject* go = camera.gameObject()) {
    // Listed beforehand because a callback may add or remove components, which would upset a loop
    // over the object's own list.
    std::vector<Behaviour*> listeners;
    for (auto& c : go->components())
      if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b != &camera) listeners.push_back(b);
    RefBase keep(go);
    for (Behaviour* b : listeners) {
      if (!keep.GetObject()) break;
      if (b->IsAlive() && b->isActiveAndEnabled()) b->OnPostRender();
    }
  }
  current_ = previous;
  // Removed only after the callbacks, so the check at the top still covers them.
  rendering_.pop_back();
  views_.pop_back();
  // A camera rendered from another's OnPostRender hands the target back to the outer one.
  if (g && !views_.empty()) g->BindView(views_.back());
}

void RenderSystem::TestVisibility() {
  // Collected first and notified afterwards, so callbacks that register renderers cannot disturb
  // the loop over renderers_.
  std::vector<Renderer*> lost;
  for (Renderer* r : renderers_) {
    if (!r) continue;
    bool gone = r->EndVisibilityTest();
    // Going out of sight because the object was deactivated raises nothing.
    if (gone && r->gameObject()->activeInHierarchy() && !r->IsDestroying()) lost.push_back(r);
  }
  for (Renderer* r : lost) {
    RefBase keep(r);
    GameObject* go = r->gameObject();
    std::vector<Behaviour*> listeners;
    for (auto& c : go->components())
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) listeners.push_back(b);
    for (Behaviour* b : listeners)
      if (keep.GetObject() && b->IsAlive() && !b->IsDestroying()) b->OnBecameInvisible();
  }
}

// Nothing is drawn yet. A null camera means any camera whose mask includes the layer.
void RenderSystem::QueueMesh(std::shared_ptr<Mesh> mesh, const Matrix4& matrix, std::shared_ptr<Material> material,
                             int layer, Camera* camera, int submesh) {
  queued_.push_back({std::move(mesh), std::move(material), matrix, layer, camera, submesh});
}

void RenderSystem::RequestScreenshot(std::filesystem::path path) { screenshots_.push_back(std::move(path)); }

void RenderSystem::EndOfFrame() {
  if (screenshots_.empty()) return;
  // Takes the requests away before capturing, so a new one waits for the next call. One picture
  // serves all paths.
  auto shots = std::move(screenshots_);
  screenshots_.clear();
  std::shared_ptr<Texture2D> picture = ScreenCapture::CaptureScreenshotAsTexture();
  for (auto& path : shots) {
    if (picture->SavePNG(path))
      Log::Info(Cat("Screenshot written to ", path.string()));
  }
}

// Lookup only: an unknown path gives null and loads nothing.
std::shared_ptr<Material> RenderSystem::CachedMaterial(const std::string& path) const {
  auto it = materials_.find(path);
  return it == materials_.end() ? nullptr : it->second;
}

std::shared_ptr<Texture2D> RenderSystem::CachedTexture(const std::string& path) const {
  auto it = textures_.find(path);
  return it == textures_.end() ? nullptr : it->second;
}

void RenderSystem::SceneUnloading(Scene&) { RenderSettings::Reset(); }

}  // namespace engine
