#pragma once
// The interface's per-world system: it knows the live roots, cameras, widgets and canvases,
// turns the pointer into widget events once a frame (driven by the first UICamera or Canvas to
// update, before any other Update), answers the hit tests, and builds the frame's draw list for
// the renderer after the cameras (toolkit widgets first, then the interface elements' canvases,
// in their order).
//
// Headless, nothing is drawn unless asked: BuildDrawList() makes the list on demand (tests,
// screenshots), and SetDrawEveryFrame(true) makes it in every Render pass (the renderer).

#include <functional>
#include <map>
#include <tuple>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/widgets/UIHit.h"
#include "engine/ui/draw/UiDrawList.h"
#include "engine/ui/draw/UiMesh.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;
class UICamera;
class UIRoot;
class UIWidget;

class UiSystem : public System {
 public:
  // After the cameras (the renderer's camera pass orders itself below this).
  static constexpr int kOrder = 100;
  int Order() const override { return kOrder; }
  void Render() override;
  void SceneUnloading(Scene&) override;

  // The running world's system (made on first use).
  static UiSystem& Get();
  // The screen in pixels (the platform's; 480 × 800 with no world).
  static Vector2 ScreenPixels();
  // Where on the screen the interface is laid out, drawn and hit, in whole pixels from the
  // bottom-left: the whole screen, unless the screen is wider than the layout allows
  // (UIRoot::kLayoutWidth : UIRoot::kLayoutMinHeight, 480 : 800); then a column as high as the
  // screen and of the layout's shape, centred (letter-boxed), with the world showing beside it.
  static Rect InterfaceArea();

  // ---- registration by the components ----
  void AddWidget(UIWidget* w);
  void RemoveWidget(UIWidget* w);
  void AddCamera(UICamera* c);
  void RemoveCamera(UICamera* c);
  void AddRoot(UIRoot* r);
  void RemoveRoot(UIRoot* r);
  void AddCanvas(Canvas* c);
  void RemoveCanvas(Canvas* c);
  UICamera* eventCamera() const;

  // Roots' scales and canvases' layouts for the current screen.
  void Refresh();
  // Turns this frame's pointer and touches into events; runs once a frame whoever calls it.
  void ProcessInput();

  // ---- hit tests (screen pixels from the bottom-left) ----
  // The topmost toolkit widget that wants hits under the point.
  bool RaycastToolkit(Vector2 screen, UIHit& hit);
  // The topmost interface element (a Graphic that is a raycast target) under the point.
  Graphic* RaycastElements(Vector2 screen);
  const UIHit& lastHit() const { return lastHit_; }
  // The object a press at the point would go to (elements first, then toolkit widgets);
  // onInterface tells whether the point lies on the interface at all.
  GameObject* EventTargetAt(Vector2 screen, bool& onInterface);

  // ---- screen covers ----
  // An object that covers the whole screen (an advertisement's card): while it is active and not
  // being destroyed it takes every touch, so no widget or element gets an event and every point
  // lies on the interface. It need not be removed; it stops covering when it goes.
  void AddCover(GameObject* cover);
  bool Covered() const;

  // ---- events ----
  GameObject* selectedObject() const;
  void Select(GameObject* go);
  Vector2 lastEventPosition() const { return lastEventPosition_; }
  // Pixels a finger must move before a press becomes a drag.
  float DragThreshold() const;

  // ---- drawing ----
  const UiDrawList& BuildDrawList();
  const UiDrawList& drawList() const { return drawList_; }
  void SetDrawEveryFrame(bool on) { drawEveryFrame_ = on; }
  bool drawEveryFrame() const { return drawEveryFrame_; }

  // Visible toolkit widgets in draw order (bottom first).
  std::vector<UIWidget*> WidgetsInDrawOrder() const;
  // A widget's quad in layout space (bottom-left, top-left, top-right, bottom-right), through
  // the event camera; false without one.
  bool WidgetLayoutCorners(const UIWidget& w, Vector2 (&out)[4]) const;
  // The layout-space clip rectangle of the widget's panels (false when not clipped).
  bool WidgetClip(const UIWidget& w, Rect& clip) const;

 private:
  struct TouchState {
    Ref<GameObject> pressed;
    Ref<GameObject> dragTarget;
    Vector2 start{0, 0};
    bool dragging = false;
  };

  void PressBegan(int finger, Vector2 pos);
  void PressMoved(int finger, Vector2 pos, Vector2 delta);
  void PressEnded(int finger, Vector2 pos, bool canceled);
  GameObject* DragTargetFor(GameObject* pressed) const;
  void DrawToolkit(UiDrawList& list);
  void DrawElements(UiDrawList& list);
  // Fills drawOrder_ with WidgetsInDrawOrder(), in storage kept from frame to frame.
  void SortWidgetsForDrawing();
  void SortCanvases();

  std::vector<Ref<UIWidget>> widgets_;
  std::vector<Ref<UICamera>> cameras_;
  std::vector<Ref<UIRoot>> roots_;
  std::vector<Ref<Canvas>> canvases_;
  std::vector<Ref<GameObject>> covers_;
  std::map<int, TouchState> touches_;
  Ref<GameObject> selected_;
  UIHit lastHit_;
  Vector2 lastEventPosition_{0, 0};
  long processedFrame_ = -1;
  bool drawEveryFrame_ = false;
  UiDrawList drawList_;
  // Kept from frame to frame, so that a steady frame's drawing allocates nothing.
  UiMesh mesh_;
  std::vector<std::pair<std::tuple<int, uint64_t, int, uint64_t>, UIWidget*>> keyed_;
  std::vector<UIWidget*> drawOrder_;
  std::vector<Canvas*> canvasOrder_;
  std::vector<Graphic*> graphics_;
};

}  // namespace engine
