/*
 * Routes touches to interface objects and builds the interface's draw list each time it is
 * rendered. Widgets, cameras, roots and canvases register themselves in lists of Refs, and hit
 * tests and drawing both walk these lists. Positions are brought into one layout space, as wide as
 * UIRoot::kLayoutWidth, so that input and drawing agree on where things are. A touch is matched to
 * an object when it begins, and its later moves and its end go through the state stored for that
 * finger. Drawing lays the toolkit's widgets down first and the canvas elements over them, while
 * hit tests ask in the opposite order.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Graphics.h"
#include "engine/time/Time.h"
#include "engine/ui/elements/Button.h"
#include "engine/ui/elements/Canvas.h"
#include "engine/ui/ComponentKinds.h"
#include "engine/ui/elements/Graphic.h"
#include "engine/ui/elements/RectTransform.h"
#include "engine/ui/widgets/UIButton.h"
#include "engine/ui/widgets/UICamera.h"
#include "engine/ui/widgets/UIEventReceiver.h"
#include "engine/ui/widgets/UIPanel.h"
#include "engine/ui/widgets/UIRoot.h"
#include "engine/ui/widgets/UIWidget.h"
#include "engine/ui/draw/UiDrawer.h"

namespace engine {
namespace {

// Adding also drops references to destroyed items. An item already present keeps its place, so the
// list stays in order of registration.
template <class T>
void AddUnique(std::vector<Ref<T>>& list, T* item) {
  std::erase_if(list, [](const Ref<T>& r) { return !r; });
  for (auto& r : list)
    if (r.get() == item) return;
  list.push_back(Ref<T>(item));
}

template <class T>
void RemoveItem(std::vector<Ref<T>>& list, T* item) {
  std::erase_if(list, [item](const Ref<T>& r) { return !r || r.get() == item; });
}

// Calls `f` on every enabled event receiver of the object, from a snapshot, so handlers may add,
// remove or destroy components.
template <class F>
void Send(GameObject* go, F&& f) {
  if (!go || !go->IsAlive()) return;
  std::vector<Ref<Component>> receivers;
  for (auto& c : go->components())
    if (ComponentKinds::Is<UIEventReceiver>(c.get())) receivers.push_back(Ref<Component>(c.get()));
  // Each receiver is tested when its turn comes, so one destroyed or disabled by an earlier
  // handler gets nothing. A receiver that is not a Behaviour has no enabled state and is not
  // filtered by it.
  for (auto& r : receivers) {
    Component* c = r.get();
    if (!c) continue;
    auto* b = ComponentKinds::As<Behaviour>(c);
    if (b && !b->isActiveAndEnabled()) continue;
    f(*ComponentKinds::As<UIEventReceiver>(c));
  }
}

// The object must not be null. Receivers that are disabled do not count, which matches what Send
// would deliver to.
bool HasReceiver(GameObject* go, bool (*want)(const UIEventReceiver&)) {
  for (auto& c : go->components()) {
    auto* r = ComponentKinds::As<UIEventReceiver>(c.get());
    if (!r) continue;
    auto* b = ComponentKinds::As<Behaviour>(c.get());
    if ((!b || b->isActiveAndEnabled()) && want(*r)) return true;
  }
  return false;
}

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// The point is inside when it lies on the same side of all four edges, whichever way the corners
// run. For the unit square and the point (2, 0.5), the left edge gives -2 and the right edge 1, so
// it is outside. A point on an edge counts as inside.
bool PointInQuad(Vector2 p, const Vector2 (&q)[4]) {
  float area = Cross(q[2] - q[0], q[1] - q[0]) + Cross(q[3] - q[0], q[2] - q[0]);
  // The sum is twice the signed area; a quad squashed to a line would otherwise accept points
  // along it.
  if (std::abs(area) < 1e-6f) return false;
  bool pos = false, neg = false;
  for (int i = 0; i < 4; ++i) {
    float c = Cross(q[(i + 1) % 4] - q[i], p - q[i]);
    if (c > 1e-6f) pos = true;
    if (c < -1e-6f) neg = true;
  }
  return !(pos && neg);
}

using DrawKey = std::tuple<int, uint64_t, int, uint64_t>;

// Compared from left to right, so the panel outweighs the widget: a widget of depth 0 in a panel
// of depth 1 lies over one of depth 100 in a panel of depth 0. Creation order settles equal
// depths. Hit tests and drawing share this key, which keeps the widget on top the one that is hit.
DrawKey KeyOf(const UIWidget& w, const UIPanel* p) {
  return {p ? p->depth() : 0, p ? p->creationOrder() : 0, w.depth(), w.creationOrder()};
}

// Visible (see UIWidget::isVisible), with the widget's panel found once.
bool Visible(const UIWidget& w, UIPanel*& panel) {
  if (!w.isActiveAndEnabled()) return false;
  panel = w.panel();
  if (panel && !panel->isActiveAndEnabled()) return false;
  return w.finalAlpha() > 0.001f;
}

// The corners go round the rectangle in order, as PointInQuad needs to treat neighbours as edges.
void LayoutCorners(const UIWidget& w, const Matrix4& toLayout, Vector2 (&out)[4]) {
  Rect r = w.localRect();
  Matrix4 m = toLayout * w.transform()->localToWorldMatrix();
  const Vector4 local[4] = {{r.x, r.y, 0, 1}, {r.x, r.yMax(), 0, 1}, {r.xMax(), r.yMax(), 0, 1}, {r.xMax(), r.y, 0, 1}};
  for (int i = 0; i < 4; ++i) out[i] = Vector2(m * local[i]);
}

// The layout-space clip of the widget's panels, from `panel` up (false when none clips).
bool ClipOf(UIPanel* panel, const Matrix4& toLayout, Rect& clip) {
  // Clips are intersected on the way up: spans 0 to 100 and 80 to 200 leave 80 to 100. Spans that
  // do not meet give a size of 0 and still return true, so nothing shows rather than everything.
  // When the result is false, `clip` is left untouched.
  bool any = false;
  for (UIPanel* p = panel; p; p = p->parentPanel()) {
    if (p->clipping() == UIPanel::Clipping::None) continue;
    Rect r = p->ClipRect();
    Matrix4 m = toLayout * p->transform()->localToWorldMatrix();
    // The clip is the upright box around the four transformed corners, so a turned panel clips to
    // its bounding box.
    Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (Vector4 c : {Vector4(r.x, r.y, 0, 1), Vector4(r.x, r.yMax(), 0, 1), Vector4(r.xMax(), r.yMax(), 0, 1),
                      Vector4(r.xMax(), r.y, 0, 1)}) {
      Vector2 l = Vector2(m * c);
      lo = glm::min(lo, l);
      hi = glm::max(hi, l);
    }
    if (!any) {
      clip = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
      any = true;
    } else {
      float x0 = std::max(clip.x, lo.x), y0 = std::max(clip.y, lo.y);
      float x1 = std::min(clip.xMax(), hi.x), y1 = std::min(clip.yMax(), hi.y);
      clip = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
  }
  return any;
}

// The sum of the sinking of pressed buttons at or above the object, in layout units.
template <class ToLayout>
Vector2 PressOffset(Transform* t, ToLayout&& toLayout) {
  Vector2 off{0, 0};
  for (Transform* a = t; a; a = a->parent()) {
    GameObject* go = a->gameObject();
    float sink = 0;
    if (auto* b = ComponentKinds::Find<UIButton>(go); b && b->isPressed() && b->isActiveAndEnabled()) sink = b->sinkUnits();
    // On an object with both kinds of button pressed, this value replaces the one above; sinking
    // adds up only between objects.
    if (auto* b = ComponentKinds::Find<Button>(go); b && b->isPressed() && b->isActiveAndEnabled()) sink = 2;
    // Subtracting two converted points cancels the position and leaves just the shift, with the
    // object's scale and rotation included.
    if (sink != 0) off += toLayout(a->TransformPoint({0, -sink, 0})) - toLayout(a->position());
  }
  return off;
}

// Moves geometry by less than a pixel so that its origin lands on a whole screen pixel.
Vector2 PixelSnap(Vector2 layoutOrigin) {
  // With 0.5 layout units to a pixel, an origin of 10.2 is pixel 20.4; it rounds to 20, so the
  // result is -0.2 and the origin lands on 10.0.
  float perPixel = UIRoot::kLayoutWidth / UiSystem::InterfaceArea().width;
  Vector2 px = layoutOrigin / perPixel;
  return (glm::round(px) - px) * perPixel;
}

// Adds the mesh, its local positions taken to layout space by `toLayout`, then moved.
void AppendMesh(UiDrawList& list, const UiMesh& mesh, const Matrix4& toLayout, Vector2 offset) {
  for (const auto& b : mesh.batches()) {
    // The vertices are copied, so the mesh keeps its local positions.
    std::vector<UiVertex> verts = b.vertices;
    for (auto& v : verts) v.position = Vector2(toLayout * Vector4(v.position, 0, 1)) + offset;
    list.AddTriangles(b.texture, verts, b.indices);
  }
}

// Parents come before their children and siblings keep their order, which is the drawing order
// within a canvas. An inactive object cuts off its whole branch; a disabled graphic leaves out
// only itself.
void CollectGraphics(Transform* t, std::vector<Graphic*>& out) {
  if (!t->gameObject()->activeInHierarchy()) return;
  for (auto& c : t->gameObject()->components())
    if (auto* g = ComponentKinds::As<Graphic>(c.get()); g && g->isActiveAndEnabled()) out.push_back(g);
  for (Transform* c : t->children()) CollectGraphics(c, out);
}

}  // namespace

UiSystem& UiSystem::Get() { return World::Get().GetSystem<UiSystem>(); }

// Without a world a fixed size stands in. Both sides are at least 1, so that callers can divide by
// them.
Vector2 UiSystem::ScreenPixels() {
  World* w = World::Current();
  if (!w) return {480, 800};
  ScreenSize s = w->platform().Screen();
  return {static_cast<float>(std::max(s.width, 1)), static_cast<float>(std::max(s.height, 1))};
}

Rect UiSystem::InterfaceArea() {
  const Vector2 s = ScreenPixels();
  // The widest column the screen's height allows; a narrower screen is used whole, a wider one
  // gets equal margins left and right.
  float widest = std::round(s.y * UIRoot::kLayoutWidth / UIRoot::kLayoutMinHeight);
  if (s.x <= widest) return {0, 0, s.x, s.y};
  // Whole pixels on both sides, and the column's centre the screen's, where every camera that
  // converts interface points (the renderer's one beside the interface camera too) has it.
  if (std::fmod(s.x - widest, 2.0f) != 0) widest -= 1;
  if (widest < 1) widest = std::fmod(s.x, 2.0f) == 0 ? 2.0f : 1.0f;  // a sliver of a screen
  return {(s.x - widest) / 2, 0, widest, s.y};
}

void UiSystem::AddWidget(UIWidget* w) { AddUnique(widgets_, w); }
void UiSystem::RemoveWidget(UIWidget* w) { RemoveItem(widgets_, w); }
void UiSystem::AddCamera(UICamera* c) { AddUnique(cameras_, c); }
void UiSystem::RemoveCamera(UICamera* c) { RemoveItem(cameras_, c); }
void UiSystem::AddRoot(UIRoot* r) { AddUnique(roots_, r); }
void UiSystem::RemoveRoot(UIRoot* r) { RemoveItem(roots_, r); }
void UiSystem::AddCanvas(Canvas* c) { AddUnique(canvases_, c); }
void UiSystem::RemoveCanvas(Canvas* c) { RemoveItem(canvases_, c); }

// The enabled camera that registered first wins; null means that toolkit hit tests and drawing
// find nothing.
UICamera* UiSystem::eventCamera() const {
  for (auto& c : cameras_)
    if (c && c->isActiveAndEnabled()) return c.get();
  return nullptr;
}

// Fingers still down are forgotten without a release event, and their later moves and ends find no
// state and are ignored.
void UiSystem::SceneUnloading(Scene&) {
  touches_.clear();
  selected_ = nullptr;
}

// The larger of 5 pixels and 1.2% of the width: a screen 400 wide gives 5, one 1000 wide gives 12.
float UiSystem::DragThreshold() const { return std::max(5.0f, ScreenPixels().x * 0.012f); }

// Roots are scaled before the canvases refresh.
void UiSystem::Refresh() {
  for (auto& r : roots_)
    if (r && r->isActiveAndEnabled()) r->UpdateScale();
  for (auto& c : canvases_)
    if (c && c->isActiveAndEnabled()) c->Refresh();
}

// ---- events ----

GameObject* UiSystem::selectedObject() const { return selected_.get(); }

void UiSystem::Select(GameObject* go) {
  GameObject* old = selected_.get();
  if (old == go) return;
  // Stored before any handler runs, so a handler that asks for the selection sees the new object.
  selected_ = go;
  Send(old, [](UIEventReceiver& r) { r.OnSelect(false); });
  // The deselect handler may have selected something else; then this object is no longer the
  // selection and must not be told that it is.
  if (selected_.get() == go) Send(go, [](UIEventReceiver& r) { r.OnSelect(true); });
}

void UiSystem::ProcessInput() {
  long frame = Time::frameCount();
  // A second call in the same frame does nothing, so touches are not delivered twice.
  if (processedFrame_ == frame) return;
  processedFrame_ = frame;
  Refresh();
  std::vector<Touch> touches = Input::touches();
  for (const Touch& t : touches) {
    switch (t.phase) {
      case TouchPhase::Began:
        PressBegan(t.fingerId, t.position);
        break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary:
        PressMoved(t.fingerId, t.position, t.deltaPosition);
        break;
      case TouchPhase::Ended:
      case TouchPhase::Canceled:
        PressEnded(t.fingerId, t.position, t.phase == TouchPhase::Canceled);
        break;
    }
  }
}

// There is no matching removal: a cover stops counting when it is inactive or being destroyed, and
// dead references are dropped at the next call.
void UiSystem::AddCover(GameObject* cover) {
  std::erase_if(covers_, [](const Ref<GameObject>& c) { return !c; });
  if (cover) covers_.emplace_back(cover);
}

bool UiSystem::Covered() const {
  for (const Ref<GameObject>& c : covers_)
    if (c && c->activeInHierarchy() && !c->IsDestroying()) return true;
  return false;
}

// `onInterface` and the result answer different questions. A cover, or an element without a
// receiver, gives null with `onInterface` true: the point is taken, yet nobody gets the event.
GameObject* UiSystem::EventTargetAt(Vector2 pos, bool& onInterface) {
  onInterface = false;
  if (Covered()) {
    onInterface = true;
    return nullptr;
  }
  // Interface elements are drawn over the toolkit, so they are asked first.
  if (Graphic* g = RaycastElements(pos)) {
    onInterface = true;
    // The event goes to the nearest object with an enabled receiver, from the element upwards, so
    // a label inside a button presses the button.
    for (Transform* t = g->transform(); t; t = t->parent())
      if (HasReceiver(t->gameObject(), [](const UIEventReceiver&) { return true; })) return t->gameObject();
    return nullptr;
  }
  UIHit hit;
  if (RaycastToolkit(pos, hit)) {
    onInterface = true;
    // A toolkit hit is returned as it is, without a search through the parents.
    return hit.gameObject.get();
  }
  return nullptr;
}

// The nearest object that wants drags, starting with the pressed one, takes the drag; this lets a
// list scroll when a row in it is pressed. If none wants it, the pressed object gets the drag
// itself.
GameObject* UiSystem::DragTargetFor(GameObject* pressed) const {
  if (!pressed) return nullptr;
  auto wants = [](const UIEventReceiver& r) { return r.WantsDrag(); };
  for (Transform* t = pressed->transform(); t; t = t->parent())
    if (HasReceiver(t->gameObject(), wants)) return t->gameObject();
  return pressed;
}

void UiSystem::PressBegan(int finger, Vector2 pos) {
  // A finger that begins again without having ended is first closed as canceled, so the old object
  // gets its release but no click.
  if (touches_.count(finger)) PressEnded(finger, pos, true);
  lastEventPosition_ = pos;
  bool on = false;
  GameObject* target = EventTargetAt(pos, on);
  // The state is filled in before events are sent, because the handlers for selecting and pressing
  // can run code that comes back here.
  TouchState& st = touches_[finger];
  st.pressed = target;
  st.start = pos;
  st.dragging = false;
  Select(target);
  Send(target, [](UIEventReceiver& r) { r.OnPress(true); });
}

void UiSystem::PressMoved(int finger, Vector2 pos, Vector2 delta) {
  auto it = touches_.find(finger);
  // Touches that began on nothing, or whose object has since been destroyed, send no drag events.
  if (it == touches_.end() || !it->second.pressed) return;
  TouchState& st = it->second;
  lastEventPosition_ = pos;
  if (!st.dragging) {
    // Until the finger has gone further than the threshold from its start, the touch may still be
    // a tap. Once dragging has begun this is not tested again, so going back to the start does not
    // end the drag.
    if (glm::length(pos - st.start) <= DragThreshold()) return;
    st.dragging = true;
    st.dragTarget = DragTargetFor(st.pressed.get());
    // The first drag event carries the whole way from the start, so the distance covered below the
    // threshold is not lost; later events carry one move each.
    Vector2 sinceStart = pos - st.start;
    Send(st.dragTarget.get(), [](UIEventReceiver& r) { r.OnDragStart(); });
    Send(st.dragTarget.get(), [sinceStart](UIEventReceiver& r) { r.OnDrag(sinceStart); });
    return;
  }
  if (delta.x != 0 || delta.y != 0) Send(st.dragTarget.get(), [delta](UIEventReceiver& r) { r.OnDrag(delta); });
}

void UiSystem::PressEnded(int finger, Vector2 pos, bool canceled) {
  auto it = touches_.find(finger);
  if (it == touches_.end()) return;
  // The state is copied and erased before any event is sent, so handlers find the finger already
  // released. The order is drag end, drop, release, then click.
  TouchState st = it->second;
  touches_.erase(it);
  lastEventPosition_ = pos;
  GameObject* pressed = st.pressed.get();
  bool on = false;
  if (st.dragging) {
    Send(st.dragTarget.get(), [](UIEventReceiver& r) { r.OnDragEnd(); });
    if (GameObject* under = EventTargetAt(pos, on); under && pressed)
      Send(under, [pressed](UIEventReceiver& r) { r.OnDrop(pressed); });
  }
  // Read again because the drag and drop handlers may have destroyed the object.
  pressed = st.pressed.get();
  Send(pressed, [](UIEventReceiver& r) { r.OnPress(false); });
  if (canceled || !pressed) return;
  // A drag that a scroll view above took is not a tap.
  if (st.dragging && st.dragTarget.get() != pressed) return;
  // A click needs the finger to be let go over the object it pressed. A drag that the pressed
  // object took itself can still end in a click.
  if (EventTargetAt(pos, on) == pressed) Send(pressed, [](UIEventReceiver& r) { r.OnClick(); });
}

// ---- hit tests ----

bool UiSystem::WidgetLayoutCorners(const UIWidget& w, Vector2 (&out)[4]) const {
  UICamera* cam = eventCamera();
  if (!cam) return false;
  LayoutCorners(w, cam->WorldToLayoutMatrix(), out);
  return true;
}

// False means either that there is no camera or that no panel clips; `clip` holds a result only
// when this returns true.
bool UiSystem::WidgetClip(const UIWidget& w, Rect& clip) const {
  UICamera* cam = eventCamera();
  return cam && ClipOf(w.panel(), cam->WorldToLayoutMatrix(), clip);
}

bool UiSystem::RaycastToolkit(Vector2 screen, UIHit& hit) {
  hit = UIHit();
  UICamera* cam = eventCamera();
  if (!cam) {
    // A miss is stored too, so the last hit does not keep an older object.
    lastHit_ = hit;
    return false;
  }
  // Scales are brought up to date here as well, so the corners below are right when this is called
  // outside ProcessInput.
  for (auto& r : roots_)
    if (r && r->isActiveAndEnabled()) r->UpdateScale();
  const Rect area = InterfaceArea();
  // Takes off the side margin, then scales pixels to layout units. With a column 600 wide starting
  // at 200, screen x 500 is 300 into it, half the layout width.
  Vector2 l = (screen - area.position()) * (UIRoot::kLayoutWidth / area.width);
  UIWidget* best = nullptr;
  DrawKey bestKey{};
  Matrix4 toLayout = cam->WorldToLayoutMatrix();
  for (auto& ref : widgets_) {
    UIWidget* w = ref.get();
    UIPanel* panel = nullptr;
    if (!w || !w->WantsHits() || !Visible(*w, panel)) continue;
    Vector2 q[4];
    LayoutCorners(*w, toLayout, q);
    if (!PointInQuad(l, q)) continue;
    Rect clip;
    // Visible corners are not enough: a part of the widget that its panels cut away must not take
    // the touch. The borders of the clip count as inside.
    if (ClipOf(panel, toLayout, clip) && !(l.x >= clip.x && l.x <= clip.xMax() && l.y >= clip.y && l.y <= clip.yMax()))
      continue;
    DrawKey k = KeyOf(*w, panel);
    if (!best || k > bestKey) {
      best = w;
      bestKey = k;
    }
  }
  if (best) {
    Ray ray = cam->ScreenPointToRay(screen);
    Vector3 n = best->transform()->forward();
    float denom = glm::dot(ray.direction, n);
    // The distance along the ray to the widget's plane. From z -10 looking along +z at a plane at
    // z 0 it is 10. A ray parallel to the plane would divide by nearly zero, so it gets 0.
    float t = std::abs(denom) > 1e-6f ? glm::dot(best->transform()->position() - ray.origin, n) / denom : 0;
    hit.gameObject = best->gameObject();
    hit.widget = best;
    hit.distance = t;
    hit.point = ray.GetPoint(t);
  }
  lastHit_ = hit;
  return best != nullptr && hit.gameObject;
}

Graphic* UiSystem::RaycastElements(Vector2 screen) {
  std::vector<Canvas*> canvases;
  for (auto& c : canvases_)
    if (c && c->isActiveAndEnabled()) canvases.push_back(c.get());
  // The same order as in SortCanvases; if the two differed, the element hit would not be the one
  // seen on top.
  std::stable_sort(canvases.begin(), canvases.end(), [](Canvas* a, Canvas* b) {
    return std::make_pair(a->sortingOrder(), a->creationOrder()) < std::make_pair(b->sortingOrder(), b->creationOrder());
  });
  // Canvases and their graphics are drawn from first to last, so walking both backwards meets the
  // topmost first and the first match can be returned.
  for (auto ci = canvases.rbegin(); ci != canvases.rend(); ++ci) {
    Canvas* canvas = *ci;
    std::vector<Graphic*> graphics;
    CollectGraphics(canvas->transform(), graphics);
    Vector2 c = canvas->ScreenToCanvas(screen);
    Matrix4 canvasToWorld = canvas->transform()->localToWorldMatrix();
    for (auto gi = graphics.rbegin(); gi != graphics.rend(); ++gi) {
      Graphic* g = *gi;
      RectTransform* rt = g->rectTransform();
      if (!g->raycastTarget() || !rt) continue;
      // Takes the point from the canvas to the world and then into the graphic's own space, where
      // its rectangle is upright even if the graphic is turned or scaled.
      Vector3 local = Vector3(g->transform()->worldToLocalMatrix() * canvasToWorld * Vector4(c.x, c.y, 0, 1));
      Rect r = rt->rect();
      if (local.x >= r.x && local.x <= r.xMax() && local.y >= r.y && local.y <= r.yMax()) return g;
    }
  }
  return nullptr;
}

// ---- drawing ----

std::vector<UIWidget*> UiSystem::WidgetsInDrawOrder() const {
  // Returns a list of its own and leaves the members used for drawing untouched, which is why it
  // can be const.
  std::vector<std::pair<DrawKey, UIWidget*>> keyed;
  for (auto& ref : widgets_) {
    UIWidget* w = ref.get();
    UIPanel* panel = nullptr;
    if (w && Visible(*w, panel)) keyed.push_back({KeyOf(*w, panel), w});
  }
  std::sort(keyed.begin(), keyed.end(), [](auto& a, auto& b) { return a.first < b.first; });
  std::vector<UIWidget*> out;
  for (auto& [k, w] : keyed) out.push_back(w);
  return out;
}

// Fills members instead of new vectors, so their memory is reused from frame to frame. The
// pointers are meant for the drawing that follows at once, not to be kept.
void UiSystem::SortWidgetsForDrawing() {
  keyed_.clear();
  for (auto& ref : widgets_) {
    UIWidget* w = ref.get();
    UIPanel* panel = nullptr;
    if (w && Visible(*w, panel)) keyed_.push_back({KeyOf(*w, panel), w});
  }
  std::sort(keyed_.begin(), keyed_.end(), [](auto& a, auto& b) { return a.first < b.first; });
  drawOrder_.clear();
  for (auto& [k, w] : keyed_) drawOrder_.push_back(w);
}

void UiSystem::SortCanvases() {
  canvasOrder_.clear();
  for (auto& c : canvases_)
    if (c && c->isActiveAndEnabled()) canvasOrder_.push_back(c.get());
  // Equal sorting orders are settled by creation, the later canvas on top.
  std::stable_sort(canvasOrder_.begin(), canvasOrder_.end(), [](Canvas* a, Canvas* b) {
    return std::make_pair(a->sortingOrder(), a->creationOrder()) < std::make_pair(b->sortingOrder(), b->creationOrder());
  });
}

void UiSystem::DrawToolkit(UiDrawList& list) {
  UICamera* cam = eventCamera();
  if (!cam) return;
  float pixelsPerLayout = InterfaceArea().width / UIRoot::kLayoutWidth;
  Matrix4 toLayout = cam->WorldToLayoutMatrix();
  std::function<Vector2(Vector3)> project = [&toLayout](Vector3 p) { return Vector2(toLayout * Vector4(p, 1)); };
  UiMesh& mesh = mesh_;
  SortWidgetsForDrawing();
  for (UIWidget* w : drawOrder_) {
    Transform* t = w->transform();
    Matrix4 m = toLayout * t->localToWorldMatrix();
    // The fourth column is the widget's origin in layout space.
    Vector2 o = Vector2(m[3]);
    // Pixels per local unit: the length of the transformed x axis times pixels per layout unit. An
    // axis of 0.5 at 2 pixels per unit gives 1.
    float ppu = glm::length(Vector2(m[0])) * pixelsPerLayout;
    mesh.Clear();
    w->OnFill(mesh, ppu);
    if (mesh.empty()) continue;
    Rect clip;
    // The clip stays in the list until changed, so a widget without one must clear what the widget
    // before it set.
    if (ClipOf(w->panel(), toLayout, clip)) list.SetClip(clip);
    else list.ClearClip();
    Vector2 offset = PressOffset(t, project);
    // Snapping includes the press offset, so a sunken button lands on whole pixels too.
    if (w->SnapsToPixels()) offset += PixelSnap(o + offset);
    AppendMesh(list, mesh, m, offset);
  }
  // DrawElements sets no clip of its own and would otherwise inherit the last widget's.
  list.ClearClip();
}

void UiSystem::DrawElements(UiDrawList& list) {
  SortCanvases();
  UiMesh& mesh = mesh_;
  for (Canvas* canvas : canvasOrder_) {
    Matrix4 worldToCanvas = canvas->transform()->worldToLocalMatrix();
    // Canvas units to layout: a scale and a shift, the same for every point.
    Vector2 c0 = canvas->CanvasToLayout({0, 0}), k = canvas->CanvasToLayout({1, 1}) - c0;
    // Applied from right to left: world to canvas, scale, then shift. With a shift of (0, 800) and
    // a scale of (1, -1), canvas point (10, 30) becomes (10, 770).
    Matrix4 worldToLayout =
        glm::translate(Matrix4(1.0f), Vector3(c0, 0)) * glm::scale(Matrix4(1.0f), Vector3(k, 1)) * worldToCanvas;
    std::function<Vector2(Vector3)> project = [&worldToLayout](Vector3 p) {
      return Vector2(worldToLayout * Vector4(p, 1));
    };
    float pixelsPerCanvas = canvas->scaleFactor();
    std::vector<Graphic*>& graphics = graphics_;
    graphics.clear();
    CollectGraphics(canvas->transform(), graphics);
    for (Graphic* g : graphics) {
      Transform* t = g->transform();
      Matrix4 toCanvas = worldToCanvas * t->localToWorldMatrix();
      // Measured in canvas units and then multiplied by the canvas's scale, not by the layout's as
      // for widgets.
      float ppu = glm::length(Vector2(toCanvas[0])) * pixelsPerCanvas;
      mesh.Clear();
      g->Fill(mesh, ppu);
      if (mesh.empty()) continue;
      Matrix4 toLayout = worldToLayout * t->localToWorldMatrix();
      Vector2 offset = PressOffset(t, project);
      if (g->SnapsToPixels()) offset += PixelSnap(Vector2(toLayout[3]) + offset);
      AppendMesh(list, mesh, toLayout, offset);
    }
  }
}

// Scales are refreshed before anything is measured. The result is a member that the next call
// resets, so it must be used or copied before then.
const UiDrawList& UiSystem::BuildDrawList() {
  Refresh();
  drawList_.Reset(UiDrawList::Space::Layout, {UIRoot::kLayoutWidth, UIRoot::LayoutHeight()});
  DrawToolkit(drawList_);
  DrawElements(drawList_);
  return drawList_;
}

// The scratch list of graphics is shared with DrawElements, so this loop has to be finished before
// the draw list is built.
void UiSystem::Render() {
  // Elements take their refresh requests every frame, drawn or not, as the screen would show.
  for (auto& c : canvases_) {
    if (!c || !c->isActiveAndEnabled()) continue;
    std::vector<Graphic*>& graphics = graphics_;
    graphics.clear();
    CollectGraphics(c->transform(), graphics);
    for (Graphic* g : graphics) g->Refresh();
  }
  // With a renderer drawing, the interface goes over the cameras' pictures.
  if (drawEveryFrame_ || Graphics::Available()) BuildDrawList();
  // The list may also be built with no renderer, when drawing every frame is asked for; it is then
  // left in the member and not drawn.
  if (Graphics::Available()) World::Get().GetSystem<UiDrawer>().Draw(drawList_, InterfaceArea());
}

}  // namespace engine
