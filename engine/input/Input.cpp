/*
 * Turns queued platform events into a per-frame snapshot that the getters read. The Queue calls
 * append to one queue; NewFrame clears the last frame's presses, releases and text, applies the
 * queue in order, then rebuilds the touch list and eases the axes. Events that would hide an
 * earlier press or release of the same frame are carried to the next one. Mouse buttons are stored
 * as KeyCodes beside the keys, so held, down and up serve both, and finger 0 also acts as Mouse0.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

enum class EventType { Down, Move, Up, Cancel, Hover, Key, Text };

struct RawEvent {
  explicit RawEvent(EventType t) : type(t) {}
  EventType type;
  int finger = 0;
  Vector2 pos{0, 0};
  int button = 0;
  KeyCode key = KeyCode::None;
  bool down = false;
  std::string text;
};

struct Finger {
  Touch touch;
  Vector2 lastPos{0, 0};
  bool ending = false;  // Ended or Canceled this frame: dropped at the next
};

// held lasts across frames, while down and up hold just the current frame's changes. touches is a
// copy of the fingers made near the end of NewFrame, so the game reads one settled list all frame.
struct InputState {
  std::vector<RawEvent> queue;
  std::vector<Finger> fingers;
  std::vector<Touch> touches;
  std::set<KeyCode> held, down, up;
  Vector2 mouse{0, 0};
  std::string text;
  std::map<std::string, float, std::less<>> axes;
  bool touchSupported = true;
};

InputState& S() {
  static InputState s;
  return s;
}

// Numbers other than 1 and 2 count as the primary button.
KeyCode MouseKey(int button) {
  return button == 1 ? KeyCode::Mouse1 : button == 2 ? KeyCode::Mouse2 : KeyCode::Mouse0;
}

// The result points into the fingers vector, so it goes stale once a finger is added or dropped.
Finger* FindFinger(int id) {
  for (auto& f : S().fingers)
    if (f.touch.fingerId == id && !f.ending) return &f;
  return nullptr;
}

bool Held(KeyCode k) { return S().held.count(k) > 0; }

// Opposite keys cancel out: left and right together give 0.
float RawAxis(std::string_view name) {
  if (name == "Horizontal")
    return (Held(KeyCode::RightArrow) || Held(KeyCode::D) ? 1.0f : 0.0f) -
           (Held(KeyCode::LeftArrow) || Held(KeyCode::A) ? 1.0f : 0.0f);
  if (name == "Vertical")
    return (Held(KeyCode::UpArrow) || Held(KeyCode::W) ? 1.0f : 0.0f) -
           (Held(KeyCode::DownArrow) || Held(KeyCode::S) ? 1.0f : 0.0f);
  return 0;
}

// An unknown name gives no keys, so its button reads as not pressed. Space is in both Submit and
// Jump, so one press triggers both.
std::vector<KeyCode> ButtonKeys(std::string_view name) {
  if (name == "Submit") return {KeyCode::Return, KeyCode::Space};
  if (name == "Cancel") return {KeyCode::Escape};
  if (name == "Fire1") return {KeyCode::Mouse0, KeyCode::LeftControl};
  if (name == "Fire2") return {KeyCode::Mouse1};
  if (name == "Jump") return {KeyCode::Space};
  return {};
}

}  // namespace

Vector2 Input::mousePosition() { return S().mouse; }
bool Input::GetMouseButton(int button) { return Held(MouseKey(button)); }
bool Input::GetMouseButtonDown(int button) { return S().down.count(MouseKey(button)) > 0; }
bool Input::GetMouseButtonUp(int button) { return S().up.count(MouseKey(button)) > 0; }
int Input::touchCount() { return static_cast<int>(S().touches.size()); }
const std::vector<Touch>& Input::touches() { return S().touches; }
bool Input::touchSupported() { return S().touchSupported; }
bool Input::multiTouchEnabled() { return true; }
Vector3 Input::acceleration() { return {0, 0, -1}; }

Touch Input::GetTouch(int index) {
  auto& t = S().touches;
  if (index < 0 || index >= static_cast<int>(t.size())) return Touch{};
  return t[index];
}

bool Input::GetKey(KeyCode key) { return Held(key); }
bool Input::GetKeyDown(KeyCode key) { return S().down.count(key) > 0; }
bool Input::GetKeyUp(KeyCode key) { return S().up.count(key) > 0; }
// Mouse buttons are in held as well, so they count as keys here.
bool Input::anyKey() { return !S().held.empty(); }
bool Input::anyKeyDown() { return !S().down.empty(); }
const std::string& Input::inputString() { return S().text; }

float Input::GetAxisRaw(std::string_view name) { return RawAxis(name); }

float Input::GetAxis(std::string_view name) {
  // NewFrame creates the two axes; before that, and for other names, the result is 0.
  auto it = S().axes.find(name);
  return it == S().axes.end() ? 0.0f : it->second;
}

bool Input::GetButton(std::string_view name) {
  for (KeyCode k : ButtonKeys(name))
    if (Held(k)) return true;
  return false;
}

bool Input::GetButtonDown(std::string_view name) {
  for (KeyCode k : ButtonKeys(name))
    if (S().down.count(k)) return true;
  return false;
}

// True when one of the keys is released, even if another still holds the button: letting go of
// Mouse0 with LeftControl down makes both GetButtonUp and GetButton true for "Fire1".
bool Input::GetButtonUp(std::string_view name) {
  for (KeyCode k : ButtonKeys(name))
    if (S().up.count(k)) return true;
  return false;
}

void Input::QueuePointerDown(int finger, Vector2 position, int mouseButton) {
  RawEvent e(EventType::Down);
  e.finger = finger;
  e.pos = position;
  e.button = mouseButton;
  S().queue.push_back(e);
}

void Input::QueuePointerMove(int finger, Vector2 position) {
  RawEvent e(EventType::Move);
  e.finger = finger;
  e.pos = position;
  S().queue.push_back(e);
}

void Input::QueuePointerUp(int finger, Vector2 position, bool canceled, int mouseButton) {
  RawEvent e(canceled ? EventType::Cancel : EventType::Up);
  e.finger = finger;
  e.pos = position;
  e.button = mouseButton;
  S().queue.push_back(e);
}

void Input::QueueMouseMove(Vector2 position) {
  RawEvent e(EventType::Hover);
  e.pos = position;
  S().queue.push_back(e);
}

void Input::QueueKey(KeyCode key, bool down) {
  RawEvent e(EventType::Key);
  e.key = key;
  e.down = down;
  S().queue.push_back(e);
}

void Input::QueueText(std::string_view text) {
  RawEvent e(EventType::Text);
  // Copied, since the caller's text may be gone by the time NewFrame reads it.
  e.text = std::string(text);
  S().queue.push_back(e);
}

// Takes effect at once, not through the queue.
void Input::SetTouchSupported(bool supported) { S().touchSupported = supported; }

void Input::NewFrame(float dt) {
  InputState& s = S();
  s.down.clear();
  s.up.clear();
  s.text.clear();
  // Fingers released last frame leave here, so an Ended or Canceled touch is listed for one frame.
  std::erase_if(s.fingers, [](const Finger& f) { return f.ending; });
  for (auto& f : s.fingers) {
    f.lastPos = f.touch.position;
    f.touch.phase = TouchPhase::Stationary;
  }

  // One press or release per finger and per key each frame, so a quick tap between two
  // frames still shows its press; the rest waits for the next frame.
  std::vector<RawEvent> later;
  std::set<int> fingerChanged;
  std::set<KeyCode> keyChanged;
  std::vector<RawEvent> queue;
  queue.swap(s.queue);
  for (auto& e : queue) {
    bool pointer = e.type == EventType::Down || e.type == EventType::Up || e.type == EventType::Cancel ||
                   e.type == EventType::Move;
    // Buttons 1 and 2 get slots of their own, -101 and -102, so a right click does not hold back
    // finger 0.
    int slot = e.button != 0 && e.type != EventType::Move ? -100 - e.button : e.finger;
    // Once a finger has changed, its later moves wait too, which keeps its events in order. Moves
    // before the change do not mark the slot, so several can apply in one frame and the last
    // position wins.
    if (pointer && fingerChanged.count(slot)) {
      later.push_back(e);
      continue;
    }
    switch (e.type) {
      case EventType::Down: {
        fingerChanged.insert(slot);
        if (e.finger == 0 || e.button != 0) {
          KeyCode k = MouseKey(e.button);
          if (!s.held.count(k)) s.down.insert(k);
          s.held.insert(k);
          s.mouse = e.pos;
        }
        if (e.button != 0) break;
        // A second press of a finger still down just moves it; a new entry would list the same id
        // twice.
        if (Finger* f = FindFinger(e.finger)) {
          f->touch.position = e.pos;
          break;
        }
        Finger f;
        f.touch.fingerId = e.finger;
        f.touch.position = e.pos;
        f.touch.phase = TouchPhase::Began;
        f.lastPos = e.pos;
        s.fingers.push_back(f);
        break;
      }
      case EventType::Move:
        if (e.finger == 0) s.mouse = e.pos;
        if (Finger* f = FindFinger(e.finger)) f->touch.position = e.pos;
        break;
      case EventType::Up:
      case EventType::Cancel: {
        fingerChanged.insert(slot);
        if (e.finger == 0 || e.button != 0) {
          KeyCode k = MouseKey(e.button);
          if (s.held.count(k)) s.up.insert(k);
          s.held.erase(k);
          s.mouse = e.pos;
        }
        if (e.button != 0) break;
        if (Finger* f = FindFinger(e.finger)) {
          f->touch.position = e.pos;
          f->touch.phase = e.type == EventType::Up ? TouchPhase::Ended : TouchPhase::Canceled;
          f->ending = true;
        }
        break;
      }
      case EventType::Hover:
        s.mouse = e.pos;
        break;
      case EventType::Key:
        if (keyChanged.count(e.key)) {
          later.push_back(e);
          break;
        }
        keyChanged.insert(e.key);
        if (e.down) {
          // A repeated down for a held key is no new press, and below, a release counts just for a
          // key that was held.
          if (!s.held.count(e.key)) s.down.insert(e.key);
          s.held.insert(e.key);
        } else {
          if (s.held.count(e.key)) s.up.insert(e.key);
          s.held.erase(e.key);
        }
        break;
      case EventType::Text:
        s.text += e.text;
        break;
    }
  }
  // Events queued from now on land behind these, so the order holds across frames.
  s.queue = std::move(later);

  s.touches.clear();
  for (auto& f : s.fingers) {
    f.touch.deltaPosition = f.touch.position - f.lastPos;
    // Just a Stationary touch turns into Moved, so a release that also moved stays Ended or
    // Canceled.
    if (f.touch.phase == TouchPhase::Stationary && f.touch.position != f.lastPos) f.touch.phase = TouchPhase::Moved;
    s.touches.push_back(f.touch);
  }

  // Axes ease toward their keys at 3 units a second and snap to 0 on a reversal.
  for (std::string_view name : {std::string_view("Horizontal"), std::string_view("Vertical")}) {
    float raw = RawAxis(name);
    float& v = s.axes[std::string(name)];
    // With D held and dt 0.1 the value goes 0.3, 0.6, 0.9, 1. Changing from D to A at 0.9 sets it
    // to 0 and steps to -0.3 in the same frame.
    if (raw != 0 && v != 0 && (raw > 0) != (v > 0)) v = 0;
    float target = raw;
    float step = 3.0f * dt;
    v = std::fabs(target - v) <= step ? target : v + (target > v ? step : -step);
  }
}

void Input::Reset() {
  InputState& s = S();
  // Also drops queued events and sets touchSupported back to true.
  s = InputState();
}

}  // namespace engine
