#pragma once
// The frame's rendering: every enabled camera by depth, then OnPostRender on the camera's object;
// the visibility test after the interface and GUI passes (VisibilityPass). Headless, and
// wherever no GL renderer is active, nothing is drawn and no GL call is made, but the view test
// and OnPostRender run just the same.
//
// Order within the render phase: the cameras draw at Order() 0; interface and GUI systems draw
// on top with a higher order; the visibility test runs at VisibilityPass::kOrder.

#include <filesystem>
#include <map>
#include <string>
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/DrawItem.h"
#include "engine/render/RenderStats.h"
#include "engine/render/RenderView.h"
#include "engine/render/SceneLighting.h"

namespace engine {

class Camera;
class GlRenderer;
class Light;
class Material;
class Mesh;
class Renderer;
class Texture2D;

class RenderSystem : public System {
 public:
  RenderSystem();
  ~RenderSystem() override;

  int Order() const override { return 0; }
  void Render() override;
  void EndOfFrame() override;
  void SceneUnloading(Scene& scene) override;

  void AddRenderer(Renderer* r);
  void RemoveRenderer(Renderer* r);
  void AddCamera(Camera* c);
  void RemoveCamera(Camera* c);
  void AddLight(Light* l);
  void RemoveLight(Light* l);

  Camera* MainCamera() const;
  Camera* CurrentCamera() const { return current_; }
  std::vector<Camera*> CamerasInOrder() const;
  const std::vector<Renderer*>& renderers() const { return renderers_; }

  // Renders one camera now. Only the frame's own camera renders count for visibility.
  void RenderCamera(Camera& camera, bool frameCamera);
  // Raises OnBecameInvisible where a renderer stopped being seen (see Renderer.h).
  void TestVisibility();

  // A mesh drawn by this frame's cameras (all whose mask has `layer`, or `camera` alone).
  void QueueMesh(std::shared_ptr<Mesh> mesh, const Matrix4& matrix, std::shared_ptr<Material> material, int layer,
                 Camera* camera, int submesh);
  void RequestScreenshot(std::filesystem::path path);

  // The GL renderer this world draws with, or null (headless, or no context).
  GlRenderer* gl() const;
  // The view being drawn into right now (inside a camera's render), or null.
  const RenderView* currentView() const { return views_.empty() ? nullptr : &views_.back(); }
  const RenderStats& stats() const { return last_; }
  SceneLighting GatherLighting() const;

  // What MaterialRegistry and TextureRegistry loaded in this world.
  std::shared_ptr<Material> CachedMaterial(const std::string& path) const;
  void CacheMaterial(const std::string& path, std::shared_ptr<Material> m) { materials_[path] = std::move(m); }
  std::shared_ptr<Texture2D> CachedTexture(const std::string& path) const;
  void CacheTexture(const std::string& path, std::shared_ptr<Texture2D> t) { textures_[path] = std::move(t); }

 private:
  struct Queued {
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    Matrix4 matrix;
    int layer;
    Camera* camera;
    int submesh;
  };
  void SortItems(const RenderView& view, std::vector<DrawItem>& items) const;

  std::vector<Renderer*> renderers_;  // in the order they were added; null where one went
  std::vector<Camera*> cameras_;
  std::vector<Light*> lights_;
  std::vector<Queued> queued_;
  std::vector<std::filesystem::path> screenshots_;
  std::vector<const Camera*> rendering_;
  std::vector<RenderView> views_;
  Camera* current_ = nullptr;
  SceneLighting lighting_;
  RenderStats stats_, last_;
  std::map<std::string, std::shared_ptr<Material>> materials_;
  std::map<std::string, std::shared_ptr<Texture2D>> textures_;
};

}  // namespace engine
