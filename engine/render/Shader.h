#pragma once
// Shaders found by name. Each name stands for one of the renderer's few programs with its blend
// and depth settings:
//   lit diffuse:   "Standard", "Diffuse", "Legacy Shaders/Diffuse", "Bumped Diffuse",
//                  "Mobile/Diffuse", "Mobile/Bumped Diffuse", "Specular", "VertexLit";
//                  "Transparent/Diffuse" (alpha blended);
//   self-lit:      "Self-Illumin/Diffuse" (lit, and its own colour shows in the dark too);
//   unlit:         "Unlit/Color", "Unlit/Texture", "Unlit/Transparent", "Unlit/Transparent Cutout";
//   sprites:       "Sprites/Default", "UI/Default" (alpha blended, both faces, no depth write);
//   particles:     "Particles/Additive", "Particles/Alpha Blended" (also under "Mobile/" and
//                  "Legacy Shaders/"); their colour is "_TintColor" times "_Color";
//   sky:           "Skybox/Procedural" (colours "_SkyTint", "_GroundColor", "_HorizonColor"),
//                  "Skybox/Panoramic" (texture "_MainTex" turned by the float "_Rotation" degrees);
//   reflection:    "FX/Mirror Reflection" (shows "_ReflectionTex" with an opacity of the global
//                  float "_reflectionFactor");
//   lines by code: "Hidden/Internal-Colored".
// An unknown name gives null and a warning. Shaders are shared and never change.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Texture;

enum class ShaderProgram { Lit, Unlit, Sky };
enum class BlendMode { Opaque, Alpha, Additive };

namespace RenderQueue {
inline constexpr int Background = 1000;
inline constexpr int Geometry = 2000;
inline constexpr int AlphaTest = 2450;
inline constexpr int Transparent = 3000;
inline constexpr int Overlay = 4000;
// Queues above this one are drawn back to front after the opaque ones.
inline constexpr int GeometryLast = 2500;
}  // namespace RenderQueue

class Shader {
 public:
  static std::shared_ptr<const Shader> Find(std::string_view name);
  // Every name Find knows.
  static std::vector<std::string> Names();

  const std::string& name() const { return name_; }
  ShaderProgram program() const { return program_; }
  BlendMode blend() const { return blend_; }
  int renderQueue() const { return queue_; }
  bool zWrite() const { return zWrite_; }
  bool cullBack() const { return cullBack_; }
  float alphaCutoff() const { return cutoff_; }  // 0: no cut-out
  bool selfIllumin() const { return selfIllumin_; }
  // The texture property the program samples ("_MainTex" for all but the reflection).
  const std::string& textureProperty() const { return textureProperty_; }
  // A global float that scales the alpha, or empty.
  const std::string& alphaGlobal() const { return alphaGlobal_; }
  bool usesTintColor() const { return tint_; }

  // Values every material sees (a material's own value of the same name wins).
  static void SetGlobalFloat(std::string_view name, float value);
  static float GetGlobalFloat(std::string_view name);  // 0 when never set
  static void SetGlobalColor(std::string_view name, const Color& value);
  static Color GetGlobalColor(std::string_view name);  // transparent black when never set
  static void SetGlobalTexture(std::string_view name, std::shared_ptr<Texture> texture);
  static std::shared_ptr<Texture> GetGlobalTexture(std::string_view name);

  struct Setup;
  explicit Shader(const Setup& setup);

 private:
  std::string name_;
  ShaderProgram program_;
  BlendMode blend_;
  int queue_;
  bool zWrite_;
  bool cullBack_;
  float cutoff_;
  bool selfIllumin_;
  bool tint_;
  std::string textureProperty_;
  std::string alphaGlobal_;
};

struct Shader::Setup {
  std::string name;
  ShaderProgram program = ShaderProgram::Lit;
  BlendMode blend = BlendMode::Opaque;
  int queue = RenderQueue::Geometry;
  bool zWrite = true;
  bool cullBack = true;
  float cutoff = 0;
  bool selfIllumin = false;
  bool tint = false;
  std::string textureProperty = "_MainTex";
  std::string alphaGlobal;
};

}  // namespace engine
