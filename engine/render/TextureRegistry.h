#pragma once
// Textures by resource path ("Textures/Floor_Wood", a food picture's name). Content registers a
// generator per picture drawn by code; a path without one is looked for as a picture file under
// the content roots (the path as given, or with .png or .jpg added). Each texture is made once
// per world. Unknown paths give null with a warning.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture2D;

class TextureRegistry {
 public:
  using Generator = std::function<std::shared_ptr<Texture2D>()>;
  static void Register(const std::string& path, Generator generator);
  static bool Has(const std::string& path);
  static std::vector<std::string> Paths();
  static void Clear();
  static std::shared_ptr<Texture2D> Load(const std::string& path);
};

}  // namespace engine
