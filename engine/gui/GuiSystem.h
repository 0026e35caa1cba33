#pragma once
// Runs the immediate-mode GUI pass once a frame after the cameras and the interface: it feeds
// Dear ImGui from Input (the primary pointer, with y turned to count from the top), calls OnGUI
// on every GUIBehaviour and, when drawing is wanted, turns ImGui's draw lists into a UiDrawList
// in GUI pixels for the renderer. Each world has its own ImGui context; the font atlas (DejaVu
// Sans) is shared by all of them.

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/gui/GUISkin.h"
#include "engine/ui/draw/UiDrawList.h"

struct ImGuiContext;

namespace engine {

class GuiSystem : public System {
 public:
  static constexpr int kOrder = 200;

  GuiSystem();
  ~GuiSystem() override;
  GuiSystem(const GuiSystem&) = delete;
  GuiSystem& operator=(const GuiSystem&) = delete;

  int Order() const override { return kOrder; }
  void Render() override;

  // The system whose pass is running (null outside a pass).
  static GuiSystem* Current();

  // Keep the pass's drawing as a draw list (off headless unless asked).
  void SetKeepDrawList(bool on) { keepDrawList_ = on; }
  const UiDrawList& drawList() const { return drawList_; }
  long passCount() const { return passes_; }

  // ---- pass state, used by GUI ----
  Color color = Color::white;
  Matrix4 matrix{1.0f};
  GUISkin skin;
  int NextControlId() { return ++controlId_; }
  void* TextureId(const UiTexture& texture);
  // A rectangle through the matrix.
  Rect Transform(Rect r) const;
  float Scale() const;

 private:
  void RunPass(bool callBehaviours);
  void ConvertDrawData();
  const UiTexture* TextureFor(void* id) const;

  ImGuiContext* context_ = nullptr;
  bool keepDrawList_ = false;
  long passes_ = 0;
  int controlId_ = 0;
  std::vector<UiTexture> textures_;
  UiDrawList drawList_{UiDrawList::Space::GuiPixels, {480, 800}};
};

}  // namespace engine
