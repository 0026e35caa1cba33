/*
 * Opens an SDL window with a GL context, trying desktop GL first and OpenGL ES second, and settles
 * for a plain window when neither can be had. The constructor leaves the object in one of three
 * states: no window, a window without a context, or both. The other methods branch on those two
 * pointers. The last size asked for is kept as the answer when SDL has no usable size to give.
 */
#include "engine/platform/sdl/SdlWindow.h"

#include <epoxy/gl.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Has to run before SDL_CreateWindow, since SDL chooses the window's pixel format from these
// attributes. The reset clears what an earlier attempt set.
void ContextAttributes(bool gles) {
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}

}  // namespace

SdlWindow::SdlWindow(const SdlWindowOptions& o) : requested_{o.width, o.height} {
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (o.hidden) flags |= SDL_WINDOW_HIDDEN;
  // Each attempt builds its own window, because the attributes take effect when the window is
  // created.
  for (bool gles : {false, true}) {
    ContextAttributes(gles);
    window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height, flags);
    if (!window_) {
      Log::Error(Cat("SDL: cannot open a window: ", SDL_GetError()));
      return;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (context_) break;
    Log::Warning(Cat("SDL: no ", gles ? "OpenGL ES 3.0" : "OpenGL 3.3 core", " context: ", SDL_GetError()));
    SDL_DestroyWindow(window_);
    // A null window after the loop is the sign that both attempts failed.
    window_ = nullptr;
  }
  if (!window_) {
    // No GL at all: a plain window still carries input.
    window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height,
                               flags & ~static_cast<Uint32>(SDL_WINDOW_OPENGL));
    if (!window_) Log::Error(Cat("SDL: cannot open a window: ", SDL_GetError()));
    return;
  }
  SDL_GL_MakeCurrent(window_, context_);
  if (o.vsync) {
    // Adaptive sync first, plain sync else.
    vsync_ = SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
    // A set call can succeed and still leave sync off, so the interval is read back and vsync()
    // reports what is in force.
    vsync_ = vsync_ && SDL_GL_GetSwapInterval() != 0;
  } else {
    SDL_GL_SetSwapInterval(0);
  }
}

SdlWindow::~SdlWindow() {
  // The context goes before the window it was made for.
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
}

ScreenSize SdlWindow::DrawableSize() const {
  if (!window_) return requested_;
  int w = 0, h = 0;
  if (context_)
    SDL_GL_GetDrawableSize(window_, &w, &h);
  else
    SDL_GetWindowSize(window_, &w, &h);
  // A size of zero falls through to WindowSize() and from there to the requested size, so callers
  // can divide by the result as long as the requested size is positive.
  if (w <= 0 || h <= 0) return WindowSize();
  return {w, h};
}

ScreenSize SdlWindow::WindowSize() const {
  if (!window_) return requested_;
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  if (w <= 0 || h <= 0) return requested_;
  return {w, h};
}

void SdlWindow::SetSize(ScreenSize size) {
  // Stored even without a window, since the size queries then answer with it.
  requested_ = size;
  if (window_) SDL_SetWindowSize(window_, size.width, size.height);
}

void SdlWindow::Swap() {
  if (!window_ || !context_) return;
  SDL_GL_SwapWindow(window_);
  // The offscreen driver's surface is a pixel buffer, whose swap does nothing: without a flush
  // the driver keeps every frame's commands and the process grows by the frame.
  glFlush();
}

}  // namespace engine
