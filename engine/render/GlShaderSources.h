#pragma once
// The renderer's GLSL, written in what OpenGL 3.3 core and OpenGL ES 3.0 share; the version line
// and precision statements are put in front for the context at hand.

namespace engine::GlShaderSources {

extern const char* const kMeshVertex;
extern const char* const kLitFragment;
extern const char* const kUnlitFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;

}  // namespace engine::GlShaderSources
