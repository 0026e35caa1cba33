#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstring>

#include "SdlFixture.h"
#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "engine/input/Input.h"

using namespace engine;
using rendertest::SdlEngine;

namespace {

#define NEED_WINDOW(e) \
  if (!(e).windowOk()) GTEST_SKIP() << "no SDL window can be made here"

void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e;
  std::memset(&e, 0, sizeof e);
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
  } else {
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  }
  return e;
}

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e;
  std::memset(&e, 0, sizeof e);
  e.type = type;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
  SDL_Event e;
  std::memset(&e, 0, sizeof e);
  e.type = type;
  e.key.keysym.sym = key;
  e.key.repeat = repeat;
  e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  return e;
}

SDL_Event Window(Uint8 what) {
  SDL_Event e;
  std::memset(&e, 0, sizeof e);
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

struct PauseProbe : Behaviour {
  std::vector<bool> calls;
  void OnApplicationPause(bool paused) override { calls.push_back(paused); }
};

}  // namespace

// A mouse press, drag and release give the pointer's down, held and up frames, and touch 0's
// began, moved and ended phases, at positions measured from the bottom-left.
TEST(SdlInput, MousePressDragRelease) {
  SdlEngine e(200, 300);
  NEED_WINDOW(e);
  e.Step();
  Push(Mouse(SDL_MOUSEBUTTONDOWN, 10, 0));
  e.Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::mousePosition(), Vector2(10, 299));
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

  Push(Mouse(SDL_MOUSEMOTION, 50, 100));
  e.Step();
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(50, 199));
  e.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

  Push(Mouse(SDL_MOUSEBUTTONUP, 50, 100));
  e.Step();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  e.Step();
  EXPECT_EQ(Input::touchCount(), 0);

  // Hovering moves the mouse without a touch; the right button is a mouse button only.
  Push(Mouse(SDL_MOUSEMOTION, 20, 20));
  Push(Mouse(SDL_MOUSEBUTTONDOWN, 20, 20, SDL_BUTTON_RIGHT));
  e.Step();
  EXPECT_EQ(Input::mousePosition(), Vector2(20, 279));
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_EQ(Input::touchCount(), 0);
}

// Two fingers give two touches with their own ids and phases; a new finger takes the lowest
// free id; mouse events SDL makes up from touches are ignored.
TEST(SdlInput, TwoFingersKeepTheirIds) {
  SdlEngine e(200, 200);
  NEED_WINDOW(e);
  e.Step();
  Push(Finger(SDL_FINGERDOWN, 501, 0.25f, 0.25f));
  Push(Mouse(SDL_MOUSEBUTTONDOWN, 50, 50, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
  Push(Finger(SDL_FINGERDOWN, 777, 0.75f, 0.5f));
  e.Step();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(50, 150));
  EXPECT_EQ(Input::GetTouch(1).position, Vector2(150, 100));
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);

  Push(Finger(SDL_FINGERMOTION, 777, 0.8f, 0.5f));
  Push(Finger(SDL_FINGERUP, 501, 0.25f, 0.25f));
  e.Step();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);

  Push(Finger(SDL_FINGERDOWN, 900, 0.5f, 0.5f));
  e.Step();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 0);  // the freed id
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
}

// Escape reads as held while down; the Android back key is the same key; repeats change
// nothing; Return counts as "Submit"; typed text reaches the frame's input string.
TEST(SdlInput, KeysBackKeyAndText) {
  SdlEngine e;
  NEED_WINDOW(e);
  e.Step();
  Push(Key(SDL_KEYDOWN, SDLK_ESCAPE));
  e.Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetButtonDown("Cancel"));
  Push(Key(SDL_KEYDOWN, SDLK_ESCAPE, 1));
  e.Step(2);
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  Push(Key(SDL_KEYUP, SDLK_ESCAPE));
  e.Step();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));

  Push(Key(SDL_KEYDOWN, SDLK_AC_BACK));
  e.Step(3);
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  Push(Key(SDL_KEYUP, SDLK_AC_BACK));
  Push(Key(SDL_KEYDOWN, SDLK_RETURN));
  Push(Key(SDL_KEYDOWN, SDLK_a));
  e.Step();
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
  EXPECT_TRUE(Input::GetButtonDown("Submit"));
  EXPECT_TRUE(Input::GetKey(KeyCode::A));
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1);

  SDL_Event text;
  std::memset(&text, 0, sizeof text);
  text.type = SDL_TEXTINPUT;
  std::strcpy(text.text.text, "h\xC3\xA9");
  Push(text);
  e.Step();
  EXPECT_EQ(Input::inputString(), "h\xC3\xA9");
  e.Step();
  EXPECT_EQ(Input::inputString(), "");
}

// Losing focus or minimising pauses the application, once; coming back resumes it.
TEST(SdlInput, FocusAndMinimiseBecomeApplicationPause) {
  SdlEngine e;
  NEED_WINDOW(e);
  e.Step();
  auto* probe = GameObject::Create("Probe")->AddComponent<PauseProbe>();
  e.Step();
  Push(Window(SDL_WINDOWEVENT_FOCUS_LOST));
  Push(Window(SDL_WINDOWEVENT_MINIMIZED));
  e.Step();
  EXPECT_EQ(probe->calls, (std::vector<bool>{true}));
  Push(Window(SDL_WINDOWEVENT_RESTORED));
  e.Step();
  EXPECT_EQ(probe->calls, (std::vector<bool>{true}));  // still without focus
  Push(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
  e.Step();
  EXPECT_EQ(probe->calls, (std::vector<bool>{true, false}));
}

// Closing the window ends the loop.
TEST(SdlInput, QuitEndsTheLoop) {
  SdlEngine e;
  NEED_WINDOW(e);
  SDL_Event q;
  std::memset(&q, 0, sizeof q);
  q.type = SDL_QUIT;
  Push(q);
  EXPECT_FALSE(e.engine().Frame());
}

// The game quitting by itself (the back key's last step) ends the windowed loop as well.
TEST(SdlInput, ApplicationQuitEndsTheLoop) {
  SdlEngine e;
  NEED_WINDOW(e);
  EXPECT_TRUE(e.engine().Frame());
  Application::Quit();
  EXPECT_FALSE(e.engine().Frame());
}
