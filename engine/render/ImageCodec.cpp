// The one home of the stb_image and stb_image_write implementations.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_FAILURE_USERMSG
#define STB_IMAGE_WRITE_IMPLEMENTATION

#include "engine/render/ImageCodec.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/Log.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#include <stb_image.h>
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine {

// Turns picture files into RGBA pixels and back. Load reads a whole file into memory and hands it
// to Decode; WritePng takes the bytes of EncodePng and puts them on disk. Decode changes `out`
// only on success, and EncodePng reports failure as an empty vector, which WritePng checks.
bool ImageCodec::Decode(const uint8_t* bytes, size_t size, DecodedImage& out, std::string* error) {
  int w = 0, h = 0, n = 0;
  // stb_image takes the length as an int, so a larger buffer is refused before the cast.
  if (!bytes || size == 0 || size > static_cast<size_t>(INT32_MAX)) {
    if (error) *error = "no data";
    return false;
  }
  // The last argument asks for four channels whatever the file holds; `n` receives the file's own
  // count and is not used.
  stbi_uc* pixels = stbi_load_from_memory(bytes, static_cast<int>(size), &w, &h, &n, 4);
  if (!pixels) {
    if (error) *error = stbi_failure_reason() ? stbi_failure_reason() : "unknown image format";
    return false;
  }
  out.width = w;
  out.height = h;
  // The pixels belong to stb_image, so they are copied out before being freed. The casts make the
  // product size_t, beyond the range of int.
  out.rgba.assign(pixels, pixels + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  stbi_image_free(pixels);
  return true;
}

bool ImageCodec::Load(const std::filesystem::path& path, DecodedImage& out, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = "cannot open " + path.string();
    return false;
  }
  // An empty file gives an empty vector, which Decode refuses with "no data".
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return Decode(bytes.data(), bytes.size(), out, error);
}

std::vector<uint8_t> ImageCodec::EncodePng(const DecodedImage& image, int channels) {
  std::vector<uint8_t> out;
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() < static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4)
    return out;
  // Every value but 3 means RGBA.
  channels = channels == 3 ? 3 : 4;
  std::vector<uint8_t> packed;
  const uint8_t* data = image.rgba.data();
  if (channels == 3) {
    size_t count = static_cast<size_t>(image.width) * static_cast<size_t>(image.height);
    packed.resize(count * 3);
    // Drops each fourth byte: pixel 1 moves from bytes 4 to 6 of the source to bytes 3 to 5.
    for (size_t i = 0; i < count; ++i) {
      packed[i * 3] = image.rgba[i * 4];
      packed[i * 3 + 1] = image.rgba[i * 4 + 1];
      packed[i * 3 + 2] = image.rgba[i * 4 + 2];
    }
    data = packed.data();
  }
  // Captures nothing, as stb needs a plain function pointer; the vector arrives through `context`.
  auto sink = [](void* context, void* bytes, int size) {
    auto* v = static_cast<std::vector<uint8_t>*>(context);
    auto* b = static_cast<uint8_t*>(bytes);
    v->insert(v->end(), b, b + size);
  };
  // The last argument is the row length in bytes: 300 for 100 pixels of 3 channels.
  stbi_write_png_to_func(sink, &out, image.width, image.height, channels, data, image.width * channels);
  return out;
}

bool ImageCodec::WritePng(const std::filesystem::path& path, const DecodedImage& image, int channels) {
  std::vector<uint8_t> png = EncodePng(image, channels);
  if (png.empty()) {
    Log::Error(Cat("Cannot encode a ", image.width, "x", image.height, " picture for ", path.string()));
    return false;
  }
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  // The temporary file lies beside the target ("a.png.part"), so the rename stays within one
  // directory.
  std::filesystem::path temp = path;
  temp += ".part";
  {
    // The inner block closes the stream before the rename.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()))) {
      Log::Error(Cat("Cannot write ", path.string()));
      return false;
    }
  }
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    Log::Error(Cat("Cannot write ", path.string(), ": ", ec.message()));
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

}  // namespace engine
