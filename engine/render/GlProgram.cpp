/*
 * Builds a GL program from two shader bodies and looks up its uniforms by name. A failed compile
 * or link is logged and leaves the program id at 0, which ok() reports.
 */
#include "engine/render/GlProgram.h"

#include <epoxy/gl.h>

#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

GLuint Compile(GLenum stage, const char* body, bool gles, const char* label) {
  // GLSL wants the version line first, so the bodies must not carry one.
  std::string source = gles ? "#version 300 es\nprecision highp float;\nprecision highp int;\n" : "#version 330 core\n";
  source += body;
  GLuint s = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(s, 1, &text, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    Log::Error(Cat("GL: the ", label, stage == GL_VERTEX_SHADER ? " vertex" : " fragment", " shader does not compile: ", log));
    glDeleteShader(s);
    return 0;
  }
  return s;
}

}  // namespace

GlProgram::GlProgram(const char* vertex, const char* fragment, bool gles, const char* label) {
  GLuint vs = Compile(GL_VERTEX_SHADER, vertex, gles, label);
  GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, gles, label);
  // Both stages are compiled before this test, so one run logs the errors of both.
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return;
  }
  GLuint p = glCreateProgram();
  glAttachShader(p, vs);
  glAttachShader(p, fs);
  glLinkProgram(p);
  // GL keeps attached shaders until the program itself is deleted.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(p, sizeof log, nullptr, log);
    Log::Error(Cat("GL: the ", label, " program does not link: ", log));
    glDeleteProgram(p);
    return;
  }
  program_ = p;
}

GlProgram::~GlProgram() {
  if (program_) glDeleteProgram(program_);
}

int GlProgram::Uniform(const char* name) {
  auto it = uniforms_.find(name);
  if (it != uniforms_.end()) return it->second;
  int loc = program_ ? glGetUniformLocation(program_, name) : -1;
  // Misses are stored as well, so an absent uniform costs one GL query.
  uniforms_.emplace(name, loc);
  return loc;
}

}  // namespace engine
