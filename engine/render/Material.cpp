/*
 * Stores a material's values in three maps by property name, one each for colours, floats and
 * texture slots. Setters create an entry at first use, while getters fall back to a default
 * without adding one. That keeps HasProperty true only for names that were set.
 */
#include "engine/render/Material.h"

#include "engine/core/Log.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {

Material::Material(std::shared_ptr<const Shader> shader) { SetShader(std::move(shader)); }

std::shared_ptr<Material> Material::Create(std::string_view shaderName) {
  auto shader = Shader::Find(shaderName);
  return std::make_shared<Material>(shader);
}

void Material::SetShader(std::shared_ptr<const Shader> shader) {
  // shader_ gets the Standard shader in place of null, as renderQueue() uses it without a check.
  shader_ = shader ? std::move(shader) : Shader::Find("Standard");
}

Color Material::GetColor(std::string_view property) const {
  auto it = colors_.find(property);
  return it == colors_.end() ? Color::white : it->second;
}

void Material::SetColor(std::string_view property, const Color& c) {
  // Looks up by string_view first, so a std::string is built only for a new name.
  auto it = colors_.find(property);
  if (it != colors_.end())
    it->second = c;
  else
    colors_.emplace(std::string(property), c);
}

float Material::GetFloat(std::string_view property) const {
  auto it = floats_.find(property);
  return it == floats_.end() ? 0.0f : it->second;
}

void Material::SetFloat(std::string_view property, float value) {
  auto it = floats_.find(property);
  if (it != floats_.end())
    it->second = value;
  else
    floats_.emplace(std::string(property), value);
}

const Material::TextureSlot* Material::Slot(std::string_view property) const {
  auto it = textures_.find(property);
  return it == textures_.end() ? nullptr : &it->second;
}

const std::shared_ptr<Texture>& Material::GetTexture(std::string_view property) const {
  // The method returns a reference, so the empty result needs an object that outlives the call.
  static const std::shared_ptr<Texture> none;
  const TextureSlot* s = Slot(property);
  return s ? s->texture : none;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> t) {
  auto it = textures_.find(property);
  if (it == textures_.end()) it = textures_.emplace(std::string(property), TextureSlot{}).first;
  it->second.texture = std::move(t);
}

Vector2 Material::GetTextureOffset(std::string_view property) const {
  const TextureSlot* s = Slot(property);
  return s ? s->offset : Vector2(0, 0);
}

void Material::SetTextureOffset(std::string_view property, const Vector2& offset) {
  auto it = textures_.find(property);
  // An offset may come before its texture: the new slot starts with no texture and scale (1, 1),
  // and SetTexture later keeps the offset.
  if (it == textures_.end()) it = textures_.emplace(std::string(property), TextureSlot{}).first;
  it->second.offset = offset;
}

Vector2 Material::GetTextureScale(std::string_view property) const {
  const TextureSlot* s = Slot(property);
  return s ? s->scale : Vector2(1, 1);
}

void Material::SetTextureScale(std::string_view property, const Vector2& scale) {
  auto it = textures_.find(property);
  if (it == textures_.end()) it = textures_.emplace(std::string(property), TextureSlot{}).first;
  it->second.scale = scale;
}

// A slot made by an offset or scale alone counts too, even without a texture.
bool Material::HasProperty(std::string_view property) const {
  return colors_.count(property) || floats_.count(property) || textures_.count(property);
}

// Any negative queue_ means the shader's queue; 0 is a real setting.
int Material::renderQueue() const { return queue_ >= 0 ? queue_ : shader_->renderQueue(); }

Color Material::drawColor() const {
  Color c = GetColor("_Color");
  auto it = colors_.find("_TintColor");
  // An unset tint leaves the colour as it is. With "_Color" (1, 0.5, 1, 1) and a tint of 0.5 in
  // every channel the result is (0.5, 0.25, 0.5, 0.5).
  if (it != colors_.end()) {
    c.r *= it->second.r;
    c.g *= it->second.g;
    c.b *= it->second.b;
    c.a *= it->second.a;
  }
  return c;
}

}  // namespace engine
