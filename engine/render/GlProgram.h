#pragma once
// One linked GL program and its uniform locations. Needs a current context.

#include <string>
#include <unordered_map>

namespace engine {

class GlProgram {
 public:
  // Compiles the two stages with the context's version line in front; check ok().
  GlProgram(const char* vertex, const char* fragment, bool gles, const char* label);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  bool ok() const { return program_ != 0; }
  unsigned int id() const { return program_; }
  // -1 when the program has no such uniform (the GL calls ignore -1).
  int Uniform(const char* name);

  // The view stamp the per-view uniforms were last set for.
  unsigned long viewStamp = 0;

 private:
  unsigned int program_ = 0;
  std::unordered_map<std::string, int> uniforms_;
};

}  // namespace engine
