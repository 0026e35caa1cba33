#pragma once
// A shader with its values: colours, floats, textures with offsets and scales, render queue.
// Copying a material makes an independent one; renderers hand out their own copy through
// Renderer::material() and the shared one through sharedMaterial().
//
// Property names are the game's: "_Color" (the main colour, white when unset), "_TintColor"
// (particles; also multiplies the colour of every other shader when set), "_MainTex",
// "_BumpMap", "_ReflectionTex", "_Rotation", ... A name that was never set reads its default:
// white for colours, 0 for floats, no texture, offset (0, 0) and scale (1, 1).

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class Shader;
class Texture;

class Material {
 public:
  // A material of the shader; a null shader is replaced by "Standard".
  explicit Material(std::shared_ptr<const Shader> shader);
  // A material of the named shader ("Standard" when the name is unknown, with a warning).
  static std::shared_ptr<Material> Create(std::string_view shaderName);
  static std::shared_ptr<Material> Copy(const Material& other) { return std::make_shared<Material>(other); }

  std::string name;

  const std::shared_ptr<const Shader>& shader() const { return shader_; }
  void SetShader(std::shared_ptr<const Shader> shader);

  Color color() const { return GetColor("_Color"); }
  void SetColor(const Color& c) { SetColor("_Color", c); }
  Color GetColor(std::string_view property) const;
  void SetColor(std::string_view property, const Color& c);

  float GetFloat(std::string_view property) const;
  void SetFloat(std::string_view property, float value);
  int GetInt(std::string_view property) const { return static_cast<int>(GetFloat(property)); }
  void SetInt(std::string_view property, int value) { SetFloat(property, static_cast<float>(value)); }

  const std::shared_ptr<Texture>& mainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }
  const std::shared_ptr<Texture>& GetTexture(std::string_view property) const;
  void SetTexture(std::string_view property, std::shared_ptr<Texture> t);

  Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
  void SetMainTextureOffset(const Vector2& v) { SetTextureOffset("_MainTex", v); }
  Vector2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
  void SetMainTextureScale(const Vector2& v) { SetTextureScale("_MainTex", v); }
  Vector2 GetTextureOffset(std::string_view property) const;
  void SetTextureOffset(std::string_view property, const Vector2& offset);
  Vector2 GetTextureScale(std::string_view property) const;
  void SetTextureScale(std::string_view property, const Vector2& scale);

  // True when the property was set on this material.
  bool HasProperty(std::string_view property) const;

  // The shader's queue unless one was set; -1 goes back to the shader's.
  int renderQueue() const;
  void SetRenderQueue(int queue) { queue_ = queue; }

  // The colour the renderer draws with: "_Color" x "_TintColor".
  Color drawColor() const;

 private:
  struct TextureSlot {
    std::shared_ptr<Texture> texture;
    Vector2 offset{0, 0};
    Vector2 scale{1, 1};
  };
  const TextureSlot* Slot(std::string_view property) const;

  std::shared_ptr<const Shader> shader_;
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, TextureSlot, std::less<>> textures_;
  int queue_ = -1;
};

}  // namespace engine
