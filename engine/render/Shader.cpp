/*
 * Defines the built-in shaders and the global values that materials can fall back on. Table()
 * lists one Setup per name, and Shaders() turns that list into a map of immutable objects on first
 * use. Find() and Names() both read this map, so a new entry in the table is enough for a name to
 * be found. Globals live apart from the shaders, in one map per value type, so a float and a
 * colour of the same name don't collide.
 */
#include "engine/render/Shader.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/ProcessStatic.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

using Setup = Shader::Setup;

// Each block starts from Setup's defaults (lit, opaque, Geometry queue, depth write, back faces
// culled) and sets only what differs.
std::vector<Setup> Table() {
  std::vector<Setup> t;
  auto lit = [&](const char* name) {
    Setup s;
    s.name = name;
    t.push_back(s);
  };
  for (const char* n : {"Standard", "Diffuse", "Legacy Shaders/Diffuse", "Bumped Diffuse", "Legacy Shaders/Bumped Diffuse",
                        "Mobile/Diffuse", "Mobile/Bumped Diffuse", "Specular", "Legacy Shaders/Specular", "VertexLit"})
    lit(n);
  for (const char* n : {"Transparent/Diffuse", "Legacy Shaders/Transparent/Diffuse"}) {
    Setup s;
    s.name = n;
    s.blend = BlendMode::Alpha;
    s.queue = RenderQueue::Transparent;
    // Blended surfaces leave depth alone, so that one drawn earlier doesn't hide another behind it
    // that is drawn later.
    s.zWrite = false;
    t.push_back(s);
  }
  for (const char* n : {"Self-Illumin/Diffuse", "Legacy Shaders/Self-Illumin/Diffuse"}) {
    Setup s;
    s.name = n;
    s.selfIllumin = true;
    t.push_back(s);
  }
  for (const char* n : {"Unlit/Color", "Unlit/Texture"}) {
    Setup s;
    s.name = n;
    s.program = ShaderProgram::Unlit;
    t.push_back(s);
  }
  {
    Setup s;
    s.name = "Unlit/Transparent";
    s.program = ShaderProgram::Unlit;
    s.blend = BlendMode::Alpha;
    s.queue = RenderQueue::Transparent;
    s.zWrite = false;
    t.push_back(s);
    // The same Setup is reused, so each blended setting from above has to be put back; only the
    // Unlit program carries over.
    s.name = "Unlit/Transparent Cutout";
    s.blend = BlendMode::Opaque;
    // 2450 lies below GeometryLast (2500), which keeps cut-outs among the opaque draws, while
    // Transparent at 3000 is sorted back to front.
    s.queue = RenderQueue::AlphaTest;
    s.zWrite = true;
    s.cutoff = 0.5f;
    t.push_back(s);
  }
  for (const char* n : {"Sprites/Default", "UI/Default", "Hidden/Internal-Colored"}) {
    Setup s;
    s.name = n;
    s.program = ShaderProgram::Unlit;
    s.blend = BlendMode::Alpha;
    s.queue = RenderQueue::Transparent;
    s.zWrite = false;
    s.cullBack = false;
    t.push_back(s);
  }
  // Three prefixes with two names each give six entries; the empty prefix gives the plain
  // "Particles/Additive". The second push changes only the name and the blend, and keeps the tint,
  // queue and culling set above.
  for (const char* prefix : {"", "Mobile/", "Legacy Shaders/"}) {
    Setup s;
    s.program = ShaderProgram::Unlit;
    s.queue = RenderQueue::Transparent;
    s.zWrite = false;
    s.cullBack = false;
    s.tint = true;
    s.name = std::string(prefix) + "Particles/Additive";
    s.blend = BlendMode::Additive;
    t.push_back(s);
    s.name = std::string(prefix) + "Particles/Alpha Blended";
    s.blend = BlendMode::Alpha;
    t.push_back(s);
  }
  for (const char* n : {"Skybox/Procedural", "Skybox/Panoramic"}) {
    Setup s;
    s.name = n;
    s.program = ShaderProgram::Sky;
    s.queue = RenderQueue::Background;
    s.zWrite = false;
    s.cullBack = false;
    t.push_back(s);
  }
  {
    Setup s;
    s.name = "FX/Mirror Reflection";
    s.program = ShaderProgram::Unlit;
    s.blend = BlendMode::Alpha;
    // Although alpha blended, it uses queue 2450 and so stays out of the back-to-front group above
    // 2500.
    s.queue = RenderQueue::AlphaTest;
    s.zWrite = false;
    s.cullBack = false;
    // The picture comes from this property instead of the default "_MainTex", and the global float
    // named next scales its alpha.
    s.textureProperty = "_ReflectionTex";
    s.alphaGlobal = "_reflectionFactor";
    t.push_back(s);
  }
  return t;
}

// std::less<> lets find() take a string_view without building a string. The map is filled once and
// is const afterwards, so references to it stay valid.
const std::map<std::string, std::shared_ptr<const Shader>, std::less<>>& Shaders() {
  static const auto shaders = [] {
    std::map<std::string, std::shared_ptr<const Shader>, std::less<>> m;
    // Names must be unique in the table: a later Setup with the same name would replace the
    // earlier one.
    for (const Setup& s : Table()) m[s.name] = std::make_shared<const Shader>(s);
    return m;
  }();
  return shaders;
}

struct Globals {
  std::map<std::string, float, std::less<>> floats;
  std::map<std::string, Color, std::less<>> colors;
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures;
};

Globals& G() {
  static ProcessStatic<Globals> globals;
  return globals.get();
}

}  // namespace

Shader::Shader(const Setup& s)
    : name_(s.name),
      program_(s.program),
      blend_(s.blend),
      queue_(s.queue),
      zWrite_(s.zWrite),
      cullBack_(s.cullBack),
      cutoff_(s.cutoff),
      selfIllumin_(s.selfIllumin),
      tint_(s.tint),
      textureProperty_(s.textureProperty),
      alphaGlobal_(s.alphaGlobal) {}

std::shared_ptr<const Shader> Shader::Find(std::string_view name) {
  auto& m = Shaders();
  auto it = m.find(name);
  if (it == m.end()) {
    Log::Warning(Cat("Shader.Find: there is no shader named '", name, "'"));
    return nullptr;
  }
  return it->second;
}

// The names come out in the map's sorted order, not in table order.
std::vector<std::string> Shader::Names() {
  std::vector<std::string> out;
  for (auto& [name, shader] : Shaders()) out.push_back(name);
  return out;
}

void Shader::SetGlobalFloat(std::string_view name, float value) { G().floats[std::string(name)] = value; }

// Looks up with find() rather than operator[], so asking for an unset name doesn't create an
// entry. The colour and texture getters do the same.
float Shader::GetGlobalFloat(std::string_view name) {
  auto it = G().floats.find(name);
  return it == G().floats.end() ? 0.0f : it->second;
}

void Shader::SetGlobalColor(std::string_view name, const Color& value) { G().colors[std::string(name)] = value; }

Color Shader::GetGlobalColor(std::string_view name) {
  auto it = G().colors.find(name);
  return it == G().colors.end() ? Color(0, 0, 0, 0) : it->second;
}

void Shader::SetGlobalTexture(std::string_view name, std::shared_ptr<Texture> texture) {
  G().textures[std::string(name)] = std::move(texture);
}

// Null can mean either that the name was never set or that it was set to null.
std::shared_ptr<Texture> Shader::GetGlobalTexture(std::string_view name) {
  auto it = G().textures.find(name);
  return it == G().textures.end() ? nullptr : it->second;
}

}  // namespace engine
